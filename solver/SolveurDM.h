// The double-dummy solver of one thread.
//
// TListeSDM holds every piece of solver state: the position, the node stack
// of the search, the transposition table and the per-deal tables.  One object
// serves one thread; it is large (a few megabytes, allocated once), so build it
// on the heap.  SolveDonne computes, for one deal or ending, how many tricks
// the side of the player to play takes from the start of the current trick on.
//
// The search answers yes/no questions ("can the side on lead take Cible
// tricks?") by a depth-first AND/OR search over single cards; the per-deal
// driver walks the target up or down one trick at a time from a first guess.
// Each node carries, per suit, the lowest rank whose place mattered to its
// result (RangsGagnants); that lets the search skip cards that cannot change
// the outcome and lets stored bounds serve positions that differ only in
// small cards.
//
// Small per-player and per-suit arrays are indexed 1..4 (element 0 unused),
// as players and suits are numbered; the tables indexed by 13-bit masks are
// sized exactly.
#pragma once

#include <array>
#include <atomic>
#include <cassert>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "model/Cartes.h"
#include "solver/OptionsSolveur.h"
#include "solver/TableTransposition.h"
#include "solver/TablesSolveur.h"

namespace tirvalde {

// One deal or ending as handed to a solver.  The cards already played to the
// current trick (in playing order, from Entameur) are not in Mains.
struct TdonneDM {
  uint8_t Denomination = SansAtout;         // 1..4 suits, 5 no trump
  uint8_t Entameur = Ouest;                 // player on lead to the current trick
  int32_t Numero = 0;                       // deal number
  std::array<uint8_t, 3> CouleursJouees{};  // suits of cards 1..3 of the trick, 0 = none
  std::array<int8_t, 3> RangsJoues{};       // their ranks
  Tjeux Mains;
  // What the caller already knows of the result (Plis[0] of TfutursPlis):
  // a first guess (-1: the solver's own) and bounds it has proved.  Bounds
  // that are not true give wrong results; the guess only saves searches.
  int8_t Estimation = -1;
  int8_t PlisMin = 0;
  int8_t PlisMax = 13;
};

// Why a deal has a result, or has none.
enum class IssueDonne : uint8_t {
  Resolue,          // Plis[0] holds the result
  DonneInvalide,    // not four equal hands, a bad card played to the trick, a bad strain or player on lead
  MemoireAtteinte,  // the bound on the table's memory was reached: the deal was given up
  Annulee,          // the search was cancelled through TListeSDM::Annule
};

// Result of one deal.  Plis[0] is the number of tricks the side of Joueur (the
// player to play at the root) takes from the start of the current trick on;
// -1 marks a deal with no result, Issue telling why.
struct TfutursPlis {
  IssueDonne Issue = IssueDonne::Resolue;
  int32_t Nombre = 0;
  int32_t Joueur = 0;
  std::array<int32_t, 13> Couleurs{};  // [0]: one-trick deal, suit of Joueur's card
  std::array<int32_t, 13> Rangs{};     // [0]: its rank
  std::array<int32_t, 13> Plis{};
};

// A deal with no card played yet: `denomination` 1..5, `entameur` on lead.
TdonneDM DonneDM(const Tjeux& jeu, int denomination, int entameur);

// ---------------------------------------------------------------------------
// Search records.

// One candidate: a run of equivalent cards of the player to move, played by
// its highest card.
struct TCoup {
  int8_t Couleur = 0;
  int8_t RangHaut = -1;               // the card played; -1 ends the list
  int8_t RangBas = 0;                 // lowest card of the run
  int8_t Sequence = -1;               // 1 when the run holds more than its top card (ordering)
  int32_t Poids = 0;                  // ordering weight
  TBornesTT EntreeTT{BornesAucunes};  // a copy of stored bounds settling the position after this card, if found
};
// Fourteen per node, copied when the list is sorted: kept to 16 bytes.
static_assert(sizeof(TCoup) == 16);

// One node per card on the current path (the root has ply 0).
struct TNoeud {
  uint8_t Resultat = 0;        // 1: Entameur's side reaches Cible from here
  int8_t PlisFaits = 0;        // tricks of Entameur's side in the completed tricks of the path
  int8_t Joueur = 0;           // player of the card that led here
  int8_t ProfondeurNoeud = 0;  // ply of that card
  int8_t MainSuivante = 0;     // on lead next (set when the node completes a trick)
  int8_t RangCarte = 0;        // the card that led here
  int8_t CouleurCarte = 0;
  uint8_t CoupCourant = 0;    // index of the candidate being searched
  uint8_t Coupure = 0;        // the card that led here reached its side's goal
  uint8_t Decide = 0;         // settled by counting or by a stored bound
  uint8_t Tranche = 0;        // settled by a quick-trick cut-off
  int8_t CouleurCoupure = 0;  // the child's card that cut off here (0 = none)
  int8_t RangCoupure = 0;
  uint8_t PoidsDifferes = 0;                 // candidates after the first still to be weighed and sorted
  std::array<int8_t, 5> RangsGagnants{};     // [1..4]: lowest rank that mattered, 13 = none
  std::array<uint16_t, 5> CartesEcartees{};  // [1..4]: cards covered by a searched candidate
  TNoeud* Pere = nullptr;
  std::array<TCoup, 14> Coups{};  // candidates, ended by RangHaut = -1
};

// Why a search gave up before its end.
enum class ArretRecherche { Annule, Memoire };

// ---------------------------------------------------------------------------

class TListeSDM {
 public:
  explicit TListeSDM(const OptionsSolveur& options = {});
  TListeSDM(const TListeSDM&) = delete;
  TListeSDM& operator=(const TListeSDM&) = delete;

