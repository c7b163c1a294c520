// Texts of the windows that the language table does not hold: messages of
// the windowed program itself (help document missing, saving the listing,
// an answer that is not a whole number), the study's options, the views of
// the results window beside the histogram, and the deal window.
#pragma once

#include <QString>
#include <array>
#include <string>

#include "model/Langue.h"

namespace tirvalde {

struct TextesFenetres {
  QString EntierInvalide;       // %1: the text typed
  QString AideAbsente;          // %1: the document's path
  QString AideNonOuverte;       // %1: the document's path
  QString EnregistrerPbn;       // listing button
  QString TitreEnregistrement;  // file dialog title
  QString FiltrePbn;            // file dialog filter
  QString EcritureImpossible;   // %1: the file's path
  QString FichierEcrit;         // %1: the file's path, %2: number of deals
  QString Francais, Anglais;    // flag buttons when their picture is missing

  // Options of a study, beside the compute button.
  QString OptionTable;    // every contract
  QString OptionEntames;  // every opening lead
  QString NiveauEntames;  // heading of the level list of the leads
  QString Manche;         // first entry of that list: the game in the strain

  // The views of the results window.
  QString VueHistogramme, VueContrats, VuePar, VueComparaison, VueEntames;

  // Every contract: the table of strains and declarers.
  QString TeteDenomination, TeteDeclarant, TeteMoyenne;
  QString TitreContrats;      // heading of the percentage columns
  QString AideContrats;       // how to see a strain's histogram
  QString TitreHistoContrat;  // %1 contract, %2 declarer, %3 per cent of made games
  QString Donneur, Vulnerabilite;
  std::array<QString, 4> Vulnerabilites;      // none, North-South, East-West, all
  QString ParMoyen;                           // %1 the mean par score, North-South's view
  QString ParNordSud, ParEstOuest, ParPasse;  // %1 per cent
  QString TeteScore, TeteDonnes, TetePart;

  // Two contracts compared.
  QString ContratA, ContratB;
  QString AMieux, Egal, AMoins;  // %1 per cent
  QString ImpsMoyens;            // %1 IMPs per deal
  QString MatchPoints;           // %1 per cent
  QString MemeContrat;           // A and B are one contract
  QString CampAdverse;           // A and B declared by opposite sides: scores seen from A's side

  // The opening leads.
  QString TitreEntames;  // %1 contract, %2 declarer, %3 the player on lead
  QString TeteEntame, TeteNbEntames, TeteChute,
      TeteDefense;                       // TeteNbEntames: leads counted (a deal gives one per suit)
  std::array<QString, 4> Couleurs;       // spades, hearts, diamonds, clubs
  std::array<QString, 4> RangsLongueur;  // longest .. shortest suit
  std::array<QString, 5> PlacesCarte;    // top, second, fourth, lowest, singleton
  QString Battable;                      // %1 per cent

  // The deal window.
  QString TitreDonne;        // %1 the deal's number
  QString PointsMain;        // %1 high-card points, %2 points with length
  QString TitreTable;        // heading of the double-dummy table
  QString NonResolue;        // a table not solved
  QString LignePar;          // %1 dealer, %2 vulnerability, %3 score, %4 contracts
  QString ParPasseTexte;     // the par contract of a deal passed out
  QString ScoreNS, ScoreEO;  // a par score on one side's side, %1 the points
  QString EntamesDonne;      // %1 contract, %2 declarer, %3 the player on lead
  QString CopierPbn, Fermer;
  QString PbnCopie;  // said once the line is on the clipboard

  // Saving from the windows.
  QString EnregistrerCsv, TitreCsv, FiltreCsv;
  QString EnregistrerImage, TitreImage, FiltreImage;
  QString ImageEcrite;  // %1: the file's path
};

const TextesFenetres& TextesDe(Langue langue);

// A text of the language table (UTF-8) as a Qt string.
inline QString Q(const std::string& texte) { return QString::fromStdString(texte); }

}  // namespace tirvalde
