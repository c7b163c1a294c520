// Move ordering: every candidate of a list with two or more entries gets a
// weight and the list is sorted by decreasing weight (stable: equal weights
// keep the generation order, suits from spades down, high runs first).
// Weights only decide which card is tried first; every card is still tried
// unless an earlier one settles the node, so the trick counts never depend
// on them.
//
// What the weights encode: at a lead, the card that refuted this position
// before (killer moves, the best card kept by the transposition table), the
// lead history, suits where the opponents are short but not void, cashing
// winners and leading towards partner's honours; when following, winning as
// cheaply as possible when the trick is not already ours, playing low
// otherwise, ruffing cheaply, and discarding from long suits without winners.
#include <algorithm>
#include <bit>
#include <cstring>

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
      r = -40;
    const int nG = T_.NbCartes(Mains[G][s]), nD = T_.NbCartes(Mains[D][s]);
    const int g = nG ? 4 * nG : cartesRestantes + 4;
    const int e = nD ? 4 * nD : cartesRestantes + 4;
    const int v = (Atout == 0 && Mains[P][s] == 0) ? 15 : 0;
    PrioriteEntame[s] = r - 2 * (g + e + v);
  }
}

int TListeSDM::PoidsEntame(const TCoup& m) const {
  const int J = Joueur, G = Suivant[J], P = Partenaire[J], D = Precedent[J];
  const int d = m.Couleur, c = m.RangHaut;
  if (CoupTueurCouleur[Profondeur] == d && CoupTueurRang[Profondeur] == c)
    return 200 + (HistoriqueEntame[Historique(J, d, c)] == Cle ? 80 : 0);
  const uint32_t R = Restantes[d][Pli];
  const int k1 = T_.PlusHaute(R), k2 = T_.NiemeCarte(2, R);
  const int P0 = PrioriteEntame[d] * 4;
  const uint32_t M = Mains[J][d], Pm = Mains[P][d], Gm = Mains[G][d], Dm = Mains[D][d];
  const int nP = T_.NbCartes(Pm), nM = T_.NbCartes(M);
  auto tient = [](uint32_t h, int k) { return k < 13 && (h & (1u << k)); };
  int w;
  if (tient(M, k1)) {
    // Cash a winner, the top card first when partner cannot overtake.
    if (c == k1)
      w = tient(Pm, k2) && nP > 1 ? P0 + 30 - c : P0 + 50 - c;
    else
      w = ((Gm | Dm) >> c) == 0 ? P0 + 50 - c : P0 - c;
  } else if (Pm > (Gm | Dm)) {
    // Partner holds the top card: lead low towards it.
    w = nM >= 2 && tient(M, k2) ? P0 + 50 - c : P0 + 20 - c;
  } else {
    // The opponents hold the top card: lead from a sequence, or low.
    w = m.Sequence == 1 ? P0 + 30 + 2 * nM - c : P0 - c;
    if (Gm > (Pm | Dm | M) && (Gm & ((1u << c) - 1)) == 0) w -= 20;
  }
  if (Atout != 0 && d == Atout) {
    // Drawing trumps pays when the opponents still hold some.
    if ((Mains[G][Atout] | Mains[D][Atout]) != 0 && tient(M, k1)) w += 25;
  }
  if (HistoriqueEntame[Historique(J, d, c)] == Cle) w += 80;
  return w;
}

// Weight of a card that does not lead: the cards already in the trick are
// plies Profondeur - position + 1 .. Profondeur - 1.
int TListeSDM::PoidsSuite(const TCoup& m, int position) const {
  const int J = Joueur, d = m.Couleur, c = m.RangHaut;
  const int premier = Profondeur - position + 1;
  const int entame = CouleurEntamee[Pli];
  int meilleur = -1, plyMeilleur = premier;
  for (int k = premier; k < Profondeur; ++k)
    if (ValeurCarte[k] > meilleur) meilleur = ValeurCarte[k], plyMeilleur = k;
  const bool partenaireGagne = (Profondeur - plyMeilleur) == 2;
  const int valeur = d == Atout ? c + 32 : d == entame ? c + 16 : c;
  // The best card the players still to come can put on the trick.
  int menace = -1;
  bool menaceAdverse = false;
  int q = J;
  for (int k = position; k < 4; ++k) {
    q = Suivant[q];
    int v = -1;
    if (Mains[q][entame])
      v = T_.PlusHaute(Mains[q][entame]) + (entame == Atout ? 32 : 16);
    else if (Atout != 0 && Mains[q][Atout])
      v = T_.PlusHaute(Mains[q][Atout]) + 32;
    if (v > menace) menace = v, menaceAdverse = (q & 1) != (J & 1);
  }
  const bool tueur = CoupTueurCouleur[Profondeur] == d && CoupTueurRang[Profondeur] == c;
  int w;
  if (d == entame && d != Atout && position == 2 && MemoireSecond[Memoire2(d, ValeurCarte[premier] & 15, Restantes[d][Pli])] == c)
    return 200;
  if (d != entame && d != Atout) {
    // A discard: from a long suit, its lowest run first, never a winner.
    const uint32_t h = Mains[J][d];
    const int L = 64 * T_.NbCartes(h);
    const bool maitre = Detenteur(d, Restantes[d][Pli]) == J;
    if (m.RangBas == T_.PlusBasse(h))
      w = (maitre ? 300 : 500) - c + L;
    else
      w = -200 - c;
    // With a trump in hand, ruffing comes first unless partner holds the trick.
    if (Atout != 0 && Mains[J][Atout] != 0 && !(partenaireGagne && !(menaceAdverse && menace > meilleur)))
      w -= 1400;
    return w + (tueur ? 100 : 0);
  }
  if (valeur > meilleur) {
    // This card would win the trick so far.
    if (partenaireGagne && !(menaceAdverse && menace > meilleur))
      w = -c - (d == Atout && entame != Atout ? 100 : 0);  // partner's card holds: no need to overtake
    else if (!(menaceAdverse && menace > valeur))
      w = 150 - c;  // wins whatever comes after: the cheapest such card first
    else
      w = (position == 2 ? -c : 40 + c) - (d == Atout && entame != Atout ? 50 : 0);
  } else {
    w = -c;
  }
  return w + (tueur ? 100 : 0);
}