  // Solves one deal or ending into `futur` (futur.Issue says whether it has a
  // result, and why not).  Returns false when the search was cancelled
  // through `Annule` (futur then holds no result).
  bool SolveDonne(const TdonneDM& donne, TfutursPlis& futur);

  // Tricks of the side of the player to play (see TfutursPlis), or -1 when
  // the deal has no result, whatever the reason.
  int Resout(const TdonneDM& donne);

  // One suit taken alone (holdings [1..4] of that suit): how many tricks in a
  // row p's side takes in it with p on lead, at most `cap` rounds.  With
  // `carteFixee` (a rank), the player before p has already led that card (it
  // is not in his holding) and p's side plays to that trick.
  struct TCompteCouleur;
  TCompteCouleur CompteCouleur(const std::array<uint32_t, 5>& mains, int p, int cap, int carteFixee = -1);
  // The count of suit s in the position as it stands, p's side on lead from
  // p, at most `cap` rounds, once player e has thrown his `retirees[0]`
  // lowest cards of the suit and his partner his `retirees[1]` lowest.
  TCompteCouleur CompteCouleurAllegee(int p, int s, int cap, int e, const std::array<int, 2>& retirees);

  const OptionsSolveur& Reglages() const { return Options; }

  const std::atomic<bool>* Annule = nullptr;  // checked now and then inside a search
  uint64_t NbNoeudsTotal = 0;                 // search nodes over every deal solved
  std::size_t OctetsTableMax = 0;             // largest table of a deal, in bytes

 private:
  // Driver.
  bool PrepareDonne();
  void CompteUnPli();
  int EstimePlis() const;
  void CalculeMotifs();
  void InitMemoires();
  void InitRecherche();
  void FinDonne();

  // Search.
  void DebutRecherche();
  void Cherche(TNoeud* N);
  void PrepareNoeud(TNoeud* N);
  void JoueCarte(const TCoup& m, int p);
  void JouePremierCoup(TNoeud* N, int p);
  TNoeud* CreeFils(TNoeud* N, int p);
  void AnnuleCarte(TNoeud* C);
  bool CoupSuivant(TNoeud* N);
  void FinPli(TNoeud* C);
  int CalculeGagnant(int& ply) const;
  void CompteDernierPli(TNoeud* C);
  void RemonteResultat(TNoeud* C, int a);
  void MemoriseCoupure(const TNoeud* C, const TNoeud* P);

