// The language table: every text a window, the report or the listing shows,
// in the current language.  RemplitLangue returns the table of a language;
// the two tables are constant.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace tirvalde {

enum class Langue { Francais, Anglais };

// "anglais" selects English; any other value ("français", "francais", ...) French.
Langue LangueDepuisTexte(std::string_view texte);

struct TableLangue {
  std::string BoutonInitialiser, BoutonCalculer, BoutonQuitter, BoutonAide;
  std::string MessageIncoherence;
  std::string TitreCouleur, QuestionCouleur;
  std::string TitreDeclarant, QuestionDeclarant;
  std::string TitreEchantillon, QuestionEchantillon;
  std::array<std::string, 4> LettresLignes;  // S W N E / S O N E
  std::string BoutonRetour;
  std::array<std::string, 4> TetesLongueurs;  // clubs..spades
  std::array<std::string, 4> TetesGrille2;    // clubs..spades
  std::string TetePH, TetePHL, TeteLevees, TeteAs;
  std::array<std::string, 4> NomsTableau;  // South..East as the table heads them
  std::string BoutonAfficherMains;
  std::string LigneTitre;
  std::string TeteListeFormes;
  std::array<std::string, 17> FormesSud;
  // Report of the composition.
  std::string DonnesGenerees, Probabilite, Sachant, AvertissementMort, AvertissementConjoint, Temps;
  // Title of the histogram.
  std::string TitrePour, TitrePar, TitreSurEchantillon, TitreDonnes, TitreTemps;
  // Texts of this program beyond the original table (windows and command line).
  std::string BoutonAnnuler, EtudeAnnulee, AucuneDonne, ArretPartiel, DonnesRejetees, CausesRejet;
  std::string AvancementTirage;  // deals drawn, accepted, drawn a second
  std::string ReponseHorsLimites;
  // Command line: option values, files, outputs, interruptions ("{}" are
  // filled in order).
  std::string PasUnNombre, HorsIntervalle, ValeurVide, SousCommandeInconnue, SousCommandeInconnueMpi;
  std::string CouleurInconnue, DeclarantInconnu;
  // The constraints written as text: an unknown kind or shape, a setting
  // without "=", a bad player or suit, a bad range, and the file's line.
  std::string ContrainteInconnue, FormeInconnue, ContrainteSansJoueur, ContrainteSansJoueurCouleur;
  std::string JoueurFaux, JoueurCouleurFaux, PlageFausse, LigneContrainte;
  std::string EntreeStandard, FichierIllisible, LigneTropLongue, LectureInterrompue;
  std::string SortieImpossible, FichierNonEcrit, FichierPartielSupprime;
  std::string DonnesDistribuees, DonnesResolues, DonnesEcrites, LigneFausse, LigneGraine;
  std::string FormeRemplaceLongueurs, LegendeHistogramme, LibelleDistribution, LibelleResolution;
  // How sure the study is, every contract, par, a comparison, the leads
  // (report and listing; "{}" filled in order).
  std::string LigneIntervalle, ErreurType, MotPar, MotPasse;
  std::string TitreContrats, LignePar, CampsPar, LigneComparaison, ImpsMatchPoints, TitreEntames, LigneEntame,
      LigneEntameAucune;
  std::array<std::string, 4> NomsCouleurs;   // clubs..spades
  std::array<std::string, 4> RangsLongueur;  // longest, second, third, shortest suit
  std::array<std::string, 5> PlacesCarte;    // top, second highest, fourth highest, lowest, singleton
  std::array<std::string, 4> NomsVul;        // none, North-South, East-West, all
  std::string ContratInconnu, ContratCouleur, DonneurInconnu, VulInconnue, ComparaisonInconnue, CsvNonEcrit,
      MemeFichier;
  std::string DonneurVulInconnus;  // solve's --dealer and --vul, checked together
  std::string DonneAbandonnee;     // solve: a deal given up at the solver's memory bound
};

const TableLangue& RemplitLangue(Langue langue);

}  // namespace tirvalde
