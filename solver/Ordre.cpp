// Move ordering: every candidate of a list with two or more entries gets a
// weight and the list is sorted by decreasing weight (stable: equal weights
// keep the generation order, suits from spades down, high runs first).
// Weights only decide which card is tried first; every card is still tried
// unless an earlier one settles the node, so the trick counts never depend
// on them.  The weights themselves are in PoidsSansAtout.cpp and
// PoidsAtout.cpp; here are the lead priorities, the sort, the memories of
// earlier cut-offs, and the look-ahead into the transposition table for the
// last card of a trick.
#include <algorithm>

#include "solver/SolveurDM.h"
#include "solver/TableTransposition.h"

namespace tirvalde {

// Lead priority of each suit for the player on lead: suits where both
// opponents still follow and are short come first; a suit where an opponent
// ruffs, or where both are void, comes last.
void TListeSDM::PrioritesEntame() {
  const int J = Joueur, G = Suivant[J], P = Partenaire[J], D = Precedent[J];
  const int cartesRestantes = NbCartesJeu - 3 - Profondeur;
  for (int s = 1; s <= 4; ++s) {
    int r = 0;
    if (Atout != 0 && s != Atout &&
        ((Mains[G][s] == 0 && Mains[G][Atout] != 0) || (Mains[D][s] == 0 && Mains[D][Atout] != 0)))
      r = -10;
    const int nG = T_.NbCartes(Mains[G][s]), nD = T_.NbCartes(Mains[D][s]);
    const int g = nG ? 4 * nG : cartesRestantes + 4;
    const int e = nD ? 4 * nD : cartesRestantes + 4;
    const int v = (Atout == 0 && Mains[P][s] == 0) ? 15 : 0;
    PrioriteEntame[s] = r - 2 * (g + e + v);
  }
  if (Atout == 0) return;
  // A side suit where an opponent with trumps is short is a poor lead while
  // nobody has played it yet; trumps are then worth leading early.
  bool courte = false;
  for (int x = 1; x <= 4; ++x) {
    if (x == Atout) continue;
    if ((T_.NbCartes(Mains[G][x]) < 2 && Mains[G][Atout]) || (T_.NbCartes(Mains[D][x]) < 2 && Mains[D][Atout])) {
      courte = true;
      if (Restantes[x][Pli] == 0x1FFF) PrioriteEntame[x] -= 25;
    }
  }
  if (courte && Profondeur < 2) PrioriteEntame[Atout] += 20;
}

void TListeSDM::OrdonneCoups(TNoeud* N, int n) {
  TCoup* coups = N->Coups.data();
  if (PositionPli == 1) {
    PrioritesEntame();
    TraitsEntame e;
    if (Atout != 0) TraitsAtoutEntame(e);
    for (int i = 0; i < n; ++i) {
      if (coups[i].Couleur != e.Couleur) TraitsCouleurEntame(coups[i].Couleur, e);
      coups[i].Poids += Atout == 0 ? PoidsEntameSansAtout(coups[i], e) : PoidsEntameAtout(coups[i], e);
    }
  } else {
    const int position = PositionPli == 0 ? 4 : PositionPli;
    TraitsPli traits;
    TraitsDuPli(position, traits);
    for (int i = 0; i < n; ++i)
      coups[i].Poids += Atout == 0
                            ? PoidsSuiteSansAtout(coups[i], position, traits)
                            : PoidsSuiteAtout(coups[i], position, coups[i + 1].Couleur != coups[i].Couleur, traits);
    if (position == 4 && Options.TableTransposition && Profondeur < SeuilProfondeur) {
      // In the first tricks, a last card of the trick after which stored
      // bounds already settle the position in this player's favour ends the
      // node at once: try it first, and one they settle against him last.
      // Later in the deal the look-ahead costs more time than it saves.
      const int camp = DuCampEntameur(Joueur) ? 1 : 0;
      for (int i = 0; i < n; ++i) {
        const int r = ResultatTTCoup(coups[i]);
        if (r == camp)
          coups[i].Poids += 1000;
        else if (r >= 0)
          coups[i].Poids -= 1000;
      }
    }
  }
  // Stable sort by decreasing weight: two or three candidates (most lists
  // of a card following suit) by swapping neighbours, more by insertion.
  auto ordonnePaire = [](TCoup& a, TCoup& b) {
    if (a.Poids < b.Poids) std::swap(a, b);
  };
  if (n == 2) {
    ordonnePaire(coups[0], coups[1]);
    return;
  }
  if (n == 3) {
    ordonnePaire(coups[0], coups[1]);
    ordonnePaire(coups[1], coups[2]);
    ordonnePaire(coups[0], coups[1]);
    return;
  }
  for (int i = 1; i < n; ++i) {
    const TCoup x = coups[i];
    int j = i;
    while (j > 0 && coups[j - 1].Poids < x.Poids) {
      coups[j] = coups[j - 1];
      --j;
    }
    coups[j] = x;
  }
}

// Result (0 or 1) that stored bounds give to the position after the last card
// m of the trick, or -1 when they settle nothing.  A copy of the bounds found
// is kept in m: it still settles the position when m is played (the target
// is the same), which spares a second walk of the table.  A copy, since the
// table may move its records before then.
int TListeSDM::ResultatTTCoup(TCoup& m) {
  const int d = m.Couleur, c = m.RangHaut, entame = CouleurEntamee[Pli];
  const int valeur = d == Atout ? c + 32 : d == entame ? c + 16 : c;
  int meilleur = valeur, plyMeilleur = Profondeur;
  for (int k = Profondeur - 3; k < Profondeur; ++k)
    if (ValeurCarte[k] > meilleur) meilleur = ValeurCarte[k], plyMeilleur = k;
  const int gagnant = plyMeilleur == Profondeur       ? Joueur
                      : plyMeilleur == Profondeur - 1 ? Precedent[Joueur]
                      : plyMeilleur == Profondeur - 2 ? Partenaire[Joueur]
                                                      : Suivant[Joueur];
  const uint32_t plis = DuCampEntameur(gagnant) ? PlisCamp | (1u << (Pli - 1)) : PlisCamp & ~(1u << (Pli - 1));
  const int faits = T_.NbCartes(plis & T_.MasquePlis(Pli));
  if (faits >= Cible || faits + (NbPlis - Pli) < Cible) return faits >= Cible ? 1 : 0;
  const uint64_t cle = Cle - (uint64_t{1} << (4 * ((Joueur - 1) * 4 + (d - 1))));
  // The position after m: its card no longer out.
  const TCibleTT ct = CibleTT(faits, Pli);
  const TBornesTT* B = Table.Trouve({cle, gagnant, Pli}, ct.Faits, ct.Cible, [&](int s) {
    return Motif(s, s == d ? Restantes[s][Pli] ^ (1u << c) : Restantes[s][Pli]);
  });
  if (!B) {
    m.EntreeTT.Min = MinAucun;
    return -1;
  }
  m.EntreeTT = *B;
  return ResultatBornes(B, faits, Pli);
}

// C's card reached its side's goal: remember it for ordering.
void TListeSDM::MemoriseCoupure(const TNoeud* C, const TNoeud* P) {
  if (!Options.OrdreCoups) return;
  const int s = C->CouleurCarte, r = C->RangCarte;
  if (PositionPli == 1) {
    HistoriqueEntame[Historique(C->Joueur, s, r)] = Cle + (uint64_t{1} << (4 * ((C->Joueur - 1) * 4 + (s - 1))));
  } else if (PositionPli == 2 && s == CouleurEntamee[Pli]) {
    MemoireSecond[Memoire2(s, P->RangCarte, Restantes[s][Pli] | (1u << r))] = static_cast<uint8_t>(r);
  } else if (PositionPli == 3 && Atout == 0) {
    const int l = CouleurEntamee[Pli];
    const uint32_t M = Restantes[l][Pli] | (s == l ? 1u << r : 0u);
    const int second = P->CouleurCarte == l ? P->RangCarte : 14;
    MemoireTroisieme[Memoire3(P->Pere->RangCarte, second, M)] = static_cast<uint8_t>((s - 1) * 13 + r);
  }
}

// The leads that cut off are forgotten at every call: with another player on
// lead at the root they mislead more than they help (measured).  The
// following hands' memories stay when `garderSuites`.
void TListeSDM::InitOrdre(bool garderSuites) {
  std::fill(HistoriqueEntame.begin(), HistoriqueEntame.end(), 0);
  if (garderSuites) return;
  std::fill(MemoireSecond.begin(), MemoireSecond.end(), 13);
  if (Atout == 0) std::fill(MemoireTroisieme.begin(), MemoireTroisieme.end(), 0xFF);
}

}  // namespace tirvalde
