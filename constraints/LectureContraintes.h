// Constraints written as text, for the command line and constraint files:
//   length S.H=5-13      cards South holds in hearts
//   suit-points N.S=4-10 high-card points North holds in spades
//   hcp S=15-17          high-card points
//   pcs S=15-18          points with length
//   aces N=1-4           aces
//   tricks S=7-9         estimated playing tricks
//   shape 4              South's shape entry 0..16, or its English label
// Players S W N E (O for Ouest), suits S H D C (P K T for Pique, Carreau,
// Trefle); a single number means min = max.
#pragma once

#include <atomic>
#include <optional>
#include <string>
#include <string_view>

#include "model/Contraintes.h"
#include "model/Langue.h"

namespace tirvalde {

// Applies one setting; returns a message naming the offending text on error,
// in `langue`.
std::optional<std::string> AppliqueReglage(ModeleContraintes& modele, std::string_view genre, std::string_view valeur,
                                           Langue langue = Langue::Anglais);

// Applies every line of a constraint file ("genre valeur", '#' comments,
// blank lines skipped); errors name the line number and its text.
std::optional<std::string> AppliqueFichier(ModeleContraintes& modele, std::string_view contenu,
                                           Langue langue = Langue::Anglais);

// Applies every line of the constraint file `chemin` ("-": standard input),
// stopping at the first line in error, too long, or a file that cannot be read.
std::optional<std::string> LitFichierContraintes(ModeleContraintes& modele, const std::string& chemin, Langue langue,
                                                 const std::atomic<bool>* annule = nullptr);

// The shape entry of a number 0..16 or of an English label, or -1.
int FormeDepuisTexte(std::string_view texte);

}  // namespace tirvalde