  // Quick-trick cut-offs: at a trick start, and right after a lead.
  void TestLeveesSuresEntame(TNoeud* N);
  void TestApresEntame(TNoeud* C);

  // Cle holds, in 4 bits per holding player by player, 15 less the cards
  // played from it: with the deal's cards fixed, that is the holding's length
  // told another way, which is all the table asks.  Cards of another deal
  // would give other lengths under the same key.
  void MajCle(int p, int s, bool ajoute) {
    const uint64_t pas = uint64_t{1} << (4 * ((p - 1) * 4 + (s - 1)));
    Cle = ajoute ? Cle + pas : Cle - pas;
  }
  bool DuCampEntameur(int p) const { return (p & 1) == (Entameur & 1); }

  // Move list.
  void ListeCoups(TNoeud* N);
  template <bool Entame>
  int AjouteSuites(TCoup* coups, int n, int s, uint32_t h, uint32_t reference) const;
  void OrdonneCoups(TNoeud* N, int n);
  bool MemoireEnTete(TNoeud* N, TCoup* coups, int n, int position);
  bool QuatriemeEnTete(TNoeud* N, TCoup* coups, int n);
  void PoidsSuites(TCoup* coups, int n, int position);
  void PoidsEntames(TCoup* coups, int n);
  bool TueurEnTete(TNoeud* N, TCoup* coups, int n);
  static bool EnTete(TNoeud* N, TCoup* coups, int n, int i);
  void OrdonneReste(TNoeud* N);
  static void TrieCoups(TCoup* coups, int n);

  // Ordering weights and the memories they read.
  void InitOrdre(bool garderSuites);
  void NoteEntreeMemoire(std::vector<uint32_t>& entrees, size_t i);
  void PrioritesEntame();
  // One suit as seen by the player on lead (Moi), his partner (Part), his
  // left-hand opponent (Gauche) and his right-hand one (Droite): the cards
  // of the suit still out (Dehors), each holding and its length, and the
  // ranks of the five highest cards out (Haute1 the master card; 13 when
  // fewer are out); the same for every lead of that suit.  The trump
  // holdings are the same for every suit.
  struct TraitsEntame {
    int Couleur = 0;
    uint32_t Dehors = 0, Moi = 0, Part = 0, Gauche = 0, Droite = 0;
    int nMoi = 0, nPart = 0, nGauche = 0, nDroite = 0;
    int Haute1 = 13, Haute2 = 13, Haute3 = 13, Haute4 = 13, Haute5 = 13;
    uint32_t AtoutsMoi = 0, AtoutsPart = 0, AtoutsGauche = 0, AtoutsDroite = 0;
    int nAtoutsMoi = 0, nAtoutsPart = 0, nAtoutsGauche = 0, nAtoutsDroite = 0;
    bool GaucheCoupe = false, DroiteCoupe = false, PartCoupe = false;  // void in this side suit, with trumps
    size_t Historique = 0;  // HistoriqueEntame entry of the suit's rank 0 for this player and trick
  };
  void TraitsAtoutEntame(TraitsEntame& e) const;
  void TraitsCouleurEntame(int d, TraitsEntame& e) const;
  bool EntameDangereuse(int c, const TraitsEntame& e) const;
  // The trick so far, by position (1 = the player who led, J at `position`):
  // each player's holding in the suit led (Tenue) and in trumps (Atouts),
  // and the card he played (Jouee, as a one-card set; empty when it neither
  // follows nor ruffs) with its suit (CouleurJouee, 0 = a discard).
  struct TraitsPli {
    uint32_t Tenue[5], Atouts[5], Jouee[5];
    int CouleurJouee[5];
    int RangEntame, CouleurEntame, position;
    // Puts the candidate card c in J's place; every candidate of a list
    // overwrites the same slot, so one set of features serves them all.  (No
    // weight reads the suit of J's own card through CouleurJouee: only the
    // cards already played.)
    void Place(int c) { Jouee[position] = 1u << c; }
  };
  void TraitsDuPli(int position, TraitsPli& t) const;
  int SecondeMain(const TraitsPli& t, int c, int d, bool atout) const;
  int TroisiemeMain(const TraitsPli& t, int c, int d) const;
  int QuatriemeMain(const TraitsPli& t, int c, int d) const;
  int PoidsEntameAtout(const TCoup& m, const TraitsEntame& e) const;
  int PoidsSuiteAtout(const TCoup& m, int position, bool dernierDeCouleur, TraitsPli& t) const;
  int PoidsEntameSansAtout(const TCoup& m, const TraitsEntame& e) const;
  int PoidsSuiteSansAtout(const TCoup& m, int position, TraitsPli& t) const;
  // Entries of HistoriqueEntame: [player][suit][rank][trick 1..12], so the
  // entries of one player, suit and trick lie PasRangHistorique apart.
  static constexpr size_t PasRangHistorique = 12;
  size_t Historique(int j, int s, int r) const {
    return ((static_cast<size_t>(j - 1) * 4 + (s - 1)) * 13 + r) * PasRangHistorique + (Pli - 1);
  }
  static size_t Memoire2(int s, int rangEntame, uint32_t m) {
    return (static_cast<size_t>(s - 1) * 13 + rangEntame) * 8192 + m;
  }
  static size_t Memoire3(int rangEntame, int second, uint32_t m) {
    return (static_cast<size_t>(rangEntame) * 15 + second) * 8192 + m;
  }

