// Move list of a node: one candidate per run of equivalent cards of the
// player to move.  Cards of one hand and suit that are adjacent once the
// cards no longer out at the start of the trick are taken away give the same
// result, so only the highest card of each run is searched.  The list holds,
// for every legal card, the run that holds it; weights only change the order.
#include <bit>
#include <cassert>

#include "solver/SolveurDM.h"

namespace tirvalde {

// Adds the runs of holding h of suit s, from the top down; `reference` is the
// set of cards of s still out at the start of the trick.  Returns the new
// number of entries.  Only leads are told whether a run holds more than its
// top card: no other weight reads it.
template <bool Entame>
inline int TListeSDM::AjouteSuites(TCoup* coups, int n, int s, uint32_t h, uint32_t reference) const {
  if (h == 0) return n;
  const uint32_t autres = reference & ~h;
  // At a lead the run is worth more when its second card ranks above the
  // fourth-highest card out (ordering only).
  const int quatrieme = Entame ? T_.NiemeCarte(4, reference) : 13;
  for (uint32_t reste = h; reste;) {
    const int c = PlusHaute(reste);
    // The run of c: the cards of h below it down to the highest card of
    // another hand under c.
    const uint32_t dessous = autres & ((1u << c) - 1);
    const uint32_t plancher = dessous ? uint32_t{2} << PlusHaute(dessous) : 1;
    const uint32_t suite = reste & ~(plancher - 1);
    reste &= plancher - 1;
    TCoup& m = coups[n++];
    m.Couleur = s;
    m.RangHaut = c;
    m.RangBas = std::countr_zero(suite);
    m.Sequence = -1;
    m.Poids = 0;
    m.EntreeTT.Min = MinAucun;
    if constexpr (Entame) {
      const uint32_t autresCartes = suite & ~(1u << c);
      if (autresCartes && PlusHaute(autresCartes) > quatrieme) m.Sequence = 1;
    }
  }
  return n;
}

void TListeSDM::ListeCoups(TNoeud* N) {
  TCoup* coups = N->Coups.data();
  int n = 0;
  const int J = Joueur;
  if (Profondeur < PositionRacine) {
    // A card already played to the trick when the search started.
    TCoup& m = coups[n++];
    m.Couleur = DonneCourante.CouleursJouees[Profondeur - 1];
    m.RangHaut = m.RangBas = DonneCourante.RangsJoues[Profondeur - 1];
    m.Sequence = -1;
    m.Poids = 0;
    m.EntreeTT.Min = MinAucun;
  } else if (PositionPli == 1) {
    for (int s = 4; s >= 1; --s) n = AjouteSuites<true>(coups, n, s, Mains[J][s], Restantes[s][Pli - 1]);
  } else {
    const int d = CouleurEntamee[Pli];
    if (Mains[J][d] == 0) {
      // Every run of every suit may be discarded: keeping a high card or
      // throwing it (to unblock a suit, or to avoid being thrown in) can both
      // be right, so no discard is left out.
      for (int s = 4; s >= 1; --s) n = AjouteSuites<false>(coups, n, s, Mains[J][s], Restantes[s][Pli - 1]);
    } else {
      n = AjouteSuites<false>(coups, n, d, Mains[J][d], Restantes[d][Pli - 1]);
    }
  }
  assert(n >= 1 && n <= 13);
  coups[n].Couleur = 0;
  coups[n].RangHaut = -1;
  coups[n].RangBas = 0;
  if (n > 1 && Options.OrdreCoups) OrdonneCoups(N, n);
}

}  // namespace tirvalde
