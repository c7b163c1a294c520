// Sure tricks over the suits.  A side cashes its suits one after the other;
// each single-suit run says in which hand it can end, and the next suit must
// be led from there.  The count is the best order found; the ranks that
// mattered are those of the suits of that order.  When the caller knows how
// many tricks settle the node, an order stops as soon as it has them, and
// of those orders the one resting on the fewest cards is kept: a count that
// relies on fewer cards is stored for more positions.
//
// A hand out of the suit being cashed throws a card of another suit, and
// may have to throw one a later suit of the order needs: an order holds
// only where every such card can come from elsewhere, or from the low cards
// of a later suit whose run is counted again without them (TJetees).
#include <algorithm>
#include <array>
#include <cassert>

#include "solver/SolveurDM.h"

namespace tirvalde {

namespace {

constexpr int PartDuCamp(int fin) { return ((fin & 1) << 1) | ((fin & 2) >> 1); }  // ends seen from partner

// The cards the side's two hands ([0] the counted player, [1] his partner)
// throw along an order of suits.  A hand out of the suit cashed throws a card
// on each round past its length; unless the suit ends the order, each such
// card must come from a suit the order no longer needs: what is left of the
// suits cashed before, or a suit the order never cashes (suits left out of
// the count excepted, the caller's to use).  Per hand: the cards of the
// suits not cashed so far, what the suits cashed have left, the throws owed,
// and the least, over the suits cashed but the last, of what was left before
// the suit less what was owed by its end; the last suit's figure waits until
// another suit follows it.  Only lengths are read, which every stored
// position holds.
//
// Where nothing else is left, the throws before a suit may also take the
// lowest cards of that suit that its run does not need (borrowed): the
// caller counts the run again without them (every number of them up to the
// borrowing, the side choosing its throws in any order), and the order holds
// only if it still makes as many tricks.  Borrowed cards are thrown cards;
// those left of the suit after its run are the rest.
struct TJetees {
  static constexpr int EmpruntMax = 4;  // lowest cards a hand may borrow from one suit
  std::array<int, 2> NonCashees{}, Restes{}, Dues{}, Marge{99, 99}, Derniere{99, 99}, Empruntees{};
  std::array<int, 5> Rangs{13, 13, 13, 13, 13};  // per suit, the lowest rank its recounted runs rested on
  // Suit s cashed next in `tours` rounds; false when a throw before it could
  // not be made without a card the order still needs.  `emprunts`: the
  // lowest cards of s each hand must then have thrown before its run.
  bool Ajoute(const std::array<std::array<int, 5>, 2>& longueurs, int s, int tours, std::array<int, 2>& emprunts) {
    for (int h = 0; h < 2; ++h) {
      const int l = longueurs[h][s];
      const int surplus = std::max(0, l - tours);
      Marge[h] = std::min(Marge[h], Derniere[h]);
      NonCashees[h] -= l;
      emprunts[h] = std::max(0, -(Marge[h] + NonCashees[h] + Empruntees[h]));
      if (emprunts[h] > std::min(surplus, EmpruntMax)) return false;
      Empruntees[h] += emprunts[h];
      Dues[h] += std::max(0, tours - l);
      Derniere[h] = Restes[h] - Dues[h];
      Restes[h] += surplus - emprunts[h];
    }
    return true;
  }
};

// One sure-trick count in progress: per suit, the single-suit run of the
// counted player (Levees, Rang, Fin) and of his partner (...Part), none for a
// suit left out; the tricks that are enough, and how general the best order
// reaching them is.
struct TChaineCouleurs {
  explicit TChaineCouleurs(TListeSDM& solveur) : Solveur(solveur) {}
  TListeSDM& Solveur;
  int Camp = 0;
  std::array<int, 5> Plafonds{};
  std::array<int, 5> Levees{}, LeveesPart{}, Rang{}, RangPart{}, Fin{}, FinPart{};
  // Per suit, the lengths of the counted player's hand [0] and his
  // partner's [1].
  std::array<std::array<int, 5>, 2> Longueurs{};
  int Besoin = 0;
  int GeneraliteMeilleure = -1;
  // Of the best order: the ranks its borrowed runs rested on.
  std::array<int, 5> RangsMeilleurs{13, 13, 13, 13, 13};