  // Single-suit analysis: how many tricks in a row a side takes in one suit
  // alone, its hand p on lead, counting at most a cap of rounds.  Answers are
  // kept per deal in three tables indexed [p][suit][cap][cards out].
 public:
  struct TCompteCouleur {
    int Levees = 0;  // tricks
    int Rang = 13;   // lowest rank whose place mattered, 13 = none
    int Fin = 0;     // where the run can end: 1 = p's hand, 2 = partner's, 3 = either (the side's choice),
                     // 0 = no trick, or a hand the defence chooses
  };

 private:
  // What a single-suit count is asked: the four holdings of one suit, the
  // player whose side is counted (on lead, or playing second to a card the
  // player before him has already led), and the cap of rounds.
  struct TDemandeCouleur {
    std::array<uint32_t, 5> Mains{};  // [1..4]: holdings of the suit, without CarteFixee
    int Couleur = 1;                  // the suit, which names the owners of its cards
    int Meneur = 0;                   // the counted player
    int Plafond = 7;                  // at most that many rounds
    int CarteFixee = -1;              // the card the player before Meneur has led (-1 = none)
  };
  // The cards of suit s still in the hands are those still out: the search
  // takes a card from both at once.
  TCompteCouleur AnalyseCouleur(int p, int s, int c) {
    assert(p >= 1 && p <= 4 && s >= 1 && s <= 4 && c >= 0 && c <= 7);
    const uint32_t m = Restantes[s][Pli];
    assert(m == (Mains[1][s] | Mains[2][s] | Mains[3][s] | Mains[4][s]));
    const size_t i = IndexCouleur(p, s, c, m);
    if (TablesCouleur[i].RangCouleur == 14) AnalyseCouleurNouvelle(p, s, c, m, i);
    const TEntreeCouleur& e = TablesCouleur[i];
    return {e.LeveesCouleur, e.RangCouleur, e.FinCouleur};
  }
  void AnalyseCouleurNouvelle(int p, int s, int c, uint32_t m, size_t i);
  TCompteCouleur ResoutCouleur(const TDemandeCouleur& demande);
  // ResoutCouleur through the memo of layouts kept from deal to deal.
  TCompteCouleur ResoutCouleurDisposition(const TDemandeCouleur& demande);
  struct TIssueCouleur {
    bool Ok = false;
    int8_t Rang = 13;
    uint8_t Fin = 0;
  };
  TIssueCouleur ChercheCouleur(int position, int meneur, int faits, int pli, uint32_t debutPli);
  TIssueCouleur FinPliCouleur(int meneur, int faits, int pli, uint32_t debutPli);
  int CandidatsCouleur(int position, int joueur, int pli, uint32_t debutPli, int* candidats) const;
  // The four players' entries of one suit, cap and cards out sit side by
  // side: a count reads its player's and his partner's in one cache line.
  static size_t IndexCouleur(int p, int s, int c, uint32_t m) {
    return ((static_cast<size_t>(s - 1) * 8 + c) * 8192 + m) * 4 + (p - 1);
  }
  void VideTablesCouleur();

