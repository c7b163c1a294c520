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

  t.OptionTable = QStringLiteral("Every contract");
  t.OptionEntames = QStringLiteral("Every opening lead");
  t.NiveauEntames = QStringLiteral("at level");
  t.Manche = QStringLiteral("game");

  t.VueHistogramme = QStringLiteral("Histogram");
  t.VueContrats = QStringLiteral("Contracts");
  t.VuePar = QStringLiteral("Par");
  t.VueComparaison = QStringLiteral("Compare");
  t.VueEntames = QStringLiteral("Leads");

  t.TeteDenomination = QStringLiteral("Strain");
  t.TeteDeclarant = QStringLiteral("Declarer");
  t.TeteMoyenne = QStringLiteral("Mean tricks");
  t.TitreContrats = QStringLiteral("Percentage of deals making each level");
  t.AideContrats = QStringLiteral("Click a strain to see its histogram.");
  t.TitreHistoContrat = QStringLiteral("%1 by %2: %3% make");
  t.Donneur = QStringLiteral("Dealer");
  t.Vulnerabilite = QStringLiteral("Vulnerability");
  t.Vulnerabilites = {QStringLiteral("None"), QStringLiteral("North-South"), QStringLiteral("East-West"),
                      QStringLiteral("All")};
  t.ParMoyen = QStringLiteral("Mean par score (North-South): %1");
  t.ParNordSud = QStringLiteral("North-South own the par contract: %1%");
  t.ParEstOuest = QStringLiteral("East-West own the par contract: %1%");
  t.ParPasse = QStringLiteral("Passed out: %1%");
  t.TeteScore = QStringLiteral("Par score (NS)");
  t.TeteDonnes = QStringLiteral("Deals");
  t.TetePart = QStringLiteral("%");

  t.ContratA = QStringLiteral("Contract A");
  t.ContratB = QStringLiteral("Contract B");
  t.AMieux = QStringLiteral("A scores more: %1%");
  t.Egal = QStringLiteral("Same score: %1%");
  t.AMoins = QStringLiteral("A scores less: %1%");
  t.ImpsMoyens = QStringLiteral("Mean IMPs per deal for playing A instead of B: %1");
  t.MatchPoints = QStringLiteral("Matchpoints of A against B: %1%");
  t.MemeContrat = QStringLiteral("A and B are the same contract.");
  t.CampAdverse = QStringLiteral("A and B are played by opposite sides: scores are seen from A's side.");

  t.TitreEntames = QStringLiteral("Opening leads against %1 by %2 (%3 on lead)");
  t.TeteEntame = QStringLiteral("Lead");
  t.TeteNbEntames = QStringLiteral("Leads");
  t.TeteChute = QStringLiteral("Beats it (%)");
  t.TeteDefense = QStringLiteral("Defence's tricks");
  t.Couleurs = {QStringLiteral("Spades"), QStringLiteral("Hearts"), QStringLiteral("Diamonds"),
                QStringLiteral("Clubs")};
  t.RangsLongueur = {QStringLiteral("Longest suit"), QStringLiteral("Second longest suit"),
                     QStringLiteral("Third longest suit"), QStringLiteral("Shortest suit")};
  t.PlacesCarte = {QStringLiteral("Top card"), QStringLiteral("Second highest"), QStringLiteral("Fourth highest"),
                   QStringLiteral("Lowest card"), QStringLiteral("Singleton")};
  t.Battable = QStringLiteral("Some lead beats the contract on %1% of the deals.");

  t.TitreDonne = QStringLiteral("Deal %1");
  t.PointsMain = QStringLiteral("%1 HCP, %2 PCS");
  t.TitreTable = QStringLiteral("Double-dummy tricks");
  t.NonResolue = QStringLiteral("The other contracts were not solved.");
  t.LignePar = QStringLiteral("Par (dealer %1, vulnerable: %2): %3  %4");
  t.ParPasseTexte = QStringLiteral("passed out");
  t.ScoreNS = QStringLiteral("NS %1");
  t.ScoreEO = QStringLiteral("EW %1");
  t.EntamesDonne = QStringLiteral("Opening leads against %1 by %2 (%3 on lead), declarer's tricks:");
  t.CopierPbn = QStringLiteral("Copy as PBN");
  t.Fermer = QStringLiteral("Close");
  t.PbnCopie = QStringLiteral("Copied.");

  t.EnregistrerCsv = QStringLiteral("Save as CSV");
  t.TitreCsv = QStringLiteral("Save the deals as a CSV file");
  t.FiltreCsv = QStringLiteral("CSV files (*.csv)");
  t.EnregistrerImage = QStringLiteral("Save picture");
  t.TitreImage = QStringLiteral("Save the picture as a PNG file");
  t.FiltreImage = QStringLiteral("PNG pictures (*.png)");
  t.ImageEcrite = QStringLiteral("Picture written to %1.");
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

  t.OptionTable = QStringLiteral("Tous les contrats");
  t.OptionEntames = QStringLiteral("Toutes les entames");
  t.NiveauEntames = QStringLiteral("au palier");
  t.Manche = QStringLiteral("manche");

  t.VueHistogramme = QStringLiteral("Histogramme");
  t.VueContrats = QStringLiteral("Contrats");
  t.VuePar = QStringLiteral("Par");
  t.VueComparaison = QStringLiteral("Comparer");
  t.VueEntames = QStringLiteral("Entames");

  t.TeteDenomination = QStringLiteral("Dénomination");
  t.TeteDeclarant = QStringLiteral("Déclarant");
  t.TeteMoyenne = QStringLiteral("Levées moyennes");
  t.TitreContrats = QStringLiteral("Pourcentage de donnes où chaque palier est gagné");
  t.AideContrats = QStringLiteral("Cliquer sur une dénomination pour voir son histogramme.");
  t.TitreHistoContrat = QStringLiteral("%1 par %2 : %3% de réussite");
  t.Donneur = QStringLiteral("Donneur");
  t.Vulnerabilite = QStringLiteral("Vulnérabilité");
  t.Vulnerabilites = {QStringLiteral("Personne"), QStringLiteral("Nord-Sud"), QStringLiteral("Est-Ouest"),
                      QStringLiteral("Tous")};
  t.ParMoyen = QStringLiteral("Par moyen (Nord-Sud) : %1");
  t.ParNordSud = QStringLiteral("Le contrat du par est à Nord-Sud : %1%");
  t.ParEstOuest = QStringLiteral("Le contrat du par est à Est-Ouest : %1%");
  t.ParPasse = QStringLiteral("Donne passée : %1%");
  t.TeteScore = QStringLiteral("Par (NS)");
  t.TeteDonnes = QStringLiteral("Donnes");
  t.TetePart = QStringLiteral("%");

  t.ContratA = QStringLiteral("Contrat A");
  t.ContratB = QStringLiteral("Contrat B");
  t.AMieux = QStringLiteral("A marque plus : %1%");
  t.Egal = QStringLiteral("Même marque : %1%");
  t.AMoins = QStringLiteral("A marque moins : %1%");
  t.ImpsMoyens = QStringLiteral("IMP moyens par donne en jouant A plutôt que B : %1");
  t.MatchPoints = QStringLiteral("Points de match de A contre B : %1%");
  t.MemeContrat = QStringLiteral("A et B sont le même contrat.");
  t.CampAdverse = QStringLiteral("A et B sont joués par des camps opposés : les marques sont vues du camp de A.");

  t.TitreEntames = QStringLiteral("Entames contre %1 par %2 (%3 entame)");
  t.TeteEntame = QStringLiteral("Entame");
  t.TeteNbEntames = QStringLiteral("Entames");
  t.TeteChute = QStringLiteral("Fait chuter (%)");
  t.TeteDefense = QStringLiteral("Levées de la défense");
  t.Couleurs = {QStringLiteral("Pique"), QStringLiteral("Coeur"), QStringLiteral("Carreau"), QStringLiteral("Trèfle")};
  t.RangsLongueur = {QStringLiteral("Couleur la plus longue"), QStringLiteral("Deuxième couleur"),
                     QStringLiteral("Troisième couleur"), QStringLiteral("Couleur la plus courte")};
  t.PlacesCarte = {QStringLiteral("Carte de tête"), QStringLiteral("Deuxième carte"), QStringLiteral("Quatrième carte"),
                   QStringLiteral("Plus petite carte"), QStringLiteral("Singleton")};
  t.Battable = QStringLiteral("Une entame fait chuter le contrat sur %1% des donnes.");

  t.TitreDonne = QStringLiteral("Donne %1");
  t.PointsMain = QStringLiteral("%1 PHO, %2 PHL");
  t.TitreTable = QStringLiteral("Levées à cartes ouvertes");
  t.NonResolue = QStringLiteral("Les autres contrats n'ont pas été résolus.");
  t.LignePar = QStringLiteral("Par (donneur %1, vulnérables : %2) : %3  %4");
  t.ParPasseTexte = QStringLiteral("donne passée");
  t.ScoreNS = QStringLiteral("NS %1");
  t.ScoreEO = QStringLiteral("EO %1");
  t.EntamesDonne = QStringLiteral("Entames contre %1 par %2 (%3 entame), levées du déclarant :");
  t.CopierPbn = QStringLiteral("Copier en PBN");
  t.Fermer = QStringLiteral("Fermer");
  t.PbnCopie = QStringLiteral("Copiée.");

  t.EnregistrerCsv = QStringLiteral("Enregistrer en CSV");
  t.TitreCsv = QStringLiteral("Enregistrer les donnes dans un fichier CSV");
  t.FiltreCsv = QStringLiteral("Fichiers CSV (*.csv)");
  t.EnregistrerImage = QStringLiteral("Enregistrer l'image");
  t.TitreImage = QStringLiteral("Enregistrer l'image dans un fichier PNG");
  t.FiltreImage = QStringLiteral("Images PNG (*.png)");
  t.ImageEcrite = QStringLiteral("Image écrite dans %1.");
  return t;
}

}  // namespace

const TextesFenetres& TextesDe(Langue langue) {
  static const TextesFenetres anglais = Anglais(), francais = Francais();
  return langue == Langue::Anglais ? anglais : francais;
}

}  // namespace tirvalde
