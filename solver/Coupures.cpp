// Quick-trick cut-offs.  A node is settled without being searched when a
// count of tricks that one side takes for sure, whatever the defence, alone
// decides whether Entameur's side reaches Cible.  Every count is a true
// lower bound: the settled node is stored and reused, so one count too high
// would spread wrong results.  The ranks whose owners the count relied on
// become the node's winning ranks.  The counts themselves are in
// LeveesSures.cpp (notrump) and CoupuresAtout.cpp (trump contracts).
#include <algorithm>
#include <array>
#include <cassert>

#include "solver/SolveurDM.h"

namespace tirvalde {

// Settles N when `q` sure tricks for `camp`'s side decide the target;
// `rangsDecisifs` are the ranks the count relied on.  `faitsEntameur` is what
// Entameur's side has won in the `joues` tricks completed before the count
// starts.
void TListeSDM::DecideCoupure(TNoeud* N, int camp, int q, const std::array<int, 5>& rangsDecisifs, int faitsEntameur,
                              int joues) {
  assert(camp >= 1 && camp <= 4 && joues >= 0 && joues < NbPlis);
  q = std::min(q, NbPlis - joues);
  if (q <= 0 || q < Besoin(camp, faitsEntameur, joues)) return;
  N->Resultat = DuCampEntameur(camp) ? 1 : 0;
  N->Tranche = 1;
  for (int s = 1; s <= 4; ++s)
    N->RangsGagnants[s] = static_cast<int8_t>(std::min<int>(N->RangsGagnants[s], rangsDecisifs[s]));
}

// At a trick start.
void TListeSDM::TestLeveesSuresEntame(TNoeud* N) {
  if (!Options.AnalyseCouleur) return;
  if (Atout == 0)
    TestLeveesSuresSansAtout(N);
  else
    TestLeveesSuresAtout(N);
}

// Right after a lead (C is the node of the card led).
void TListeSDM::TestApresEntame(TNoeud* C) {
  if (!Options.CoupuresApresEntame) return;
  // When the search starts inside a trick, the cards of that trick are fixed:
  // the defenders may not be free to play the cards a count relies on.
  if (Profondeur < PositionRacine) return;
  if (Atout == 0)
    TestLeveesAdverses(C);
  else
    TestLeveesAdversesAtout(C);
}

}  // namespace tirvalde