  // One entry per [suit][cap][cards out][p]: the tricks (LeveesCouleur), the
  // needed rank (RangCouleur, 14 = not analysed yet) and the end bits
  // (FinCouleur) together, so that a probe reads one cache line.
  struct TEntreeCouleur {
    uint8_t LeveesCouleur = 0, RangCouleur = 14, FinCouleur = 0, Libre = 0;
  };
  std::vector<TEntreeCouleur> TablesCouleur;  // 4 x 8 x 8192 x 4
  std::vector<uint32_t> EntreesCouleur;       // entries written this deal
  // The single-suit search in progress, set from its request by
  // ResoutCouleur: the counted player, the card already led (-1 = none), the
  // most tricks it may count, the tricks it tries to reach, the holdings
  // left and the cards of the trick being played.
  struct TRechercheCouleur {
    int Meneur = 0, CarteFixee = -1, Borne = 0, Cible = 0;
    std::array<uint32_t, 5> Mains{};
    std::array<int, 4> Cartes{};  // by position in the trick; -1 = no card of the suit
  };
  TRechercheCouleur Analyse;

  // Memo of single-suit answers the tables cannot key (a card already on the
  // table): a hash table by key with linear probing, at most
  // RecordsMemoCouleur answers per deal, emptied at the deal's end.
  struct TMemoCouleur {
    uint32_t Cle = 0;  // 0: empty slot (every key has bit 24 set)
    uint8_t Levees = 0, Rang = 13, Fin = 0;
  };
  static constexpr int RecordsMemoCouleur = 100000;
  static constexpr int BitsMemoCouleur = 18;  // 2^18 slots: under 40 % full at the cap

  // Single-suit answers by layout, kept from deal to deal: an answer depends
  // only on who holds each card still out (from the highest down, seen from
  // the counted player), the cap and a card already led; the ranks only
  // order the cards.  One 64-bit word per entry (key, tricks, place of the
  // rank among the cards out, ends), direct-mapped, the newest answer kept.
  static constexpr int BitsDispositions = 19;
  std::vector<uint64_t> Dispositions;
  std::vector<TMemoCouleur> MemoCouleur;   // 2^BitsMemoCouleur slots
  std::vector<uint32_t> CasesMemoCouleur;  // slots filled this deal
  static size_t CaseMemo(uint32_t cle) { return (cle * 0x9E3779B1u) >> (32 - BitsMemoCouleur); }
  const TMemoCouleur* TrouveMemo(uint32_t cle) const;
  TMemoCouleur* InsereMemo(uint32_t cle);
  TCompteCouleur CompteCouleurMenee(int s, int d, int cap, int carteFixee);
  static uint32_t CleMemo(uint32_t restantes, int carteFixee, int couleur, int joueur, int genre) {
    // 13 + 4 + 2 + 2 + 3 bits; the card led is 0..12 (stored + 1 so -1 fits)
    return restantes | static_cast<uint32_t>(carteFixee + 1) << 13 | static_cast<uint32_t>(couleur - 1) << 17 |
           static_cast<uint32_t>(joueur - 1) << 19 | static_cast<uint32_t>(genre) << 21 | 1u << 24;
  }