  // Lowest rank an order of the suits rests on in suit s (13 when the order
  // does not cash it); `motif` holds two bits per suit: cashed from the
  // counted player (1), from his partner (2).
  int RangDuMotif(uint32_t motif, int s) const {
    const uint32_t b = motif >> (2 * (s - 1)) & 3;
    int r = 13;
    if (b & 1) r = std::min(r, Rang[s]);
    if (b & 2) r = std::min(r, RangPart[s]);
    return r;
  }
  // Sum over the suits of those ranks (and of the ranks borrowing rested
  // on): the higher, the more positions the count fits.
  int Generalite(uint32_t motif, const std::array<int, 5>& emprunts) const {
    int g = 0;
    for (int s = 1; s <= 4; ++s) g += std::min(RangDuMotif(motif, s), emprunts[s]);
    return g;
  }
  void RangsDuMotif(uint32_t motif, std::array<int, 5>& rangs) const {
    for (int s = 1; s <= 4; ++s) rangs[s] = std::min({rangs[s], RangDuMotif(motif, s), RangsMeilleurs[s]});
  }
  void Retient(int chemin, uint32_t motif, const TJetees& jetees, int& meilleur, uint32_t& motifMeilleur) {
    meilleur = chemin;
    motifMeilleur = motif;
    RangsMeilleurs = jetees.Rangs;
  }

  // The run of suit s from `meneur` (the counted player or his partner) in
  // `tours` rounds, counted again for every number of lowest cards up to
  // those borrowed: false if one of them makes fewer or more tricks.  `fin`
  // keeps the hands every such run can end in; the ranks they rest on go to
  // jetees.
  bool RunsAlleges(int s, int meneur, int tours, const std::array<int, 2>& emprunts, int& fin, TJetees& jetees) {
    for (int r0 = 0; r0 <= emprunts[0]; ++r0)
      for (int r1 = 0; r1 <= emprunts[1]; ++r1) {
        if (r0 + r1 == 0) continue;
        const TListeSDM::TCompteCouleur a = Solveur.CompteCouleurAllegee(meneur, s, Plafonds[s], Camp, {r0, r1});
        if (a.Levees != tours) return false;
        fin &= a.Fin;
        jetees.Rangs[s] = std::min(jetees.Rangs[s], a.Rang);
      }
    return true;
  }

