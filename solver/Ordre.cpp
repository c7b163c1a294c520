// Move ordering: every candidate of a list with two or more entries gets a
// weight and the list is sorted by decreasing weight (stable: equal weights
// keep the generation order, suits from spades down, high runs first).
// Where the card the weights would put first is known without them, it goes
// first and the others are weighed only if the search comes back to them.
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
    if (TueurEnTete(N, coups, n)) return;
    PoidsEntames(coups, n);
  } else {
    const int position = PositionPli == 0 ? 4 : PositionPli;
    if (MemoireEnTete(N, coups, n, position)) return;
    if (position == 4 && !(Options.TableTransposition && Profondeur < SeuilProfondeur) && QuatriemeEnTete(N, coups, n))
      return;
    PoidsSuites(coups, n, position);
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
  TrieCoups(coups, n);
}

// The weights of leads.
void TListeSDM::PoidsEntames(TCoup* coups, int n) {
  PrioritesEntame();
  TraitsEntame e;
  if (Atout != 0) TraitsAtoutEntame(e);
  for (int i = 0; i < n; ++i) {
    if (coups[i].Couleur != e.Couleur) TraitsCouleurEntame(coups[i].Couleur, e);
    coups[i].Poids += Atout == 0 ? PoidsEntameSansAtout(coups[i], e) : PoidsEntameAtout(coups[i], e);
  }
}

// Candidate i goes first, the others keep their order and are weighed when
// the search comes back to them (OrdonneReste).
bool TListeSDM::EnTete(TNoeud* N, TCoup* coups, int n, int i) {
  if (i > 0) {
    const TCoup x = coups[i];
    for (int k = i; k > 0; --k) coups[k] = coups[k - 1];
    coups[0] = x;
  }
  N->PoidsDifferes = n > 2;
  return true;
}

// The lead that cut off at this ply before goes first, and the others are
// weighed only if the search comes back to them.  What their weights read
// cannot change meanwhile: the search below this node writes the memories of
// later plies and tricks only.  In notrump that lead weighs more than any
// other anyway; in a trump contract a few leads may weigh more (a trump that
// draws the opponents', a card towards a ruff), but trying the earlier
// cut-off first moves the nodes by a tenth of a percent and spares weighing
// most lead lists.
bool TListeSDM::TueurEnTete(TNoeud* N, TCoup* coups, int n) {
  const int s = CoupTueurCouleur[Profondeur], r = CoupTueurRang[Profondeur];
  int i = 0;
  while (i < n && !(coups[i].Couleur == s && coups[i].RangHaut == r)) ++i;
  if (i == n) return false;
  return EnTete(N, coups, n, i);
}

void TListeSDM::PoidsSuites(TCoup* coups, int n, int position) {
  TraitsPli traits;
  // A discard in notrump reads nothing of the trick.
  if (Atout != 0 || coups[0].Couleur == CouleurEntamee[Pli]) TraitsDuPli(position, traits);
  for (int i = 0; i < n; ++i)
    coups[i].Poids += Atout == 0
                          ? PoidsSuiteSansAtout(coups[i], position, traits)
                          : PoidsSuiteAtout(coups[i], position, coups[i + 1].Couleur != coups[i].Couleur, traits);
}

// The second hand following suit, and in notrump the third, put first the card
// that cut off after the same cards before: its weight is above every other,
// and it cuts off most of the time, so the others are weighed only when the
// search comes back to them (OrdonneReste), which gives the order the
// weights would have given at once.  Their weights cannot have changed in
// the meantime: an entry written below this node is for fewer cards of the
// suit led, or for another suit, and cannot name one of these cards.
bool TListeSDM::MemoireEnTete(TNoeud* N, TCoup* coups, int n, int position) {
  if (position != 2 && position != 3) return false;
  const int d = CouleurEntamee[Pli];
  if (coups[0].Couleur != d) return false;  // discards
  if (Atout != 0) {
    // In a trump contract only the second hand has a memory, read while
    // third hand can follow or cannot ruff.
    const int troisieme = Suivant[Joueur];
    if (position != 2 || (Mains[troisieme][d] == 0 && Mains[troisieme][Atout] != 0)) return false;
  }
  const int premier = Profondeur - position + 1;
  const int rangEntame = ValeurCarte[premier] & 15;
  int rang;
  if (position == 2) {
    rang = MemoireSecond[Memoire2(d, rangEntame, Restantes[d][Pli])];
  } else {
    const int second = CouleurJouee[premier + 1] == d ? (ValeurCarte[premier + 1] & 15) : 14;
    const int v = MemoireTroisieme[Memoire3(rangEntame, second, Restantes[d][Pli])];
    rang = v == 0xFF ? -1 : v - (d - 1) * 13;
  }
  int i = 0;
  while (i < n && coups[i].RangHaut != rang) ++i;
  if (i == n) return false;
  return EnTete(N, coups, n, i);
}