  // Sure tricks over the suits: a side cashes suit after suit, the lead going
  // from hand to hand as the ends of the single-suit runs allow.
  //
  // What a count is asked: the counted player, the tricks that settle the
  // caller's node, the hand the side starts from, a cap of rounds per suit
  // and the suits left out.
  struct TDemandeLevees {
    int Camp = 0;    // the counted player
    int Besoin = 0;  // an order of the suits stops once it has that many tricks
    int Depart = 1;  // on lead: 1 = Camp, 2 = his partner, 3 = the side's choice, 0 = not known
                     // (the smaller of the counts from either hand)
    std::array<int, 5> Plafonds{0, 7, 7, 7, 7};  // [1..4]: at most that many rounds of the suit
    uint8_t Exclues = 0;                         // bit s: suit s is not cashed
    int Plancher = 0;  // a count below this is of no use to the caller, and may come back as 0
    // Cards Camp [0] and his partner [1] must throw on rounds played before
    // the suits are cashed, and the cards those rounds leave them in a suit
    // left out that nothing needs afterwards (free to throw).
    std::array<int, 2> Jetees{}, Laissees{};
    void Exclut(int s) { Exclues |= static_cast<uint8_t>(1u << s); }
    bool Exclue(int s) const { return (Exclues >> s) & 1; }
  };
  // What a count gives: the tricks, and per suit the lowest rank whose owner
  // the count relied on (13 = none); those ranks become the winning ranks of
  // the node it settles.
  static constexpr std::array<int, 5> AucunRang{13, 13, 13, 13, 13};
  struct TLevees {
    int Levees = 0;
    std::array<int, 5> RangsDecisifs = AucunRang;
  };
  TLevees LeveesSures(const TDemandeLevees& demande);
  // Settles N when `q` sure tricks for `camp`'s side decide the target.
  void DecideCoupure(TNoeud* N, int camp, int q, const std::array<int, 5>& rangsDecisifs, int faitsEntameur, int joues);
  TLevees LeveesAdverses(int s, int d, int carteFixee, int besoin);
  // Tricks `camp`'s side must still take to settle a node, `faits` being
  // Entameur's side's tricks in the `joues` tricks played.
  int Besoin(int camp, int faits, int joues) const {
    return DuCampEntameur(camp) ? Cible - faits : (NbPlis - Cible) - (joues - faits) + 1;
  }
  void TestLeveesAdverses(TNoeud* C);
  void TestLeveesSuresSansAtout(TNoeud* N);
  void TestPerteCertaine(TNoeud* N);
  void PlafondsAtout(int L, int t, std::array<int, 5>& plafonds) const;
  void TestLeveesSuresAtout(TNoeud* N);
  void TestLeveesAdversesAtout(TNoeud* C);
  TLevees LeveesAdversesAtout(TNoeud* C);
  int AtoutsSurs(int x, int a, int b, uint32_t table, int& rang, int& dessus) const;
  void DecideAtoutsSurs(TNoeud* Nd, int d, int L, uint32_t table, int faits, int joues);
  void AtoutsSursEnPlus(int h, int L, int base, int restants, int& q, int& rang) const;

  // The search's use of the transposition table.  The table keeps bounds on
  // North-South's tricks from a position on, so that what one call proves
  // holds for every player on lead at the root; the search asks about
  // Entameur's side.  For a position after `pli` tricks with `faits` of them
  // to Entameur's side: the tricks and target to hand to Trouve, and the
  // result (1, 0, or -1 when they settle nothing) that bounds B give.
  struct TCibleTT {
    int Faits, Cible;
  };
  TCibleTT CibleTT(int faits, int pli) const {
    if (!InverseTT) return {faits, Cible};
    // North-South reaching this many tricks from here is Entameur's side failing.
    return {0, (NbPlis - pli) + faits - Cible + 1};
  }
  int ResultatBornes(const TBornesTT* B, int faits, int pli) const {
    const TCibleTT c = CibleTT(faits, pli);
    const int r = B->Min + c.Faits >= c.Cible ? 1 : B->Max + c.Faits < c.Cible ? 0 : -1;
    return InverseTT && r >= 0 ? 1 - r : r;
  }
  bool InverseTT = false;  // Entameur is East or West
  // Empties the tables kept from the previous call unless that call had the
  // same cards (and strain, for the transposition table).
  void GardeOuVide();
  void VideGardees();
  std::array<std::array<uint32_t, 5>, 5> MainsGardees{};  // the cards of the kept tables
  int AtoutGarde = -1;                                    // their strain's trumps; -1: nothing kept
  bool TableHeritee = false;                              // the table holds bounds from an earlier call
  bool MemoiresGardees = false;                           // the following hands' memories of the last call stay
  void StockeTT(TNoeud* N);
  void ChercheTT(TNoeud* N);
  bool ConsulteTT(TNoeud* N, const TBornesTT* B);
  int ResultatTTCoup(TCoup& m);
  int RangsRelatifsTT(const TNoeud* N, int s) const;

