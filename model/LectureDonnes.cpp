/*
 * Reads deals line by line through LecteurLignes and sorts them into parsed deals and faulty
 * lines, each with its line number. A faulty line does not stop the reading; a read error does,
 * and is handed over with what was already read.
 */
#include "model/LectureDonnes.h"

#include "model/NotationPbn.h"

namespace tirvalde {

FichierDonnes LitFichierDonnes(const std::string& chemin, const ReglagesLectureDonnes& reglages) {
  FichierDonnes fichier;
  LecteurLignes lecteur(chemin, reglages.Annule);
  std::string ligne;
  while (static_cast<int>(fichier.Donnes.size()) < reglages.NbMax && lecteur.Suivante(ligne)) {
    const auto debut = ligne.find_first_not_of(" \t");
    if (debut == std::string::npos || ligne[debut] == '#') continue;
    std::string_view texte(ligne);
    if (reglages.SuiteIgnoree) {
      texte.remove_prefix(debut);
      size_t fin = 0;
      // Stops at the fourth space: "N:a b c d 9 8" is cut to "N:a b c d".
      for (int mots = 0; mots < 4 && fin != std::string_view::npos; ++mots) fin = texte.find(' ', fin + 1);
      if (fin != std::string_view::npos) texte = texte.substr(0, fin);
    }
    auto lu = LitDonnePbn(texte);
    if (auto* erreur = std::get_if<std::string>(&lu))
      fichier.LignesFausses.push_back({lecteur.Numero(), ligne, std::move(*erreur)});
    else
      fichier.Donnes.push_back({std::get<Tjeux>(lu), lecteur.Numero()});
  }
  fichier.Erreur = lecteur.Erreur();
  return fichier;
}

}  // namespace tirvalde
