// Ordering weights in a trump contract: what is particular to trumps, ruffing
// and overruffing, discarding while holding trumps, leads into a ruff and
// leads of trumps.  When a player follows suit and nobody has ruffed, the
// notrump rules of the other hands apply.
#include <algorithm>

#include "solver/RangsCartes.h"
#include "solver/SolveurDM.h"

namespace tirvalde {

int TListeSDM::PoidsEntameAtout(const TCoup& m, const TraitsEntame& e) const {
  const int J = Joueur, G = Suivant[J], D = Precedent[J];
  const int d = m.Couleur, c = m.RangHaut, T = Atout;
  const uint32_t R = e.R;
  const uint32_t M = e.M, Pm = e.Pm, Gm = e.Gm, Dm = e.Dm;
  const uint32_t MT = e.MT, PT = e.PT, GT = e.GT, DT = e.DT;
  const int nM = e.nM, nP = e.nP, nG = e.nG, nD = e.nD;
  const int nMT = e.nMT, nPT = e.nPT, nGT = e.nGT, nDT = e.nDT;
  const int k1 = e.k1, k2 = e.k2, k3 = e.k3, k4 = e.k4, k5 = e.k5;
  const int P0 = PrioriteEntame[d];
  const int maxPM = std::max(nP, nM);
  const bool atout = d == T;
  const bool gCoupe = e.gCoupe, dCoupe = e.dCoupe, pCoupe = e.pCoupe;
  const bool adverseCoupe = gCoupe || dCoupe;
  const int q = m.Sequence;
  int w;
  if (CoupTueurCouleur[Profondeur] == d && CoupTueurRang[Profondeur] == c) {
    w = 200;
  } else if (!Tient(M, k1) && EntameDangereuse(c, e)) {
    w = P0 - c;
  } else if (Tient(M, k1)) {
    if (atout) {
      if (c == k1) {
        if (Tient(Pm, k2) && nP >= 2)
          w = P0 + 150 - c;
        else if (Tient(Dm, k2) && Tient(M, k3) && nD >= 2 && nP >= 2)
          w = P0 + 100 - c;
        else
          w = P0 + 115;
      } else {
        w = Tient(Pm, k2) ? P0 + 150 - c : P0 + 90 - c;
      }
    } else if (adverseCoupe && pCoupe) {
      if (gCoupe && dCoupe)
        w = PT > (GT | DT) ? P0 + 140 - c : PT > GT ? P0 - c : P0 + 100 - c;
      else if (gCoupe)
        w = PT > GT ? (c == k1 ? P0 + 145 - c : P0 + 160 - c) : (c == k1 ? P0 + 135 - c : P0 + 150 - c);
      else
        w = PT > DT ? P0 + 150 - c : (c == k1 ? P0 + 145 - c : P0 + 100 - c);
    } else if (adverseCoupe) {
      if (gCoupe && dCoupe) {
        w = P0 + 100 - c;
      } else {
        const int nXT = gCoupe ? nGT : nDT;
        const int autres = gCoupe ? std::max({nMT, nPT, nDT}) : std::max({nMT, nPT, nGT});
        const bool pasPlusLong = nXT < autres;
        if (pasPlusLong)
          w = !Tient(Pm, k2) ? (c == k1 ? P0 + 135 - c : P0 + 100 - c)
                             : (nP == 1 && c == k1 ? P0 + 100 - c : P0 + 135 - c);
        else
          w = !Tient(Pm, k2) ? (c == k1 ? P0 + 150 - c : P0 + 100 - c)
                             : (nP == 1 && c == k1 ? P0 + 135 - c : P0 + 165 - c);
      }
    } else if (c == k1) {
      if (Tient(Pm, k2))
        w = nP < 2 ? P0 + 130 - c : P0 + 155 - c;
      else if (Tient(Dm, k2) && Tient(M, k3) && nD >= 2 && nP >= 2)
        w = P0 + 85 - c;
      else if (Tient(Dm, k2) && nD >= 2 && nP >= 1)
        w = P0 + 125 - c;
      else if ((nG == 1 && GT) || (nD == 1 && DT))
        w = P0 + 140 - c;
      else if (nP == 1 && PT)
        w = P0 + 160 - c;
      else
        w = P0 + 150 - c;
    } else {
      if (Tous(Pm, {Roi, Valet}) && Tient(Gm, Dame) && maxPM > 2)
        w = P0 + 180 - c;
      else if (Tient(Pm, k2))
        w = P0 + 155 - c;
      else if (pCoupe)
        w = P0 + 110 - c;
      else
        w = P0 + 80 - c;
    }
  } else if (Tient(Pm, k1)) {
    if (atout) {
      w = (((Gm | Dm) >> c) == 0 && nP > 1) ? P0 + 135 - c : P0 + 125 - c;
    } else if (adverseCoupe) {
      if (gCoupe && dCoupe)
        w = P0 + 105 - c;
      else if (gCoupe)
        w = nGT < std::max({nMT, nPT, nDT}) ? P0 + 150 - c : P0 + 165 - c;
      else if (nDT < std::max({nMT, nPT, nGT}))
        w = P0 + 150 - c;
      else
        w = (c == k2 || Tient(Pm, k2)) ? P0 + 160 - c : P0 + 150 - c;
    } else {
      if (Tient(M, k2) || Tient(Pm, k2))
        w = P0 + 150 - c;
      else if (Tient(Gm, k2) && Tient(Pm, k3))
        w = P0 + 200 - c;
      else if (Tient(Pm, k3) && Tient(Pm, k5) && Tient(Gm, k4))
        w = P0 + 200 - c;
      else if (Tient(M, k3) && nM >= 3 && Tient(Pm, k5) && Tient(Gm, k2) && Tient(Gm, k4))
        w = P0 + 150 - c;
      else if (nG == 1 && GT)
        w = Tient(Dm, k2) ? P0 + 125 - c : P0 + 135 - c;
      else if (nD == 1 && DT)
        w = P0 + 135 - c;
      else if ((nP == 1 && PT) || (nM == 1 && MT))
        w = P0 + 155 - c;
      else if (q == 1)
        w = P0 + 150 - c;
      else
        w = P0 + 145 - c;
    }
  } else {
    const uint32_t camp = M | Pm, adverses = Gm | Dm;
    const int haut = Detenteur(d, R);
    if (atout) {
      if (Tient(M, k2) && Tient(Pm, k3) && nP >= 2 && Tient(Gm, k1))
        w = P0 + 140 - c;
      else if (q == 1)
        w = P0 + 125 - c;
      else if (Tient(Gm, k1) && Tient(Pm, k2))
        w = P0 + 135 - c;
      else if (Tient(M, k2) && Tient(Dm, k1) && Tient(Dm, k3) && nM >= 2)
        w = P0 + 90 - c;
      else
        w = P0 + 105 - c;
    } else if (adverseCoupe) {
      w = pCoupe ? (Dm == 0 ? P0 + 120 - c : P0 + 140 - c) : P0 + 100 - c;
    } else if (nP == 0 && PT) {
      if (Tous(M, {Roi, Dame, Valet, Dix}))
        w = Tient(Gm, As) ? P0 + 190 - c : P0 + 180 - c;
      else if (Tous(M, {Roi, Dame, Valet}))
        w = Tient(Gm, As) ? P0 + 185 - c : P0 + 175 - c;
      else if (Tous(M, {Dame, Valet, Dix}))
        w = Tous(adverses, {As, Roi}) ? P0 + 160 - c : P0 + 180 - c;
      else if (haut == G && nG == 1)
        w = P0 + 150 - c;
      else if (haut == D && nD == 1)
        w = P0 + 150 - c;
      else if (nPT < nMT)
        w = P0 + 155 - c;
      else
        w = P0 + 140 - c;
    } else {
      if ((nM >= 2 && nP >= 2 && nG == 1 && GT) || (nD == 1 && DT))
        w = P0 + 100 - c;
      else if (nM >= 2 && nP == 1 && nG >= 2 && nD >= 2 && PT)
        w = P0 + 145 - c;
      else if (Tous(camp, {Roi, Dame, Valet, Dix}) && maxPM > 3)
        w = P0 + 180 - c;
      else if (Tous(camp, {Roi, Dame, Valet}) && maxPM > 2)
        w = P0 + 175 - c;
      else if (Tous(Pm, {Roi, Valet, Dix}) && Tient(Gm, Dame))
        w = P0 + 180 - c;
      else if (Tient(M, k2) && Tient(Pm, k3) && nP >= 2 && Tient(Gm, k1))
        w = P0 + 180 - c;
      else if (M > CarteDame && Pm > CarteRoi && Tous(Dm, {As, Valet}))
        w = P0 + 160 - c;
      else if (q == 1)
        w = P0 + 145 - c;
      else if (Tient(Gm, k1) && Tient(Pm, k2))
        w = P0 + 180 - c;
      else if (Tous(camp, {Dame, Valet, Dix}) && maxPM > 2)
        w = Tous(adverses, {As, Roi}) ? P0 + 160 - c : P0 + 180 - c;
      else if (Pm > Dm)
        w = P0 + 135 - c;
      else if (Tient(M, k2) && Tient(Dm, k1) && Tient(Dm, k3) && nM >= 2)
        w = P0 + 80 - c;
      else
        w = P0 + 105 - c;
    }
  }
  if (HistoriqueEntame[e.Historique + static_cast<size_t>(c) * PasRangHistorique] == Cle) w += 100;
  return w;
}

int TListeSDM::PoidsSuiteAtout(const TCoup& m, int position, bool dernierDeCouleur, TraitsPli& t) const {
  const int J = Joueur, d = m.Couleur, c = m.RangHaut, T = Atout;
  // The card that cut off at this ply before: read only for a discard.
  auto K = [&] { return CoupTueurCouleur[Profondeur] == d && CoupTueurRang[Profondeur] == c; };
  t.Place(c);
  const int S1 = t.entame;
  const uint32_t* H = t.H;
  const uint32_t* Tr = t.Tr;
  const uint32_t C1 = t.C[1], C2 = t.C[2], C3 = t.C[3], C4 = t.C[4];
  // Whether J's side holds the highest card out of suit d, and twice J's
  // length in it: read only for a card of a side suit other than the suit led.
  auto hautDuCamp = [&] {
    const int haut = Detenteur(d, Restantes[d][Pli]);
    return haut != 0 && (haut & 1) == (J & 1);
  };
  auto longueur = [&] { return 2 * T_.NbCartes(Mains[J][d]); };

  if (position == 4) {
    if (d == S1) {
      if (S1 != T && (t.S[2] == T || t.S[3] == T)) return -c;
      return QuatriemeMain(t, c, d);
    }
    if (d == T) {
      if (t.S[3] != T) return 50 - c;
      if (Tr[4] > C3) return C4 > C3 ? 50 - c : -50 - c;
      return -c;
    }
    int LT = longueur();
    if (Tr[4] == 0) return 50 - c + 3 * LT + (K() ? 100 : 0);
    if (hautDuCamp()) {
      if (LT > 4) LT = 8;
    } else if (LT == 2) {
      LT = 12;
    } else if (LT == 4) {
      LT = 10;
    }
    // Who holds the trick so far: the largest value among the three cards.
    int meilleur = -1, plyMeilleur = 0;
    for (int k = Profondeur - 3; k < Profondeur; ++k)
      if (ValeurCarte[k] > meilleur) meilleur = ValeurCarte[k], plyMeilleur = k;
    if (Profondeur - plyMeilleur == 2) return 50 - c + 3 * LT + (K() ? 100 : 0);
    if (t.S[3] != T || Tr[4] > C3) return -50 - c + 3 * LT;
    return 50 - c + 3 * LT + (K() ? 100 : 0);
  }

  if (position == 2) {
    if (d == S1) {
      if (H[3] != 0 || Tr[3] == 0) return SecondeMain(t, c, d, true);
      return (H[4] > C1 || C2 > C1) ? 60 - c : 30 - c;
    }
    if (d != T) {
      int LT = longueur();
      if (Tr[2] == 0) return 3 * LT - c;
      if (hautDuCamp())
        LT = 8;
      else if (LT == 2)
        LT = 20;
      else if (LT == 4)
        LT = 8;
      return 2 * LT - c;
    }
    const int Z = dernierDeCouleur ? 90 - c : -c;
    if (H[3] != 0) {
      if (H[4] != 0) {
        if (H[4] > (H[3] | C1)) return -c;
        const uint32_t U = Tr[1] | Tr[3];
        const int dessus = U ? T_.NbCartes(Tr[2] & T_.MasqueHaut(PlusHaute(U) + 1)) : T_.NbCartes(Tr[2]);
        if (dessus > std::max(T_.NbCartes(Tr[1]), T_.NbCartes(Tr[3])) && Tr[4] != 0)
          return c == PlusHaute(Tr[2]) ? 90 + c : 50 - c;
        return Z;
      }
      if (T_.NbCartes(Tr[2]) < T_.NbCartes(Tr[4]) || Tr[4] == 0) return Z;
      const uint32_t U = Tr[1] | Tr[3];
      if (PlusHaute(U) < PlusBasse(Tr[4]) && U > C2) return Z;
      return -c;
    }
    if (Tr[3] == 0) return (!(H[4] > C1) && (H[4] != 0 || Tr[4] == 0)) ? Z : -c;
    if (H[4] == 0 && Tr[4] != 0) return -c;
    if (H[4] > C1 && c < PlusBasse(Tr[3])) return 50 - c;
    if (c > PlusHaute(Tr[3])) return 110 - c;
    if (Tr[3] > Tr[2] && C2 > (Tr[3] & ~Bit(PlusHaute(Tr[3])))) return 90 - c;
    return 70 + c;
  }

  // Third hand.
  if (d == S1) {
    if (d == T || (t.S[2] != T && (H[4] != 0 || Tr[4] == 0))) return TroisiemeMain(t, c, d);
    if (t.S[2] == T) return 160 - c;
    if (!(C2 > C1)) return 160 - c;
    if (C3 > C2) return 160 - c;
    return 130 - c;
  }
  if (d != T) {
    int LT = longueur();
    if (Tr[3] != 0 && !hautDuCamp()) {
      if (LT == 2)
        LT = 16;
      else if (LT == 4)
        LT = 12;
    }
    int w;
    if (Tr[3] == 0)
      w = 3 * LT - c;
    else if (t.S[2] == 0 || (t.S[2] == S1 && !(C2 > C1))) {
      if (H[4] == 0)
        w = Tr[4] == 0 ? 150 - c + 3 * LT : Tr[3] > Tr[4] ? 3 * LT - c : 120 - c + 3 * LT;
      else
        w = !(H[4] > C1) ? 160 - c + 3 * LT : 3 * LT - c;
    } else if (t.S[2] == T) {
      w = Tr[3] > C2 ? 3 * LT - c : 160 - c + 3 * LT;
    } else {
      w = 3 * LT - c;
    }
    return w + (K() ? 100 : 0);
  }
  if (t.S[2] == 0) {
    if (H[4] != 0) return H[4] > C1 ? 160 - c : 130 - c;
    if (Tr[4] == 0) return -c;
    if (Tr[3] > Tr[4]) return C3 > Tr[4] ? 160 - c : 120 - c;
    return 120 - c;
  }
  if (t.S[2] == T) {
    if (H[4] != 0 || Tr[4] == 0) return C3 > C2 ? 160 - c : -c;
    if (C3 > C2) return C3 > Tr[4] ? 160 - c : 145 - c;
    return -c;
  }
  if (H[4] != 0) return (!(C2 > C1) && !(H[4] > C1)) ? -c : 160 - c;
  if (Tr[4] == 0) return C2 > C1 ? 150 - c : -c;
  if (C3 > Tr[4]) return 170 - c;
  if (C2 > C1) return 150 - c;
  return 130 - c;
}

}  // namespace tirvalde