  const TablesSolveur& T_;
  OptionsSolveur Options;

  // Current deal.
  TdonneDM DonneCourante;
  TfutursPlis* FuturCourant = nullptr;

  // Position.
  std::array<std::array<uint32_t, 5>, 5> Mains{};       // [player][suit]
  std::array<std::array<uint32_t, 14>, 5> Restantes{};  // [suit][trick]; row 0: ply of each trick's winning card
  int NbCartesJeu = 0, NbPlis = 0, Atout = 0, Entameur = 0, PositionRacine = 1;
  int ProfondeurMax = 0, SeuilProfondeur = 0, Cible = 0;
  uint32_t PlisCamp = 0;
  int Profondeur = 0, PositionPli = 0, Pli = 0, Joueur = 0, CouleurCoup = 0;
  uint64_t Cle = 0;
  std::array<int32_t, 53> ValeurCarte{};  // [ply 1..52]: rank, +16 suit led, +32 trump; read only up to the current ply
  std::array<int32_t, 53> RangBasJoue{};  // [ply]: lowest card of the run played
  // [ply]: the lowest card of the run played when that card won its trick in
  // a line searched below it, else 13 (what its rank adds should it fail).
  std::array<int8_t, 53> RangSiEchec{};
  std::array<int32_t, 53> CouleurJouee{};      // [ply]: suit played
  std::array<int32_t, 14> CouleurEntamee{};    // [trick 1..13]
  std::array<int32_t, 49> CoupTueurCouleur{};  // [ply 0..48]
  std::array<int32_t, 49> CoupTueurRang{};

  // A node as CreeFils starts it: nothing settled, no rank mattered yet.
  static constexpr TNoeud NoeudVierge = [] {
    TNoeud n{};
    n.RangsGagnants = {13, 13, 13, 13, 13};
    return n;
  }();
  static_assert(std::is_standard_layout_v<TNoeud> && std::is_trivially_copyable_v<TNoeud>);

  // Node stack: sentinel, root and one node per ply.
  std::array<TNoeud, 50> Noeuds{};
  int NbNoeuds = 0;
  TNoeud* Racine = nullptr;
  uint64_t NoeudsCrees = 0;

  // Bounds proved for positions at trick starts, emptied at the end of
  // each deal.
  TableTransposition Table;

  // Ordering memories.
  std::array<int32_t, 5> PrioriteEntame{};
  std::vector<uint64_t> HistoriqueEntame;  // [player][suit][rank][trick 1..12]: key before a lead that cut off
  std::vector<uint8_t> MemoireSecond;      // [suit][rank led][cards out]: second-hand card that cut off
  std::vector<uint8_t> MemoireTroisieme;   // notrump, [rank led][second card or 14][cards out]: third-hand card
  // Entries of the two memories above written since they were last emptied,
  // so that emptying them touches those alone; past EntreesMemoiresMax the
  // whole memories are emptied instead.
  static constexpr size_t EntreesMemoiresMax = size_t{1} << 14;
  std::vector<uint32_t> EntreesSecond, EntreesTroisieme;
  bool MemoiresDebordees = false;

  // Owners of the cards of each suit (per deal), indexed [suit-1][mask].
  std::vector<uint32_t> Motifs;        // 4 x 8192
  std::vector<uint8_t> DetenteurTete;  // 4 x 8192
  uint32_t Motif(int s, uint32_t m) const { return Motifs[(s - 1) * 8192 + m]; }
  uint8_t Detenteur(int s, uint32_t m) const { return DetenteurTete[(s - 1) * 8192 + m]; }
};

}  // namespace tirvalde
