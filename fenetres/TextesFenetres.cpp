#include "fenetres/TextesFenetres.h"

namespace tirvalde {

namespace {

TextesFenetres Anglais() {
  TextesFenetres t;
  t.EntierInvalide = QStringLiteral("'%1' is not a valid integer value");
  t.AideAbsente = QStringLiteral("The help document %1 cannot be found.");
  t.AideNonOuverte = QStringLiteral("The help document %1 could not be opened.");
  t.EnregistrerPbn = QStringLiteral("Save as PBN");
  t.TitreEnregistrement = QStringLiteral("Save the deals as a PBN file");
  t.FiltrePbn = QStringLiteral("PBN files (*.pbn)");
  t.EcritureImpossible = QStringLiteral("The file %1 could not be written.");
  t.FichierEcrit = QStringLiteral("%2 deals written to %1.");
  t.Francais = QStringLiteral("Français");
  t.Anglais = QStringLiteral("English");
  return t;
}

TextesFenetres Francais() {
  TextesFenetres t;
  t.EntierInvalide = QStringLiteral("'%1' n'est pas une valeur entière correcte");
  t.AideAbsente = QStringLiteral("Le document d'aide %1 est introuvable.");
  t.AideNonOuverte = QStringLiteral("Le document d'aide %1 n'a pas pu être ouvert.");
  t.EnregistrerPbn = QStringLiteral("Enregistrer en PBN");
  t.TitreEnregistrement = QStringLiteral("Enregistrer les donnes dans un fichier PBN");
  t.FiltrePbn = QStringLiteral("Fichiers PBN (*.pbn)");
  t.EcritureImpossible = QStringLiteral("Le fichier %1 n'a pas pu être écrit.");
  t.FichierEcrit = QStringLiteral("%2 donnes écrites dans %1.");
  t.Francais = QStringLiteral("Français");
  t.Anglais = QStringLiteral("English");
  return t;
}

}  // namespace

const TextesFenetres& TextesDe(Langue langue) {
  static const TextesFenetres anglais = Anglais(), francais = Francais();
  return langue == Langue::Anglais ? anglais : francais;
}

}  // namespace tirvalde
