// Deals in PBN notation: "<first seat>:<hand> <hand> <hand> <hand>", hands
// clockwise from the first seat (N, E, S or W), each written
// spades.hearts.diamonds.clubs with the ranks AKQJT98765432.
#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "model/Cartes.h"

namespace tirvalde {

// Writes the deal starting with `premier` (player 1..4), e.g. "S:AK..." .
std::string DonneEnPbn(const Tjeux& jeu, int premier);

// Reads a full deal; on failure returns a message naming the bad text.
// Every card must appear exactly once and each hand hold 13 cards.
std::variant<Tjeux, std::string> LitDonnePbn(std::string_view texte);

// Player number 1..4 of a seat letter S W N E (French O accepted), or 0.
int JoueurDeLettre(char lettre);

// Strains and players as PBN, the program's files, its JSON and its
// contracts write them: strains 1..5 "C" "D" "H" "S" "NT", players 1..4
// "S" "W" "N" "E" ("?" for none).  DenominationDeTexte and JoueurDeTexte
// (model/Saisies.h) read them back.
inline constexpr const char* NomsDenominations[6] = {"", "C", "D", "H", "S", "NT"};
inline constexpr const char* NomsJoueurs[5] = {"?", "S", "W", "N", "E"};

}  // namespace tirvalde