// The fourth hand following suit, past the first tricks (where the table's
// look-ahead weighs every card): the card its weights put first is plain
// from the cards on the table — the cheapest card that beats the opponents,
// or the lowest card when partner wins the trick or nothing beats them —
// except where partner is out of the suit under one of this hand's cards or
// this hand holds the master card (unblocking weights): those lists are
// weighed at once.  The others are weighed when the search comes back to
// them.
bool TListeSDM::QuatriemeEnTete(TNoeud* N, TCoup* coups, int n) {
  const int d = CouleurEntamee[Pli];
  if (coups[0].Couleur != d) return false;  // discards and ruffs
  const int J = Joueur, P = Partenaire[J];
  const int premier = Profondeur - 3;
  auto jouee = [&](int k) {
    const int v = ValeurCarte[premier + k - 1];
    return v >= 16 ? 1u << (v & 15) : 0u;
  };
  const uint32_t jouee1 = jouee(1), jouee2 = jouee(2), jouee3 = jouee(3);
  int i = n - 1;  // the lowest card
  const bool coupe = Atout != 0 && d != Atout && (ValeurCarte[premier + 1] >= 32 || ValeurCarte[premier + 2] >= 32);
  if (!coupe) {
    const uint32_t h = Mains[J][d];
    if (jouee2 > jouee1 && jouee2 > jouee3) {
      if ((Mains[P][d] == 0 && h > jouee2) || h > (Restantes[d][Pli] & ~h)) return false;
    } else if (h > (jouee1 | jouee3)) {
      while (i > 0 && (1u << coups[i].RangHaut) < (jouee1 | jouee3)) --i;
    }
  }
  return EnTete(N, coups, n, i);
}

// The candidates after the first, weighed and sorted once the first has
// been searched (see TueurEnTete, MemoireEnTete and QuatriemeEnTete).
void TListeSDM::OrdonneReste(TNoeud* N) {
  N->PoidsDifferes = 0;
  TCoup* coups = N->Coups.data() + 1;
  int n = 0;
  while (coups[n].RangHaut >= 0) ++n;
  if (PositionPli == 1)
    PoidsEntames(coups, n);
  else
    PoidsSuites(coups, n, PositionPli == 0 ? 4 : PositionPli);
  TrieCoups(coups, n);
}

// Stable sort by decreasing weight: two or three candidates (most lists of a
// card following suit) by swapping neighbours, more by insertion.
void TListeSDM::TrieCoups(TCoup* coups, int n) {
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
    const size_t i = Memoire2(s, P->RangCarte, Restantes[s][Pli] | (1u << r));
    if (MemoireSecond[i] == 13) NoteEntreeMemoire(EntreesSecond, i);
    MemoireSecond[i] = static_cast<uint8_t>(r);
  } else if (PositionPli == 3 && Atout == 0) {
    const int l = CouleurEntamee[Pli];
    const uint32_t M = Restantes[l][Pli] | (s == l ? 1u << r : 0u);
    const int second = P->CouleurCarte == l ? P->RangCarte : 14;
    const size_t i = Memoire3(P->Pere->RangCarte, second, M);
    if (MemoireTroisieme[i] == 0xFF) NoteEntreeMemoire(EntreesTroisieme, i);
    MemoireTroisieme[i] = static_cast<uint8_t>((s - 1) * 13 + r);
  }
}

// The leads that cut off are forgotten at every call: with another player on
// lead at the root they mislead more than they help (measured).  The
// following hands' memories stay when `garderSuites`.
void TListeSDM::InitOrdre(bool garderSuites) {
  std::fill(HistoriqueEntame.begin(), HistoriqueEntame.end(), 0);
  if (garderSuites) return;
  if (MemoiresDebordees) {
    std::fill(MemoireSecond.begin(), MemoireSecond.end(), 13);
    EntreesSecond.clear();
    if (Atout == 0) {
      std::fill(MemoireTroisieme.begin(), MemoireTroisieme.end(), 0xFF);
      EntreesTroisieme.clear();
      MemoiresDebordees = false;
    }
    return;
  }
  for (uint32_t i : EntreesSecond) MemoireSecond[i] = 13;
  EntreesSecond.clear();
  if (Atout == 0) {
    for (uint32_t i : EntreesTroisieme) MemoireTroisieme[i] = 0xFF;
    EntreesTroisieme.clear();
  }
}

// Notes entry i of a memory as written since the memory was last emptied.
void TListeSDM::NoteEntreeMemoire(std::vector<uint32_t>& entrees, size_t i) {
  if (entrees.size() < EntreesMemoiresMax)
    entrees.push_back(static_cast<uint32_t>(i));
  else
    MemoiresDebordees = true;
}

}  // namespace tirvalde
