// Quick-trick cut-offs.  A node is settled without being searched when a
// count of tricks that one side takes for sure, whatever the defence, alone
// decides whether Entameur's side reaches Cible.  Every count here is a true
// lower bound: the settled node is stored and reused, so one count too high
// would spread wrong results.  The ranks whose owners the count relied on
// become the node's winning ranks.
//
// The counts rest on top cards only: a card of player x "above every card of
// the three others" in its suit wins whenever x leads it, and nobody can
// overtake it, not even x's partner.
#include <algorithm>

#include "solver/SolveurDM.h"

namespace tirvalde {

// Settles N when `q` sure tricks for `camp`'s side decide the target.
// `faitsEntameur` is what Entameur's side has won in the `joues` tricks
// completed before the count starts.
void TListeSDM::DecideCoupure(TNoeud* N, int camp, int q, int faitsEntameur, int joues,
                              const std::array<int8_t, 5>& rangs) {
  q = std::min(q, NbPlis - joues);
  if (q <= 0) return;
  if (DuCampEntameur(camp)) {
    if (faitsEntameur + q < Cible) return;
    N->Resultat = 1;
  } else {
    if ((joues - faitsEntameur) + q <= NbPlis - Cible) return;
    N->Resultat = 0;
  }
  N->Tranche = 1;
  for (int s = 1; s <= 4; ++s) N->RangsGagnants[s] = std::min(N->RangsGagnants[s], rangs[s]);
}

// At a trick start, N's player on lead L cashes his own top cards.
//
// Notrump: every top card of L in every suit is a trick; L keeps the lead
// throughout.  Trump contract: his top trumps.
void TListeSDM::TestLeveesSuresEntame(TNoeud* N) {
  if (!Options.AnalyseCouleur) return;
  if (Atout == 0) {
    TestLeveesSuresSansAtout(N);
    return;
  }
  const int L = N->MainSuivante, P = Partenaire[L];
  std::array<int8_t, 5> rangs{13, 13, 13, 13, 13};
  int q = 0;
  auto compte = [&](int s, int k) {
    if (k <= 0) return;
    q += k;
    rangs[s] = static_cast<int8_t>(T_.NiemeCarte(k, Restantes[s][Pli]));
  };
  if (Atout == 0) {
    // L's own top cards, then, when partner's spare cards let him keep his
    // own top cards meanwhile, a low card to partner's top card of a suit
    // where L still holds a card, and partner's top cards.  Or partner's
    // top cards alone, reached the same way, when that counts more.
    std::array<int, 5> kL{}, kP{};
    int rL = 0, rP = 0, cartesP = 0;
    bool passage = false;
    for (int s = 1; s <= 4; ++s) {
      kL[s] = Maitresses(L, s, Restantes[s][Pli]);
      kP[s] = Maitresses(P, s, Restantes[s][Pli]);
      rL += kL[s];
      rP += kP[s];
      cartesP += T_.NbCartes(Mains[P][s]);
      if (kP[s] > 0 && Mains[L][s] != 0) passage = true;
    }
    const bool ensemble = passage && rP > 0 && cartesP - rP >= rL;
    if (ensemble || !passage || rL >= rP) {
      for (int s = 1; s <= 4; ++s) compte(s, kL[s]);
    }
    if (passage && (ensemble || rP > rL)) {
      for (int s = 1; s <= 4; ++s) compte(s, kP[s]);
    }
  } else {
    // Trump contract: L's top trumps.  Side-suit winners are sure tricks too
    // when cashed before the trumps while every opponent with trumps still
    // follows, but counting them settles positions the search and the table
    // settle about as cheaply, and their entries match fewer positions: on
    // the saved deals the search takes more nodes with them than without.
    compte(Atout, Maitresses(L, Atout, Restantes[Atout][Pli]));
  }
  if (q == 0) return;
  DecideCoupure(N, L, q, N->PlisFaits, Pli, rangs);
}

// Right after a lead (C is the node of the card led).  When an opponent X of
// the leader holds the highest card of the suit led, X's side wins the trick.
// In notrump X then keeps the lead: his further top cards of the suit led and
// his top cards of the other suits are tricks too (cards the others drop on
// this trick only make his cards higher), and so are his partner's, reached
// through a suit where X holds a low card.  In a trump contract the current
// trick counts when the leader's partner cannot ruff, and X's top trumps
// count too when X is sure to keep the lead.
void TListeSDM::TestApresEntame(TNoeud* C) {
  if (!Options.CoupuresApresEntame) return;
  // When the search starts inside a trick, the cards of that trick are fixed:
  // X may not be free to play his top card.
  if (Profondeur < PositionRacine) return;
  if (Atout == 0) {
    TestLeveesAdverses(C);
    return;
  }
  const int L = C->Joueur, P = Partenaire[L];
  const int d = C->CouleurCarte;
  const uint32_t o = Restantes[d][Pli - 1] & ~Mains[L][d];  // the card led and the three others' cards
  const int X = Detenteur(d, o);
  if (X != Suivant[L] && X != Precedent[L]) return;
  std::array<int8_t, 5> rangs{13, 13, 13, 13, 13};
  int q;
  if (Atout == 0) {
    // X's own top cards; or a low card of X to a suit where his partner Y
    // holds the top cards, and Y's top cards; or both, when Y has enough
    // other cards to play meanwhile (Y also plays to this trick).
    const int Y = Partenaire[X];
    // X wins this trick with his top card; the further cards of the suit
    // led are his only when they are above the leader's remaining cards too.
    const uint32_t depart = Restantes[d][Pli - 1];
    const int kdToutes = Maitresses(X, d, depart);
    const int kd = std::max(1, kdToutes);
    std::array<int, 5> kX{}, kY{};
    int rX = kd, rY = 0, cartesY = 0;
    bool passage = false;
    for (int s = 1; s <= 4; ++s) {
      cartesY += T_.NbCartes(Mains[Y][s]);
      if (s == d) continue;
      kX[s] = Maitresses(X, s, Restantes[s][Pli]);
      kY[s] = Maitresses(Y, s, Restantes[s][Pli]);
      rX += kX[s];
      rY += kY[s];
      if (kY[s] > 0 && Mains[X][s] != 0) passage = true;
    }
    const bool seul = passage && rY > 0 && (Mains[Y][d] != 0 || cartesY > rY);
    const bool ensemble = seul && cartesY - rY >= rX;
    const bool avecX = ensemble || !seul || rX >= 1 + rY;
    q = 0;
    if (avecX) {
      q += rX;
      rangs[d] = static_cast<int8_t>(kdToutes > 0 ? T_.NiemeCarte(kd, depart) : T_.PlusHaute(o));
      for (int s = 1; s <= 4; ++s)
        if (s != d && kX[s] > 0) rangs[s] = static_cast<int8_t>(T_.NiemeCarte(kX[s], Restantes[s][Pli]));
    } else {
      q += 1;  // the current trick
      rangs[d] = static_cast<int8_t>(T_.PlusHaute(o));
    }
    if (seul && (ensemble || !avecX)) {
      q += rY;
      for (int s = 1; s <= 4; ++s)
        if (s != d && kY[s] > 0) rangs[s] = static_cast<int8_t>(T_.NiemeCarte(kY[s], Restantes[s][Pli]));
    }
  } else {
    const int T = Atout;
    if (d != T && Mains[P][d] == 0 && Mains[P][T] != 0) return;
    q = 1;
    rangs[d] = static_cast<int8_t>(T_.PlusHaute(o));
    // X keeps the lead when his partner need not win the trick: he follows
    // suit, or holds a card that is neither of the suit led nor a trump.
    const int Y = Partenaire[X];
    bool libre = Mains[Y][d] != 0;
    for (int s = 1; s <= 4 && !libre; ++s) libre = s != d && s != T && Mains[Y][s] != 0;
    if (libre) {
      // Then X's top trumps are tricks too (on a trump lead, his top trump
      // wins this very trick).
      if (d == T) {
        const uint32_t depart = Restantes[T][Pli - 1];
        const int k = Maitresses(X, T, depart);
        if (k > 1) {
          q = k;
          rangs[T] = static_cast<int8_t>(T_.NiemeCarte(k, depart));
        }
      } else {
        const int k = Maitresses(X, T, Restantes[T][Pli]);
        if (k > 0) {
          q += k;
          rangs[T] = static_cast<int8_t>(T_.NiemeCarte(k, Restantes[T][Pli]));
        }
      }
    }
  }
  DecideCoupure(C, X, q, C->Pere->PlisFaits, Pli - 1, rangs);
}

}  // namespace tirvalde
