/*
 * Supplies the program's wording in English and in French, as two tables with the same fields. A
 * language word becomes a Langue value, and RemplitLangue turns that value into a reference to the
 * matching table, which callers can read but not change. Two builders private to this source fill
 * the tables, one assignment per field. Texts holding {} are templates whose values are put in by
 * position, so both languages must keep the same number of holes, with the same meaning in the
 * same order.
 */
#include "model/Langue.h"

namespace tirvalde {

// The comparison is exact and case-sensitive: "Anglais" or an empty text gives French, and no
// value is reported as an error.
Langue LangueDepuisTexte(std::string_view texte) { return texte == "anglais" ? Langue::Anglais : Langue::Francais; }

namespace {

// Fields are set by name on a default-constructed table, so a field forgotten here still compiles
// and simply shows as an empty text. A new field of TableLangue needs a line in both builders.
TableLangue Anglaise() {
  TableLangue t;
  t.BoutonInitialiser = "INITIALIZE";
  t.BoutonCalculer = "COMPUTE";
  t.BoutonQuitter = "QUIT";
  t.BoutonAide = "HELP";
  t.MessageIncoherence = "Your settings are inconsistent. Start again please.";
  t.TitreCouleur = "What suit will be estimated?";
  // The numbers offered are the strain numbers used throughout, 1 for clubs up to 5 for no trump,
  // which leaves 0 free to mean cancel.
  t.QuestionCouleur = "Suit number from 1 to 5 (C, D, H, S, NT) [0 to cancel]?";
  t.TitreDeclarant = "Who is the declarer?";
  t.QuestionDeclarant = "Declarer position : 1 to 4 (S, W, N, E) [0 to cancel]?";
  t.TitreEchantillon = "Sample size?";
  t.QuestionEchantillon = "Enter sample size [0 to cancel]";
  // Players are numbered from 1 but this array starts at 0, so player p is at p - 1: West, player
  // 2, is entry 1.
  t.LettresLignes = {"S", "W", "N", "E"};
  t.BoutonRetour = "RETURN";
  // Suits follow the same shift, suit s at s - 1, from clubs at entry 0 to spades at entry 3.
  t.TetesLongueurs = {"CL", "DL", "HL", "SL"};
  t.TetesGrille2 = {"CP", "DP", "HP", "SP"};
  t.TetePH = "HCP";
  t.TetePHL = "PCS";
  t.TeteLevees = "Tricks";
  t.TeteAs = "Aces";
  t.NomsTableau = {"South", "West", "North", "East"};
  t.BoutonAfficherMains = "Display the deals";
  t.LigneTitre = "Study of probability distributions of bridge contracts";
  t.TeteListeFormes = "Possible constraints on the South hand";
  // The position of a label is its shape number, 0 to 16, as in ModeleContraintes::FormesSud: "One
  // singleton" is shape 7. Moving a label would tie it to another shape's rule. A missing one
  // would still compile, shifting those after it and leaving the last empty.
  t.FormesSud = {"Hand 4333",
                 "Hand 4432",
                 "Hand 5332 undetermined",
                 "Hand 5332 Five Spades",
                 "Balanced hand [4432 + 4333 + 5332]",
                 "Hand 6322 undetermined",
                 "Main 6322 Six Spades",
                 "One singleton",
                 "One void suit",
                 "One major fifth",
                 "Two-suited hand 54",
                 "Two-suited hand 55",
                 "Two-suited hand 64",
                 "Two-suited hand 65",
                 "More Hearts than Spades",
                 "More Spades than Hearts",
                 "As many Spades as Hearts"};
  t.DonnesGenerees = "Number of generated deals";
  // The blanks at the ends of this text and of the next one belong to the wording, since they
  // separate it from the values placed around it.
  t.Probabilite = "P of ";
  t.Sachant = " knowing ";
  t.AvertissementMort =
      "The constraints on the hands of the opponents do not allow a correct assessment of the "
      "probability of the hand of the Dummy";
  t.AvertissementConjoint =
      "The constraints on the hand of an opponent do not allow a correct assessment of the joined "
      "probability of the hands of the Declarer and Dummy";
  t.Temps = "Time";
  // The title of the histogram is cut into pieces to be joined around values, hence the blanks
  // kept at their ends.
  t.TitrePour = "%  for ";
  t.TitrePar = " by ";
  t.TitreSurEchantillon = " on a sample of ";
  t.TitreDonnes = " random deals ";
  t.TitreTemps = "   Time = ";
  t.BoutonAnnuler = "CANCEL";
  t.EtudeAnnulee = "The study was cancelled.";
  t.AucuneDonne = "No deal met the constraints after {} random deals.";
  // The three values are the deals drawn, the deals that met the constraints and the deals wanted,
  // for example 5000, 12 and 100.
  t.ArretPartiel = "Stopped after {} random deals: {} of {} deals met the constraints.";
  t.DonnesRejetees = "Deals the solver could not solve";
  t.AvancementTirage = "{} random deals drawn, {} accepted, {} a second";
  t.CausesRejet = "({} at the memory bound, {} not valid deals)";
  t.ReponseHorsLimites = "Please answer with a number from {} to {}.";
  t.PasUnNombre = "Value {} is not a number";
  // The rejected value comes first, then the lower and the upper bound.
  t.HorsIntervalle = "Value {} not in range {} to {}";
  t.ValeurVide = "the value is empty";
  t.SousCommandeInconnue = "unknown subcommand {} (deal, study, solve or bench)";
  t.SousCommandeInconnueMpi = "unknown subcommand {} (only study)";
  t.CouleurInconnue = "bad strain {} (C, D, H, S or NT)";
  t.DeclarantInconnu = "bad declarer {} (S, W, N or E)";
  t.ContrainteInconnue = "unknown constraint {}";
  // A shape can be named by its English label whatever the display language, so the English
  // FormesSud texts also matter as input.
  t.FormeInconnue = "unknown shape entry {} (0..16 or an English label)";
  t.ContrainteSansJoueur = "expected <player>=<min>-<max> in {}";
  t.ContrainteSansJoueurCouleur = "expected <player>.<suit>=<min>-<max> in {}";
  t.JoueurFaux = "bad player {} in {}";
  t.JoueurCouleurFaux = "bad player or suit {} in {}";
  // The last hole takes the highest number allowed, which depends on the kind of constraint: 13
  // for a length, 4 for aces.
  t.PlageFausse = "bad range {} in {} (numbers 0..{})";
  t.LigneContrainte = "line {} {}: {}";
  t.EntreeStandard = "standard input";
  t.FichierIllisible = "cannot read {}: {}";
  t.LigneTropLongue = "{}: line {} is longer than {} characters";
  t.LectureInterrompue = "{}: reading interrupted";
  t.SortieImpossible = "cannot write to standard output: {}";
  t.FichierNonEcrit = "cannot write the PBN file {}";
  t.FichierPartielSupprime = "The unfinished file {} was removed.";
  t.DonnesDistribuees = "{} of {} deals dealt.";
  t.DonnesResolues = "{} of {} deals solved.";
  t.DonnesEcrites = "{} of {} deals written.";
  t.LigneFausse = "line {}: {}";
  // The run of blanks sets the column of the equals sign. "Seed" is two letters shorter than
  // "Graine" and so has two more blanks after it.
  t.LigneGraine = " Seed                      = {}";
  t.FormeRemplaceLongueurs = "South's shape entry replaces the lengths given for South.";
  t.LegendeHistogramme = "(# {} makes, - fails)";
  t.LibelleDistribution = "Dealing";
  t.LibelleResolution = "Solving";
  // The percent signs here are plain text, so the values must be given as percentages already:
  // 41.2, not 0.412.
  t.LigneIntervalle = "95% interval: {}% - {}%";
  t.ErreurType = "Std. error ";
  t.MotPar = "par";
  t.MotPasse = "pass";
  t.TitreContrats = "Every contract: mean tricks, then % making levels 1 to 7 ({} deals)";
  t.LignePar = "Par, {} dealer, vulnerable {}, over {} deals: mean {}";
  t.CampsPar = "Par contract: North-South {}%, East-West {}%, passed out {}%";
  // Seven values in order: the two contracts, the vulnerability, the number of deals, then the
  // shares where the first contract does better, equally well and worse.
  t.LigneComparaison = "{} against {}, vulnerable {}, over {} deals: better {}%, equal {}%, worse {}%";
  t.ImpsMatchPoints = "IMPs a deal {}, matchpoints {}%";
  t.TitreEntames = "Leads against {} over {} deals: some lead beats it on {}%";
  t.LigneEntame = "{}  {} leads  beats {}%  defence takes {} tricks";
  // Replaces LigneEntame when there is no lead of the kind. It takes the label alone and keeps the
  // same two-blank gap after it.
  t.LigneEntameAucune = "{}  no such lead";
  t.NomsCouleurs = {"clubs", "diamonds", "hearts", "spades"};
  // Indexed by the rank of a suit's length within the hand, not by suit number as in NomsCouleurs
  // just above.
  t.RangsLongueur = {"longest suit", "second suit", "third suit", "shortest suit"};
  t.PlacesCarte = {"top card", "second highest", "fourth highest", "lowest card", "singleton"};
  // Same order as the Vulnerabilite enumeration, so its numeric value is the index: EstOuest is 2
  // and gives "EW".
  t.NomsVul = {"None", "NS", "EW", "All"};
  t.ContratInconnu = "bad contract {} (a level 1 to 7 and a strain, e.g. 4H)";
  t.ContratCouleur = "the contract {} is not in the strain {}";
  t.DonneurInconnu = "bad dealer {} (N, E, S or W)";
  t.VulInconnue = "bad vulnerability {} (None, NS, EW or All)";
  t.ComparaisonInconnue = "bad comparison {} (two contracts, e.g. 3NT-S,4H-N)";
  t.MemeFichier = "--pbn and --csv name the same file {}";
  t.CsvNonEcrit = "cannot write the CSV file {}";
  t.DonneurVulInconnus = "bad dealer {} or vulnerability {} (expected N, E, S or W and None, NS, EW or All)";
  t.DonneAbandonnee = "given up at the solver's memory bound: the results not found are shown as ? (null in JSON)";
  return t;
}

// Mirrors the English builder field for field. Accented letters take two bytes each in UTF-8, so
// "Levées" is 6 letters but 7 bytes, and the size of a string is not its width on screen.
TableLangue Francaise() {
  TableLangue t;
  t.BoutonInitialiser = "INITIALISER";
  t.BoutonCalculer = "CALCULER";
  t.BoutonQuitter = "QUITTER";
  t.BoutonAide = "AIDE";
  t.MessageIncoherence = "Vos paramètres sont incohérents. Recommencez SVP.";
  t.TitreCouleur = "Quelle couleur sera estimée ?";
  // The letters are the French initials, so C stands for coeur, strain 3, while in the English
  // question C is clubs, strain 1. The numbers to type are the same in both languages.
  t.QuestionCouleur = "Numéro de la couleur de 1 à 5 (T, K, C, P, SA) [0 pour annuler] ?";
  t.TitreDeclarant = "Qui est le déclarant ?";
  t.QuestionDeclarant = "Position du déclarant de 1 à 4 (S, O, N, E) [0 pour annuler] ?";
  t.TitreEchantillon = "Taille de l'échantillon ?";
  t.QuestionEchantillon = "Entrez la taille de l'échantillon [0 pour annuler]";
  t.LettresLignes = {"S", "O", "N", "E"};
  t.BoutonRetour = "RETOUR";
  // LC is the heart column here, at entry 2. The order stays clubs to spades, whatever the letters
  // suggest.
  t.TetesLongueurs = {"LT", "LK", "LC", "LP"};
  t.TetesGrille2 = {"PT", "PK", "PC", "PP"};
  t.TetePH = "PHO";
  t.TetePHL = "PHL";
  t.TeteLevees = "Levées";
  t.TeteAs = "As";
  t.NomsTableau = {"Sud", "Ouest", "Nord", "Est"};
  t.BoutonAfficherMains = "Afficher les mains";
  t.LigneTitre = "Etude des distributions de probabilité des contrats au bridge";
  t.TeteListeFormes = "Contraintes éventuelles sur la main de Sud";
  // Must stay in step with the English list, entry by entry, because only the position links a
  // label to its shape.
  t.FormesSud = {"Main 4333",
                 "Main 4432",
                 "Main 5332 indéterminée",
                 "Main 5332 Pique cinquième",
                 "Main régulière [4432 + 4333 + 5332]",
                 "Main 6322 indéterminée",
                 "Main 6322 Pique sixième",
                 "Un singleton",
                 "Une chicane",
                 "Une majeure cinquième",
                 "Main bicolore 54",
                 "Main bicolore 55",
                 "Main bicolore 64",
                 "Main bicolore 65",
                 "Plus de coeurs que de Piques",
                 "Plus de Piques que de Coeurs",
                 "Autant de Piques que de Coeurs"};
  t.DonnesGenerees = "Nombre de donnes générées";
  t.Probabilite = "P de ";
  t.Sachant = " sachant ";
  t.AvertissementMort =
      "Les contraintes sur les mains des adversaires ne permettent pas une apprécation correcte de "
      "la probabilité de la main du Mort";
  t.AvertissementConjoint =
      "Les contraintes sur la main d'un adversaire ne permettent pas une apprécation correcte de la "
      "probabilité conjointe des mains du déclarant et du Mort";
  t.Temps = "Temps";
  t.TitrePour = "%  pour ";
  t.TitrePar = " par ";
  t.TitreSurEchantillon = " sur un échantillon de ";
  t.TitreDonnes = " donnes aléatoires ";
  t.TitreTemps = "   Temps = ";
  t.BoutonAnnuler = "ANNULER";
  t.EtudeAnnulee = "L'étude a été annulée.";
  t.AucuneDonne = "Aucune donne ne respecte les contraintes après {} donnes aléatoires.";
  // French wording places "donnes" before "sur", yet the values keep the English order: drawn,
  // accepted, wanted.
  t.ArretPartiel = "Arrêt après {} donnes aléatoires : {} donnes sur {} respectent les contraintes.";
  t.DonnesRejetees = "Donnes que le solveur n'a pas pu résoudre";
  t.AvancementTirage = "{} donnes aléatoires tirées, {} acceptées, {} par seconde";
  t.CausesRejet = "({} à la limite de mémoire, {} donnes invalides)";
  t.ReponseHorsLimites = "Répondez par un nombre de {} à {}.";
  t.PasUnNombre = "la valeur {} n'est pas un nombre";
  t.HorsIntervalle = "la valeur {} n'est pas entre {} et {}";
  t.ValeurVide = "la valeur est vide";
  // Subcommand names stay in English, as they are words to type and not texts to translate.
  t.SousCommandeInconnue = "sous-commande inconnue {} (deal, study, solve ou bench)";
  t.SousCommandeInconnueMpi = "sous-commande inconnue {} (study seulement)";
  // The French initials are accepted except C for coeur, because C is already read as clubs.
  // Hearts must be typed H.
  t.CouleurInconnue = "couleur inconnue {} (C, D, H, S ou NT ; T, K, P et SA acceptés)";
  t.DeclarantInconnu = "déclarant inconnu {} (S, O, N ou E)";
  t.ContrainteInconnue = "contrainte inconnue {}";
  t.FormeInconnue = "forme inconnue {} (0..16 ou un libellé anglais)";
  t.ContrainteSansJoueur = "<joueur>=<min>-<max> attendu dans {}";
  t.ContrainteSansJoueurCouleur = "<joueur>.<couleur>=<min>-<max> attendu dans {}";
  t.JoueurFaux = "joueur inconnu {} dans {}";
  t.JoueurCouleurFaux = "joueur ou couleur inconnus {} dans {}";
  t.PlageFausse = "plage fausse {} dans {} (nombres de 0 à {})";
  t.LigneContrainte = "ligne {} {} : {}";
  // The article is part of the name, so that it reads properly inside a sentence such as
  // FichierIllisible.
  t.EntreeStandard = "l'entrée standard";
  t.FichierIllisible = "impossible de lire {} : {}";
  t.LigneTropLongue = "{} : la ligne {} dépasse {} caractères";
  t.LectureInterrompue = "{} : lecture interrompue";
  t.SortieImpossible = "impossible d'écrire sur la sortie standard : {}";
  t.FichierNonEcrit = "impossible d'écrire le fichier PBN {}";
  t.FichierPartielSupprime = "Le fichier inachevé {} a été supprimé.";
  t.DonnesDistribuees = "{} donnes distribuées sur {}.";
  t.DonnesResolues = "{} donnes résolues sur {}.";
  t.DonnesEcrites = "{} donnes écrites sur {}.";
  t.LigneFausse = "ligne {} : {}";
  t.LigneGraine = " Graine                    = {}";
  t.FormeRemplaceLongueurs = "La forme de Sud remplace les longueurs données pour Sud.";
  t.LegendeHistogramme = "(# {} réussi, - chute)";
  t.LibelleDistribution = "Distribution";
  t.LibelleResolution = "Résolution";
  t.LigneIntervalle = "Intervalle à 95 % : {} % - {} %";
  t.ErreurType = "Écart type ";
  t.MotPar = "par";
  t.MotPasse = "passe";
  t.TitreContrats = "Tous les contrats : levées moyennes, puis % de réussite des paliers 1 à 7 ({} donnes)";
  t.LignePar = "Par, donneur {}, vulnérables {}, sur {} donnes : moyenne {}";
  t.CampsPar = "Contrat du par : Nord-Sud {} %, Est-Ouest {} %, donne passée {} %";
  t.LigneComparaison = "{} contre {}, vulnérables {}, sur {} donnes : mieux {} %, égal {} %, moins bien {} %";
  t.ImpsMatchPoints = "IMP par donne {}, points de match {} %";
  t.TitreEntames = "Entames contre {} sur {} donnes : une entame le fait chuter dans {} %";
  t.LigneEntame = "{}  {} entames  fait chuter {} %  la défense fait {} levées";
  t.LigneEntameAucune = "{}  aucune entame de ce genre";
  t.NomsCouleurs = {"trèfle", "carreau", "cœur", "pique"};
  t.RangsLongueur = {"couleur la plus longue", "deuxième couleur", "troisième couleur", "couleur la plus courte"};
  t.PlacesCarte = {"carte de tête", "deuxième carte", "quatrième carte", "plus petite carte", "singleton"};
  // These are display names only. "EO" is shown to the user, while the VulInconnue message asks
  // for the spelling EW.
  t.NomsVul = {"Personne", "NS", "EO", "Tous"};
  t.ContratInconnu = "contrat inconnu {} (un palier de 1 à 7 et une couleur, par exemple 4P)";
  t.ContratCouleur = "le contrat {} n'est pas dans la couleur {}";
  t.DonneurInconnu = "donneur {} incorrect (N, E, S ou O)";
  t.VulInconnue = "vulnérabilité {} incorrecte (None, NS, EW ou All)";
  t.ComparaisonInconnue = "comparaison {} incorrecte (deux contrats, par exemple 3NT-S,4H-N)";
  t.MemeFichier = "--pbn et --csv désignent le même fichier {}";
  t.CsvNonEcrit = "impossible d'écrire le fichier CSV {}";
  t.DonneurVulInconnus = "donneur {} ou vulnérabilité {} incorrects (N, E, S ou O et None, NS, EW ou All attendus)";
  t.DonneAbandonnee =
      "abandonnée à la limite de mémoire du solveur : les résultats non trouvés sont écrits ? (null en JSON)";
  return t;
}

}  // namespace

// Both tables are built at the first call, whichever language is asked for, and the initialization
// of local statics is thread-safe. The reference returned stays valid until the statics are
// destroyed at program exit, so callers need not copy the table.
const TableLangue& RemplitLangue(Langue langue) {
  static const TableLangue anglaise = Anglaise();
  static const TableLangue francaise = Francaise();
  return langue == Langue::Anglais ? anglaise : francaise;
}

}  // namespace tirvalde