  // Depth-first over the orders of the suits not yet cashed (`cashees`: bit
  // s).  `mains`: which hands of the side may lead now (bit 1 the counted
  // player, bit 2 his partner).
  void Cherche(int mains, uint32_t cashees, int chemin, uint32_t motif, const TJetees& jetees, int& meilleur,
               uint32_t& motifMeilleur) {
    if (chemin >= Besoin) {
      // Enough: the side may stop cashing here.  Of the orders that reach the
      // tricks needed, keep the one resting on the fewest cards.
      const int g = Generalite(motif, jetees.Rangs);
      if (meilleur < Besoin || g > GeneraliteMeilleure) {
        Retient(chemin, motif, jetees, meilleur, motifMeilleur);
        GeneraliteMeilleure = g;
      }
      return;
    }
    bool fils = false;
    // Suit s cashed next from `meneur` (`partenaire`: the counted player's
    // partner, whose ends are turned round for the next step).
    auto essaie = [&](int s, int meneur, bool partenaire, int levees, int fin) {
      TJetees suite = jetees;
      std::array<int, 2> emprunts{};
      if (!suite.Ajoute(Longueurs, s, levees, emprunts)) return;
      if (emprunts[0] + emprunts[1] != 0 && !RunsAlleges(s, meneur, levees, emprunts, fin, suite)) return;
      fils = true;
      Cherche(partenaire ? PartDuCamp(fin) : fin, cashees | 1u << s, chemin + levees,
              motif | (partenaire ? 2u : 1u) << (2 * (s - 1)), suite, meilleur, motifMeilleur);
    };
    for (int s = 1; s <= 4; ++s) {
      if (cashees & (1u << s)) continue;
      if ((mains & 2) && LeveesPart[s] != 0) essaie(s, Partenaire[Camp], true, LeveesPart[s], FinPart[s]);
      if ((mains & 1) && Levees[s] != 0) essaie(s, Camp, false, Levees[s], Fin[s]);
    }
    if (!fils && chemin > meilleur) Retient(chemin, motif, jetees, meilleur, motifMeilleur);
  }
};

}  // namespace

// Tricks the side of demande.Camp takes at once in the suits not left out,
// from the hand demande.Depart on lead.
TListeSDM::TLevees TListeSDM::LeveesSures(const TDemandeLevees& demande) {
  const int e = demande.Camp;
  assert(e >= 1 && e <= 4);
  assert(demande.Depart >= 0 && demande.Depart <= 3);
  TLevees resultat;
  if (demande.Besoin <= 0) return resultat;
  TChaineCouleurs ch(*this);
  ch.Besoin = demande.Besoin;
  ch.Camp = e;
  ch.Plafonds = demande.Plafonds;
  const int P = Partenaire[e];
  bool egales = true, courte = false;
  int n = 0, k = 0, somme = 0;
  // The rounds before count as a suit cashed first.
  TJetees jetees;
  for (int h = 0; h < 2; ++h) {
    jetees.Dues[h] = demande.Jetees[h];
    jetees.Derniere[h] = -demande.Jetees[h];
    jetees.Restes[h] = demande.Laissees[h];
  }
  for (int s = 1; s <= 4; ++s) {
    if (demande.Exclue(s)) continue;
    ch.Longueurs[0][s] = T_.NbCartes(Mains[e][s]);
    ch.Longueurs[1][s] = T_.NbCartes(Mains[P][s]);
    jetees.NonCashees[0] += ch.Longueurs[0][s];
    jetees.NonCashees[1] += ch.Longueurs[1][s];
  }
  for (int s = 1; s <= 4; ++s) {
    // A suit left out, or without its highest card in the side: no trick.
    const uint32_t restantes = Restantes[s][Pli];
    const int w = demande.Exclue(s) || restantes == 0 ? 0 : Detenteur(s, restantes);
    if (w == 0 || (w & 1) != (e & 1)) {
      ch.Rang[s] = ch.RangPart[s] = 13;
      continue;
    }
    const TCompteCouleur a = AnalyseCouleur(e, s, demande.Plafonds[s]);
    const TCompteCouleur b = AnalyseCouleur(P, s, demande.Plafonds[s]);
    ch.Levees[s] = a.Levees, ch.Rang[s] = a.Rang, ch.Fin[s] = a.Fin;
    ch.LeveesPart[s] = b.Levees, ch.RangPart[s] = b.Rang, ch.FinPart[s] = b.Fin;
    if (std::min(ch.Longueurs[0][s], ch.Longueurs[1][s]) < std::max(a.Levees, b.Levees)) courte = true;
    if (a.Levees != b.Levees) egales = false;
    if (a.Levees != 0) {
      ++n;
      somme += a.Levees;
      if (a.Fin & 1) ++k;
    }
  }
  const int depart = demande.Depart;
  if (egales && n == 0) return resultat;
  if (demande.Plancher > 0) {
    // No order cashes a suit twice: when the better hand of every suit
    // falls short together, so does every order.
    int plafond = 0;
    for (int s = 1; s <= 4; ++s) plafond += std::max(ch.Levees[s], ch.LeveesPart[s]);
    if (plafond < demande.Plancher) return resultat;
  }
  if (egales && depart == 1 && k + 1 >= n && ch.Besoin <= somme) {
    // Fewer suits may be enough.
    int r = 0;
    uint32_t m = 0;
    ch.Cherche(1, 0, 0, 0, jetees, r, m);
    if (r >= ch.Besoin) {
      ch.RangsDuMotif(m, resultat.RangsDecisifs);
      resultat.Levees = r;
      return resultat;
    }
  }
  if (egales && depart == 1 && k + 1 >= n && (n <= 1 || !courte) && demande.Jetees[0] + demande.Jetees[1] == 0) {
    // e cashes first the suits that end in his own hand, the other last
    // (no throw on this path takes a card of a later suit).
    ch.RangsMeilleurs = TListeSDM::AucunRang;
    uint32_t motif = 0;
    for (int s = 1; s <= 4; ++s)
      if (ch.Levees[s] != 0) motif |= 1u << (2 * (s - 1));
    ch.RangsDuMotif(motif, resultat.RangsDecisifs);
    resultat.Levees = somme;
    return resultat;
  }
  if (depart == 0) {
    int r1 = 0, r2 = 0;
    uint32_t m1 = 0, m2 = 0;
    // Either hand may turn out to hold the lead: both lines count (each
    // read before the next search replaces the best order's ranks).
    ch.Cherche(1, 0, 0, 0, jetees, r1, m1);
    ch.RangsDuMotif(m1, resultat.RangsDecisifs);
    ch.Cherche(2, 0, 0, 0, jetees, r2, m2);
    ch.RangsDuMotif(m2, resultat.RangsDecisifs);
    resultat.Levees = std::min(r1, r2);
    return resultat;
  }
  int r = 0;
  uint32_t m = 0;
  ch.Cherche(depart, 0, 0, 0, jetees, r, m);
  ch.RangsDuMotif(m, resultat.RangsDecisifs);
  resultat.Levees = r;
  return resultat;
}

// Tricks the opponents of s take at once after s has led `carteFixee` of suit
// d: the suit led first, with the card on the table, then their other suits.
// 0 when they cannot be sure of this very trick.
TListeSDM::TLevees TListeSDM::LeveesAdverses(int s, int d, int carteFixee, int besoin) {
  assert(Atout == 0 && carteFixee >= 0 && carteFixee <= 12);
  const int G = Suivant[s];
  const TCompteCouleur c = CompteCouleurMenee(s, d, 7, carteFixee);
  TLevees resultat;
  if (c.Levees == 0) return resultat;
  if (c.Levees >= besoin) {
    // The suit led alone is enough.
    resultat.Levees = c.Levees;
    resultat.RangsDecisifs[d] = c.Rang;
    return resultat;
  }
  TDemandeLevees demande;
  demande.Camp = G;
  // A hand of G's side short of the suit led throws cards on its rounds.
  for (const int h : {0, 1}) {
    const int l = T_.NbCartes(Mains[h == 0 ? G : Precedent[s]][d]);
    demande.Jetees[h] = std::max(0, c.Levees - l);
    demande.Laissees[h] = std::max(0, l - c.Levees);
  }
  demande.Besoin = besoin - c.Levees;
  demande.Plancher = demande.Besoin;
  demande.Depart = c.Fin;
  demande.Exclut(d);
  resultat = LeveesSures(demande);
  resultat.Levees += c.Levees;
  resultat.RangsDecisifs[d] = std::min(resultat.RangsDecisifs[d], c.Rang);
  return resultat;
}

// Notrump, right after a lead (C is the node of the card led): when the
// highest card of the suit led outside the leader's hand is an opponent's,
// count the opponents' sure tricks.
void TListeSDM::TestLeveesAdverses(TNoeud* C) {
  const int s = C->Joueur, d = C->CouleurCarte;
  const int G = Suivant[s], D = Precedent[s];
  const uint32_t m = Restantes[d][Pli - 1] & ~Mains[s][d];  // the card led and the three others' cards
  const int X = Detenteur(d, m);
  if (X != G && X != D) return;
  const TLevees v = LeveesAdverses(s, d, C->RangCarte, Besoin(G, C->Pere->PlisFaits, Pli - 1));
  if (v.Levees == 0) return;
  DecideCoupure(C, G, v.Levees, v.RangsDecisifs, C->Pere->PlisFaits, Pli - 1);
}

// Notrump, at a trick start: the sure tricks of the side on lead in the
// suits whose highest card it holds.
void TListeSDM::TestLeveesSuresSansAtout(TNoeud* N) {
  const int L = N->MainSuivante, P = Partenaire[L];
  TDemandeLevees demande;
  bool une = false;
  for (int s = 1; s <= 4; ++s) {
    const uint32_t restantes = Restantes[s][Pli];
    const int w = restantes ? Detenteur(s, restantes) : 0;
    if (w == L || w == P)
      une = true;
    else
      demande.Exclut(s);
  }
  if (!une) {
    TestPerteCertaine(N);
    return;
  }
  demande.Camp = L;
  demande.Besoin = Besoin(L, N->PlisFaits, Pli);
  demande.Plancher = demande.Besoin;
  demande.Depart = 1;
  const TLevees q = LeveesSures(demande);
  if (q.Levees > 0) DecideCoupure(N, L, q.Levees, q.RangsDecisifs, N->PlisFaits, Pli);
  if (!N->Tranche) TestPerteCertaine(N);
}

// Notrump, at a trick start where the side on lead needs every trick left:
// it loses this one when an opponent holds the highest card of each suit
// its leader holds.  (A squeeze may take an opponent's top card later, but
// not in this trick.)  The count rests on the owners of those cards.
void TListeSDM::TestPerteCertaine(TNoeud* N) {
  const int L = N->MainSuivante, P = Partenaire[L], G = Suivant[L];
  if (Besoin(G, N->PlisFaits, Pli) > 1) return;
  std::array<int, 5> rangs = AucunRang;
  for (int s = 1; s <= 4; ++s) {
    if (Mains[L][s] == 0) continue;
    const uint32_t restantes = Restantes[s][Pli];
    const int w = Detenteur(s, restantes);
    if (w == L || w == P) return;
    rangs[s] = PlusHaute(restantes);
  }
  DecideCoupure(N, G, 1, rangs, N->PlisFaits, Pli);
}

}  // namespace tirvalde