void TListeSDM::OrdonneCoups(TNoeud* N, int n) {
  TCoup* coups = N->Coups.data();
  if (PositionPli == 1) {
    PrioritesEntame();
    for (int i = 0; i < n; ++i)
      coups[i].Poids += Atout == 0 ? PoidsEntameSansAtout(coups[i])
                                   : PoidsEntameAtout(coups[i], coups[i + 1].Couleur != coups[i].Couleur);
  } else {
    const int position = PositionPli == 0 ? 4 : PositionPli;
    for (int i = 0; i < n; ++i)
      coups[i].Poids += Atout == 0 ? PoidsSuiteSansAtout(coups[i], position)
                                   : PoidsSuiteAtout(coups[i], position, coups[i + 1].Couleur != coups[i].Couleur);
    if (position == 4 && Options.TableTransposition && Profondeur < ProfondeurMax) {
      // A last card of the trick after which stored bounds already settle the
      // position in this player's favour ends the node at once: try it first.
      const int camp = DuCampEntameur(Joueur) ? 1 : 0;
      for (int i = 0; i < n; ++i)
        { const int r = ResultatTTCoup(coups[i]); if (r == camp) coups[i].Poids += 1000; else if (r >= 0) coups[i].Poids -= 1000; }
    }
  }
  // Stable insertion sort by decreasing weight.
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
// m of the trick, or -1 when they settle nothing.
int TListeSDM::ResultatTTCoup(const TCoup& m) {
  const int d = m.Couleur, c = m.RangHaut, entame = CouleurEntamee[Pli];
  const int valeur = d == Atout ? c + 32 : d == entame ? c + 16 : c;
  int meilleur = valeur, plyMeilleur = Profondeur;
  for (int k = Profondeur - 3; k < Profondeur; ++k)
    if (ValeurCarte[k] > meilleur) meilleur = ValeurCarte[k], plyMeilleur = k;
  const int gagnant = plyMeilleur == Profondeur ? Joueur
                    : plyMeilleur == Profondeur - 1 ? Precedent[Joueur]
                    : plyMeilleur == Profondeur - 2 ? Partenaire[Joueur]
                                                    : Suivant[Joueur];
  const uint32_t plis = DuCampEntameur(gagnant) ? PlisCamp | (1u << (Pli - 1)) : PlisCamp & ~(1u << (Pli - 1));
  const int faits = std::popcount(plis & T_.MasquePlis(Pli));
  if (faits >= Cible || faits + (NbPlis - Pli) < Cible) return faits >= Cible ? 1 : 0;
  const uint64_t cle = Cle - (uint64_t{1} << (4 * ((Joueur - 1) * 4 + (d - 1))));
  Restantes[d][Pli] ^= 1u << c;
  const TBornesTT* B = TrouveBornes(gagnant, faits, cle, Restantes, Pli);
  Restantes[d][Pli] ^= 1u << c;
  if (!B) return -1;
  return B->Min + faits >= Cible ? 1 : 0;
}

// C's card reached its side's goal: remember it for ordering.
void TListeSDM::MemoriseCoupure(const TNoeud* C, const TNoeud* P) {
  if (!Options.OrdreCoups) return;
  const int s = C->CouleurCarte, r = C->RangCarte;
  if (PositionPli == 1) {
    HistoriqueEntame[Historique(C->Joueur, s, r)] = Cle + (uint64_t{1} << (4 * ((C->Joueur - 1) * 4 + (s - 1))));
  } else if (PositionPli == 2 && s == CouleurEntamee[Pli]) {
    MemoireSecond[Memoire2(s, P->RangCarte, Restantes[s][Pli] | (1u << r))] = static_cast<uint8_t>(r);
  }
}

void TListeSDM::InitOrdre() {
  std::fill(HistoriqueEntame.begin(), HistoriqueEntame.end(), 0);
  std::fill(MemoireSecond.begin(), MemoireSecond.end(), 13);
}

}  // namespace tirvalde
