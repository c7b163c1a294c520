// Quick-trick cut-offs of trump contracts.
//
// The single-suit counts hold in a trump contract only while nobody can
// ruff: a side suit is counted for at most as many rounds as each opponent
// still holding trumps can follow (the caps), and trumps are drawn first.
// Extra trump length counts once the opponents have no trump left.  Every
// count is a lower bound on the tricks of the counted side; a position that
// fits none of the sure patterns below is left to the search.
#include <algorithm>

#include "solver/SolveurDM.h"

namespace tirvalde {

// Caps of the side suits for L's side after t rounds of trumps: an opponent
// who may still hold a trump then follows in suit s only as long as his
// holding lasts.  `c` bounds every cap.
void TListeSDM::PrepareCouleursAtout(int L, int t, int c) {
  const int T = Atout, N = Suivant[L], R = Precedent[L];
  const int lN = T_.NbCartes(Mains[N][T]), lR = T_.NbCartes(Mains[R][T]);
  for (int s = 1; s <= 4; ++s) {
    if (s == T) continue;
    const int a = lN - t < 1 ? 7 : T_.NbCartes(Mains[N][s]);
    const int d = lR - t < 1 ? 7 : T_.NbCartes(Mains[R][s]);
    PlafondCouleur[s] = std::clamp(std::min({a, d, c}), 0, 7);
  }
  PlafondCouleur[T] = 7;
}

// At a trick start: L's side draws its top trumps, cashes its side suits
// while the opponents must follow, and makes its remaining trumps when the
// opponents have none left.
void TListeSDM::TestLeveesSuresAtout(TNoeud* Nd) {
  const int T = Atout, L = Nd->MainSuivante, P = Partenaire[L], N = Suivant[L], R = Precedent[L];
  const int left = NbPlis - Pli;
  const int lL = T_.NbCartes(Mains[L][T]), lP = T_.NbCartes(Mains[P][T]);
  const int lN = T_.NbCartes(Mains[N][T]), lR = T_.NbCartes(Mains[R][T]);
  const int longue = std::max(lL, lP);
  int t = 0, rangAtout = 13;
  MainDepart = 1;
  if (lL > 0) {
    const TCompteCouleur a = AnalyseCouleur(L, T, 7);
    if (a.Levees > 0) {
      t = a.Levees;
      rangAtout = a.Rang;
      MainDepart = a.Fin;  // 0: the run of trumps may end in either hand
    }
  }
  // The side's long trump hand keeps its trumps for the end: it has only
  // left - longue other cards to play to the side suits.
  const int c = left - longue;
  PrepareCouleursAtout(L, t, c);
  const int x = std::max(lN, lR) - t > 0 ? 0 : std::max(0, longue - t);
  for (int s = 1; s <= 4; ++s) CouleurExclue[s] = s == T ? 1 : 0;
  const int n = std::min(LeveesSures(L), std::max(c, 0));
  RangsDecisifs[T] = t > 0 ? rangAtout : 13;
  const int q = t + n + x;
  if (q == 0) return;
  std::array<int8_t, 5> rangs{};
  for (int s = 1; s <= 4; ++s) rangs[s] = static_cast<int8_t>(RangsDecisifs[s]);
  DecideCoupure(Nd, L, q, Nd->PlisFaits, Pli, rangs);
}

// Right after a lead (C is the node of the card led): the sure tricks of the
// side of the second hand N, the current trick included.
void TListeSDM::TestLeveesAdversesAtout(TNoeud* C) {
  const int T = Atout, L = C->Joueur, P = Partenaire[L], N = Suivant[L], R = Precedent[L];
  const int X = C->CouleurCarte;
  const int left = NbPlis - Pli + 1;
  const uint32_t o = Restantes[X][Pli - 1] & ~Mains[L][X];  // the card led and the three others' cards
  const int w = Detenteur(X, o);
  const bool defense = w == N || w == R;
  auto coupe = [&](int x) { return Mains[x][X] == 0 && Mains[x][T] != 0; };
  const int lL = T_.NbCartes(Mains[L][T]), lP = T_.NbCartes(Mains[P][T]);
  const int lN = T_.NbCartes(Mains[N][T]), lR = T_.NbCartes(Mains[R][T]);
  RangsDecisifs.fill(13);
  int q = 0;

  // The suit led counted with the card on the table; then the other suits
  // from the hand the run ends in.  `t` trump rounds are played first when
  // trumps were led; `eL` is 1 when L's count of trumps includes the card led.
  auto suiteAdverse = [&](int cap, int t, int eL, int& q) -> bool {
    CarteFixee = C->RangCarte;
    PlafondCouleur[X] = cap;
    const uint32_t cle = CleMemo(Restantes[X][Pli], CarteFixee, X, L, cap);
    int t0, r0, b0;
    if (const TMemoCouleur* m = TrouveMemo(cle)) {
      t0 = m->Levees, r0 = m->Rang, b0 = m->Fin;
    } else {
      for (int x = 1; x <= 4; ++x) MainsDepartAnalyse[x] = Mains[x][X];
      CouleurAnalyse = X;
      MeneurAnalyse = N;
      const TCompteCouleur a = ResoutCouleur(cap);
      t0 = a.Levees, r0 = a.Rang, b0 = a.Fin;
      if (TMemoCouleur* nouveau = InsereMemo(cle)) {
        nouveau->Levees = static_cast<uint8_t>(t0);
        nouveau->Rang = static_cast<uint8_t>(r0);
        nouveau->Fin = static_cast<uint8_t>(b0);
      }
    }
    CarteFixee = -1;
    if (t0 == 0) return false;
    if (X == T) t = t0;
    // Side suits while L and P must follow.
    for (int s = 1; s <= 4; ++s) {
      CouleurExclue[s] = (s == X || s == T) ? 1 : 0;
      if (CouleurExclue[s]) continue;
      const int a = lL - t + eL < 1 ? 7 : T_.NbCartes(Mains[L][s]);
      const int d = lP - t < 1 ? 7 : T_.NbCartes(Mains[P][s]);
      PlafondCouleur[s] = std::min(a, d);
    }
    MainDepart = b0;
    int x = 0;
    int n = LeveesSures(N);
    if (X == T && lL - t + 1 <= 0 && lP - t <= 0) {
      // L and P have no trump left after these rounds: the defenders' long
      // trump hand makes the rest of its trumps, and keeps them meanwhile.
      const int longue = std::max(lN, lR);
      x = std::max(0, longue - t);
      if (x > 0) n = std::min(n, std::max(0, left - longue));
    }
    q = t0 + n + x;
    RangsDecisifs[X] = std::min(RangsDecisifs[X], r0);
    return true;
  };

  if (X == T) {
    // Trumps led and a defender holds the highest trump to come.
    if (!defense || !suiteAdverse(7, 0, 1, q)) return;
  } else if (defense) {
    // A side suit led and a defender holds its highest card.
    if (coupe(P)) return;  // P can ruff: left to the search
    const int a = lL == 0 ? 7 : T_.NbCartes(Mains[L][X]) + 1;
    const int d = lP == 0 ? 7 : T_.NbCartes(Mains[P][X]);
    const int m = left - std::max(lN, lR);
    const int cap = std::clamp(std::min({a, d, m}), 0, 7);
    if (!suiteAdverse(cap, 0, 0, q)) return;
  } else if (coupe(N) && !coupe(P)) {
    // N ruffs the trick, which P cannot overruff.
    if (lL == 0 && lP == 0 && T_.NbCartes(Mains[N][X]) == 0 && left <= lR && left <= lN) {
      q = left;  // N and R hold nothing but trumps, L and P none
    } else {
      for (int s = 1; s <= 4; ++s) {
        CouleurExclue[s] = (s == X || s == T) ? 1 : 0;
        PlafondCouleur[s] = 7;
        if (CouleurExclue[s]) continue;
        PlafondCouleur[s] = std::min(lL == 0 ? 7 : T_.NbCartes(Mains[L][s]), lP == 0 ? 7 : T_.NbCartes(Mains[P][s]));
      }
      MainDepart = 1;
      q = 1 + LeveesSures(N);
    }
  } else if (coupe(R) && !coupe(P)) {
    // R, last to play, ruffs the trick.
    for (int s = 1; s <= 4; ++s) {
      CouleurExclue[s] = (s == X || s == T) ? 1 : 0;
      PlafondCouleur[s] = 7;
      if (CouleurExclue[s]) continue;
      PlafondCouleur[s] = std::min(lL == 0 ? 7 : T_.NbCartes(Mains[L][s]), lP == 0 ? 7 : T_.NbCartes(Mains[P][s]));
    }
    MainDepart = 2;
    q = 1 + LeveesSures(N);
  } else if (!coupe(N) && !coupe(R) && lL == 0 && lP == 0) {
    // L's side wins this trick, but holds no trump: every trump of the
    // defenders' long trump hand is a trick later.
    q = std::max(lN, lR);
    RangsDecisifs.fill(13);
  } else {
    return;
  }
  if (q <= 0) return;
  std::array<int8_t, 5> rangs{};
  for (int s = 1; s <= 4; ++s) rangs[s] = static_cast<int8_t>(RangsDecisifs[s]);
  DecideCoupure(C, N, std::min(q, left), C->Pere->PlisFaits, Pli - 1, rangs);
}

}  // namespace tirvalde
