/*
 * Converts a study's contract to and from its text form, refusing any field out of range, and
 * gathers the table results that each deal must be solved for.
 */
#include "run/ReglagesEtude.h"

#include <cctype>

#include "model/NotationPbn.h"
#include "model/Saisies.h"

namespace tirvalde {

std::string TexteContratEtude(const TcontratEtude& c) {
  // The three fields index name tables below, so a default contract, all zeros, must stop here.
  if (c.Niveau < 1 || c.Niveau > 7 || c.Denomination < 1 || c.Denomination > 5 || c.Declarant < 1 || c.Declarant > 4)
    return "?";
  return std::to_string(c.Niveau) + NomsDenominations[c.Denomination] + '-' + NomsJoueurs[c.Declarant];
}

std::optional<TcontratEtude> LitContratEtude(std::string_view texte, int declarantParDefaut) {
  if (texte.size() < 2 || texte[0] < '1' || texte[0] > '7') return std::nullopt;
  TcontratEtude c;
  c.Niveau = texte[0] - '0';
  const size_t tiret = texte.find('-');
  // The first character is a digit, so a hyphen sits at 1 or later and the length can't wrap:
  // "3NT-S" has it at 3, giving "NT".
  c.Denomination = DenominationDeTexte(texte.substr(1, tiret == std::string_view::npos ? tiret : tiret - 1));
  if (c.Denomination == 0) return std::nullopt;
  if (tiret == std::string_view::npos) {
    c.Declarant = declarantParDefaut;
  } else {
    c.Declarant = JoueurDeTexte(texte.substr(tiret + 1));
  }
  if (c.Declarant == 0) return std::nullopt;
  return c;
}

DemandeTable ReglagesEtude::ResultatsDemandes() const {
  if (Table) return TableEntiere;
  DemandeTable demande = BitTable(CouleurEtudiee, Declarant);
  if (Comparaison)
    for (const TcontratEtude& c : *Comparaison) demande |= BitTable(c.Denomination, c.Declarant);
  // Results are merged as bits, so a compared contract equal to the study's adds nothing.
  return demande;
}

}  // namespace tirvalde
