// Sure tricks over the suits.  A side cashes its suits one after the other;
// each single-suit run says in which hand it can end, and the next suit must
// be led from there.  The count is the best order found; the ranks that
// mattered are those of the suits of that order.  When the caller knows how
// many tricks settle the node, an order stops as soon as it has them, and
// of those orders the one resting on the fewest cards is kept: a count that
// relies on fewer cards is stored for more positions.
//
// A hand out of the suit being cashed throws a card of another suit.  The
// counts are always cut to the tricks left to play, so a hand never has to
// throw a card it still needs: it holds as many cards as tricks remain.
#include <algorithm>

#include "solver/SolveurDM.h"

namespace tirvalde {

namespace {
constexpr int PartDuCamp(int fin) { return ((fin & 1) << 1) | ((fin & 2) >> 1); }  // ends seen from partner
}  // namespace

// Sum over the suits of the lowest rank an order of the suits rests on (13
// for a suit not cashed): the higher, the more positions the count fits.
int TListeSDM::GeneraliteMotif(uint32_t motif) const {
  int g = 0;
  for (int s = 1; s <= 4; ++s) {
    const uint32_t b = motif >> (2 * (s - 1)) & 3;
    int r = 13;
    if (b & 1) r = std::min(r, RangSuite[s]);
    if (b & 2) r = std::min(r, RangSuitePart[s]);
    g += r;
  }
  return g;
}

void TListeSDM::RangsDuMotif(uint32_t motif) {
  for (int s = 1; s <= 4; ++s) {
    const uint32_t b = motif >> (2 * (s - 1)) & 3;
    int r = 13;
    if (b & 1) r = std::min(r, RangSuite[s]);
    if (b & 2) r = std::min(r, RangSuitePart[s]);
    RangsDecisifs[s] = std::min(RangsDecisifs[s], r);
  }
}

// Depth-first over the orders of the suits still free.  `mains`: which hands
// of the side may lead now (bit 1 the counted player, bit 2 his partner).
void TListeSDM::ChercheSuite(int mains, int chemin, uint32_t motif, int& meilleur, uint32_t& motifMeilleur) {
  if (chemin >= BesoinSuite) {
    // Enough: the side may stop cashing here.  Of the orders that reach the
    // tricks needed, keep the one resting on the fewest cards.
    const int g = GeneraliteMotif(motif);
    if (meilleur < BesoinSuite || g > GeneraliteMeilleure) {
      meilleur = chemin;
      motifMeilleur = motif;
      GeneraliteMeilleure = g;
    }
    return;
  }
  bool fils = false;
  for (int s = 1; s <= 4; ++s) {
    if (CouleurExclue[s]) continue;
    if ((mains & 2) && LeveesSuitePart[s] != 0) {
      fils = true;
      CouleurExclue[s] = 1;
      ChercheSuite(PartDuCamp(FinSuitePart[s]), chemin + LeveesSuitePart[s], motif | 2u << (2 * (s - 1)), meilleur,
                   motifMeilleur);
      CouleurExclue[s] = 0;
    }
    if ((mains & 1) && LeveesSuite[s] != 0) {
      fils = true;
      CouleurExclue[s] = 1;
      ChercheSuite(FinSuite[s], chemin + LeveesSuite[s], motif | 1u << (2 * (s - 1)), meilleur, motifMeilleur);
      CouleurExclue[s] = 0;
    }
  }
  if (!fils && chemin > meilleur) {
    meilleur = chemin;
    motifMeilleur = motif;
  }
}

// Tricks e's side takes at once in the suits not excluded, with the hand on
// lead given by MainDepart (1 = e, 2 = his partner, 3 = the side's choice,
// 0 = not known: the smaller of the counts from either hand).  `besoin`:
// the tricks that settle the caller's node; an order stops once it has them.
int TListeSDM::LeveesSures(int e, int besoin) {
  BesoinSuite = besoin;
  if (BesoinSuite <= 0) {
    RangsDecisifs.fill(13);
    return 0;
  }
  const int P = Partenaire[e];
  bool egales = true;
  int n = 0, k = 0, somme = 0;
  for (int s = 1; s <= 4; ++s) {
    RangsDecisifs[s] = 13;
    // A suit left out, or without its highest card in the side: no trick.
    const uint32_t out = Restantes[s][Pli];
    const int w = CouleurExclue[s] || out == 0 ? 0 : Detenteur(s, out);
    if (w == 0 || (w & 1) != (e & 1)) {
      LeveesSuite[s] = LeveesSuitePart[s] = FinSuite[s] = FinSuitePart[s] = 0;
      RangSuite[s] = RangSuitePart[s] = 13;
      continue;
    }
    const TCompteCouleur a = AnalyseCouleur(e, s, PlafondCouleur[s]);
    const TCompteCouleur b = AnalyseCouleur(P, s, PlafondCouleur[s]);
    LeveesSuite[s] = a.Levees, RangSuite[s] = a.Rang, FinSuite[s] = a.Fin;
    LeveesSuitePart[s] = b.Levees, RangSuitePart[s] = b.Rang, FinSuitePart[s] = b.Fin;
    if (a.Levees != b.Levees) egales = false;
    if (a.Levees != 0) {
      ++n;
      somme += a.Levees;
      if (a.Fin & 1) ++k;
    }
  }
  int depart = MainDepart > 3 ? MainDepart - 3 : MainDepart;
  if (egales && n == 0) return 0;
  if (egales && depart == 1 && k + 1 >= n && BesoinSuite <= somme) {
    // Fewer suits may be enough.
    int r = 0;
    uint32_t m = 0;
    ChercheSuite(1, 0, 0, r, m);
    if (r >= BesoinSuite) {
      RangsDuMotif(m);
      return r;
    }
  }
  if (egales && depart == 1 && k + 1 >= n) {
    // e cashes first the suits that end in his own hand, the other last.
    uint32_t motif = 0;
    for (int s = 1; s <= 4; ++s)
      if (LeveesSuite[s] != 0) motif |= 1u << (2 * (s - 1));
    RangsDuMotif(motif);
    return somme;
  }
  if (depart == 0) {
    int r1 = 0, r2 = 0;
    uint32_t m1 = 0, m2 = 0;
    ChercheSuite(1, 0, 0, r1, m1);
    ChercheSuite(2, 0, 0, r2, m2);
    MainDepart = 2;
    // Either hand may turn out to hold the lead: both lines count.
    RangsDuMotif(m1);
    RangsDuMotif(m2);
    return std::min(r1, r2);
  }
  int r = 0;
  uint32_t m = 0;
  ChercheSuite(depart, 0, 0, r, m);
  RangsDuMotif(m);
  return r;
}

// Tricks the opponents of s take at once after s has led a card of suit d
// (CarteFixee): the suit led first, with the card on the table, then their
// other suits.  0 when they cannot be sure of this very trick.
int TListeSDM::LeveesAdverses(int s, int d, int besoin) {
  const int N = Suivant[s];
  const TCompteCouleur c = CompteCouleurMenee(s, d, PlafondCouleur[d]);
  const int t = c.Levees, r = c.Rang;
  MainDepart = c.Fin;
  if (t == 0) return 0;
  if (t >= besoin) {
    // The suit led alone is enough.
    RangsDecisifs.fill(13);
    RangsDecisifs[d] = r;
    return t;
  }
  for (int x = 1; x <= 4; ++x) CouleurExclue[x] = x == d ? 1 : 0;
  const int v = t + LeveesSures(N, besoin - t);
  RangsDecisifs[d] = std::min(RangsDecisifs[d], r);
  return v;
}

// Notrump, right after a lead (C is the node of the card led): when the
// highest card of the suit led outside the leader's hand is an opponent's,
// count the opponents' sure tricks.
void TListeSDM::TestLeveesAdverses(TNoeud* C) {
  const int s = C->Joueur, d = C->CouleurCarte;
  const int N = Suivant[s], R = Precedent[s];
  const uint32_t m = Restantes[d][Pli - 1] & ~Mains[s][d];  // the card led and the three others' cards
  const int X = Detenteur(d, m);
  if (X != N && X != R) return;
  CarteFixee = C->RangCarte;
  PlafondCouleur.fill(7);
  const int v = LeveesAdverses(s, d, Besoin(N, C->Pere->PlisFaits, Pli - 1));
  CarteFixee = -1;
  if (v == 0) return;
  DecideCoupure(C, N, v, C->Pere->PlisFaits, Pli - 1);
}

// Notrump, at a trick start: the sure tricks of the side on lead in the
// suits whose highest card it holds.
void TListeSDM::TestLeveesSuresSansAtout(TNoeud* N) {
  const int L = N->MainSuivante, P = Partenaire[L];
  bool une = false;
  for (int s = 1; s <= 4; ++s) {
    const uint32_t out = Restantes[s][Pli];
    const int w = out ? Detenteur(s, out) : 0;
    CouleurExclue[s] = (w == L || w == P) ? 0 : 1;
    if (!CouleurExclue[s]) une = true;
  }
  if (!une) return;
  PlafondCouleur.fill(7);
  MainDepart = 1;
  const int q = LeveesSures(L, Besoin(L, N->PlisFaits, Pli));
  if (q == 0) return;
  DecideCoupure(N, L, q, N->PlisFaits, Pli);
}

}  // namespace tirvalde
