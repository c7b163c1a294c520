// Ordering weights in notrump: card-play knowledge that puts the likely best
// card first.  Lead: cash winners, lead towards partner's honours, lead from
// sequences, avoid leads that give a trick away.  Second hand low, cover an
// honour when it promotes a card.  Third hand high, unblock.  Fourth hand
// wins as cheaply as possible.  Discards from long suits, keeping winners.
#include <algorithm>

#include "solver/RangsCartes.h"
#include "solver/SolveurDM.h"

namespace tirvalde {

namespace {

// Second highest card of a holding, -1 when it has fewer than two.
int Deuxieme(const TablesSolveur& T, uint32_t h) {
  const int r = T.NiemeCarte(2, h);
  return r == 13 ? -1 : r;
}

// Number of cards of h ranking at or above k.
int AuDessus(const TablesSolveur& T, uint32_t h, int k) {
  return k < 0 ? T.NbCartes(h) : T.NbCartes(h & T.MasqueHaut(k));
}

}  // namespace

// A lead of c in d judged bad: it gives the opponents a trick they would not
// take otherwise.
bool TListeSDM::EntameDangereuse(int c, const TraitsEntame& e) const {
  const uint32_t Dehors = e.Dehors, Moi = e.Moi, Part = e.Part, Gauche = e.Gauche, Droite = e.Droite;
  const int nPart = e.nPart, nGauche = e.nGauche, nDroite = e.nDroite;
  const int Haute1 = e.Haute1;
  // Cashing the master card sets up the right-hand opponent's next card over ours.
  if (Tient(Moi, Haute1)) {
    const int Haute2 = e.Haute2, Haute3 = e.Haute3;
    if (Tient(Droite, Haute2) && Tient(Moi, Haute3) && nDroite >= 2 && nPart >= 1) return true;
    return Moi > AsValet && Part > CarteRoi && Droite > DameDix && c > Dix;
  }
  // Partner holds the master: a lead that lets the right-hand opponent's guard or the left-hand opponent's honour
  // score.
  if (Tient(Part, Haute1)) {
    const int Haute2 = e.Haute2, Haute3 = e.Haute3, Haute4 = e.Haute4;
    const int place = T_.RangRelatif(c, Dehors);
    if (Tient(Moi, Haute2) && Tient(Moi, Haute4) && Tient(Droite, Haute3) && nDroite >= 3 && place == 2) return true;
    return Tient(Gauche, Haute2) && Tient(Moi, Haute3) && Tient(Moi, Haute4) && nPart != 1 && nGauche != 1 && place > 4;
  }
  // The opponents hold the master: a card that promotes an opponent's card between it and our lowest.
  const int bas = PlusBasse(Moi);
  const uint32_t B = (c > bas + 1) ? T_.Entre(c, bas) : 0;
  if (((Gauche | Droite) & B) && (PlusBasse(Gauche) > c || PlusBasse(Droite) > c)) return true;
  // Leading away from a tenace into the right-hand opponent's honours.
  const int hautPc = std::max<int>(PlusHaute(Part), c);
  const uint32_t dessusD = Droite & T_.MasqueHaut(hautPc);
  if (Droite > (Bit(PlusHaute(Part)) | Bit(c)) && ((Gauche >> (c + 1)) == 0 || nGauche > 1) && dessusD &&
      PlusBasse(dessusD) < PlusHaute(Moi))
    return true;
  // Underleading partner's cards gives the opponents a cheap trick.
  if (Part && c < PlusBasse(Part) && ((Gauche | Droite) & B)) return true;
  // Q-10-8 under the left-hand opponent's A-J-9 or K-J-9: the suit is frozen.
  if ((Moi & DameDixHuit) == DameDixHuit &&
      ((Gauche & AsValetNeuf) == AsValetNeuf || (Gauche & RoiValetNeuf) == RoiValetNeuf))
    return true;
  return false;
}

void TListeSDM::TraitsAtoutEntame(TraitsEntame& e) const {
  const int J = Joueur, G = Suivant[J], P = Partenaire[J], D = Precedent[J], T = Atout;
  e.AtoutsMoi = Mains[J][T], e.AtoutsPart = Mains[P][T], e.AtoutsGauche = Mains[G][T], e.AtoutsDroite = Mains[D][T];
  e.nAtoutsMoi = T_.NbCartes(e.AtoutsMoi), e.nAtoutsPart = T_.NbCartes(e.AtoutsPart),
  e.nAtoutsGauche = T_.NbCartes(e.AtoutsGauche), e.nAtoutsDroite = T_.NbCartes(e.AtoutsDroite);
}

void TListeSDM::TraitsCouleurEntame(int d, TraitsEntame& e) const {
  const int J = Joueur, G = Suivant[J], P = Partenaire[J], D = Precedent[J];
  e.Couleur = d;
  e.Dehors = Restantes[d][Pli];
  e.Moi = Mains[J][d], e.Part = Mains[P][d], e.Gauche = Mains[G][d], e.Droite = Mains[D][d];
  e.nMoi = T_.NbCartes(e.Moi), e.nPart = T_.NbCartes(e.Part), e.nGauche = T_.NbCartes(e.Gauche),
  e.nDroite = T_.NbCartes(e.Droite);
  e.Haute1 = T_.NiemeCarte(1, e.Dehors), e.Haute2 = T_.NiemeCarte(2, e.Dehors), e.Haute3 = T_.NiemeCarte(3, e.Dehors);
  e.Haute4 = T_.NiemeCarte(4, e.Dehors), e.Haute5 = T_.NiemeCarte(5, e.Dehors);
  const bool laterale = d != Atout;  // in notrump every suit, and no hand holds trumps
  e.GaucheCoupe = laterale && e.Gauche == 0 && e.AtoutsGauche != 0;
  e.DroiteCoupe = laterale && e.Droite == 0 && e.AtoutsDroite != 0;
  e.PartCoupe = laterale && e.Part == 0 && e.AtoutsPart != 0;
  e.Historique = Historique(J, d, 0);
}

int TListeSDM::PoidsEntameSansAtout(const TCoup& m, const TraitsEntame& e) const {
  const int J = Joueur, G = Suivant[J], D = Precedent[J];
  const int d = m.Couleur, c = m.RangHaut;
  const uint32_t Dehors = e.Dehors;
  const uint32_t Moi = e.Moi, Part = e.Part, Gauche = e.Gauche, Droite = e.Droite;
  const int nMoi = e.nMoi, nPart = e.nPart, nGauche = e.nGauche, nDroite = e.nDroite;
  const int Haute1 = e.Haute1, Haute2 = e.Haute2, Haute3 = e.Haute3, Haute4 = e.Haute4, Haute5 = e.Haute5;
  const int Priorite = PrioriteEntame[d];
  const int plusLongueCamp = std::max(nPart, nMoi), plusLongueAdverse = std::max(nDroite, nGauche);
  int w;
  // (The lead that cut off at this ply before is never weighed: it goes
  // first, see TueurEnTete.)
  if (EntameDangereuse(c, e)) {
    // A lead that gives the opponents a trick: last.
    w = Priorite - 100 - c;
  } else if (Tient(Moi, Haute1)) {
    // The leader holds the master card.
    // Cash it: at once when it drops a singleton honour or the opponents are short; unblock to partner's next card.
    if (c == Haute1) {
      if (!Tient(Moi, Haute2)) {
        if (!Tient(Part, Haute2) || nPart == 1)
          w = ((Tient(Gauche, Haute2) && nGauche == 1) || (Tient(Droite, Haute2) && nDroite == 1)) ? Priorite + 50 - c
              : plusLongueAdverse < 3                                                              ? Priorite + 30 - c
                                                                                                   : Priorite - c;
        else
          w = (Tient(Droite, Haute3) && nDroite >= 2) ? Priorite + 30 - c : Priorite + 50 - c;
      } else {
        w = Priorite + 50 - c;
      }
    } else {
      // A lower card: lead towards partner's honours or tenace, keeping the master as an entry.
      if (((Gauche | Droite) >> (c + 1)) == 0)
        w = Priorite + 50 - c;
      else if (Tient(Part, Haute2) && Tient(Part, Haute4) && Tient(Gauche, Haute3) && plusLongueCamp > 2)
        w = Priorite + 60 - c;
      else if (Part > (Gauche | Droite))
        w = Priorite + 50 - c;
      else if (Tient(Gauche, Haute2) && nGauche >= 2 && Tient(Part, Haute3) && nPart >= 2)
        w = Priorite + 40 - c;
      else if (Part > Droite)
        w = Priorite + 10 - c;
      else
        w = Priorite - c;
    }
  } else if (Part > (Gauche | Droite)) {
    // Partner holds the master card.
    // A singleton: unblock with the highest card (the weight grows with the card).
    if (nMoi < 2) {
      if (nPart < 2)
        w = Priorite - c;
      else if (Tient(Part, Haute2) && nPart >= 3 && Tient(Moi, Haute3))
        w = Priorite + 55 + c;
      else if (Tient(Moi, Haute2))
        w = Priorite + 35 + c;
      else if (Tient(Gauche, Haute2) && Tient(Part, Haute3))
        w = Priorite + 25 + c;
      else
        w = Priorite + 10 + c;
    } else if ((Tient(Gauche, Haute2) && Tient(Part, Haute3)) || Tient(Moi, Haute2)) {
      // Lead low towards partner's honours.
      w = Priorite + 50 - c;
    } else if (Tient(Part, Haute2)) {
      // Partner holds the top two: low, or high to unblock when partner's length and the right-hand guard call for it.
      const int carteDuPartenaire = nDroite > 0 ? T_.NiemeCarte(nDroite, Part) : 13;
      const bool bas =
          !Tient(Moi, Haute4) || !Tient(Gauche, Haute3) || nGauche == 1 || nPart <= 2 ||
          (nPart >= nDroite && carteDuPartenaire <= PlusHaute(Droite) && !((Moi & ~Bit(PlusHaute(Moi))) > Droite));
      w = bas ? Priorite + 50 - c : Priorite + 50 + c;
    } else {
      // Finesse through the left-hand opponent towards partner.
      w = (Tient(Moi, Haute3) && nMoi >= 3 && Tient(Part, Haute5) && Tient(Gauche, Haute2) && Tient(Gauche, Haute4))
              ? Priorite + 60 - c
              : Priorite - c;
    }
  } else {
    // The opponents hold the master card: set up the suit.
    const uint32_t camp = Moi | Part, adverses = Gauche | Droite;
    const int haut = Detenteur(d, Dehors);
    // From our side's long sequences first.
    if (Tous(camp, {Roi, Dame, Valet, Dix}) && plusLongueCamp > 3)
      w = Priorite + 80 - c;
    else if (Tous(camp, {Dame, Valet, Dix, Neuf}) && plusLongueCamp > 3)
      w = Priorite + 80 - c;
    else if (Tous(Part, {Roi, Valet, Dix}) && Tient(Gauche, Dame))
      w = Priorite + 60 - c;
    else if (Tous(Part, {Roi, Valet}) && Tous(Gauche, {As, Dame}) && nPart > 2)
      w = Priorite + 80 - c;
    else if (Tous(Part, {Roi, Valet}) && Tient(Gauche, Dame) && nPart > 3)
      w = Priorite + 80 - c;
    else if (Tous(camp, {Roi, Dame, Valet}) && plusLongueCamp > 2)
      w = Priorite + 60 - c;
    else if (Tous(camp, {Dame, Valet, Dix}) && plusLongueCamp > 2)
      w = Tous(adverses, {As, Roi}) ? Priorite + 30 - c : Priorite + 70 - c;
    // Drop a singleton master of an opponent under our next honours.
    else if (((Tient(Moi, Haute2) && nMoi > 1) || (Tient(Part, Haute2) && nPart > 1)) &&
             ((haut == G && nGauche == 1) || (haut == D && nDroite == 1)))
      w = Priorite + 50 - c;
    // The top of a sequence.
    else if (m.Sequence == 1)
      w = Priorite + 30 + 2 * nMoi - c;
    // Our two next honours, split between the hands.
    else if (((Tient(Moi, Haute2) && Tient(Part, Haute3)) || (Tient(Moi, Haute3) && Tient(Part, Haute2))) &&
             plusLongueCamp > 1)
      w = Priorite + 40 - c;
    // Through the left-hand opponent's master towards partner's next card.
    else if (Tient(Part, Haute2) && Tient(Gauche, Haute1))
      w = nPart < 2 ? Priorite + 10 - c : Priorite + 30 - c;
    else if (Tient(Moi, Haute2) && Tient(Part, Haute3) && nPart >= 2 && Tient(Gauche, Haute1))
      w = Priorite + 30 - c;
    // Our side is longer: lead it to set up length tricks.
    else if (plusLongueAdverse + 1 < plusLongueCamp)
      w = Priorite + 20 - c;
    // Away from a tenace under the right-hand opponent's honours: late.
    else if (Tient(Moi, Haute2) && Tient(Droite, Haute1) && Tient(Droite, Haute3) && nMoi >= 2)
      w = Priorite - 35 - c;
    // The opponents' suit: late.
    else if (plusLongueCamp < plusLongueAdverse)
      w = Priorite - 20 - c;
    else
      w = Priorite - c;
  }
  // A lead that cut off in this position before.
  if (HistoriqueEntame[e.Historique + static_cast<size_t>(c) * PasRangHistorique] == Cle) w += 80;
  return w;
}

// The trick so far, by position (1 = the player who led): holdings in the
// suit led and in trumps, and the cards played (as one-card sets; a card that
// neither follows nor ruffs is an empty set).  Built once per move list; the
// candidate card is put in J's place by TraitsPli::Place.
void TListeSDM::TraitsDuPli(int position, TraitsPli& t) const {
  const int premier = Profondeur - position + 1;
  const int entame = CouleurEntamee[Pli];
  // The player at position k, counted from J (players follow 1, 2, 3, 4, 1).
  for (int k = 1, x = ((Joueur - position + 4) & 3) + 1; k <= 4; ++k, x = (x & 3) + 1) {
    t.Tenue[k] = Mains[x][entame];
    t.Atouts[k] = Mains[x][Atout];  // suit 0 of a hand is always empty: no trumps in notrump
    t.Jouee[k] = 0;
    t.CouleurJouee[k] = 0;
  }
  // A card played carries 16 when it follows, 32 when it is a trump.
  for (int k = 1; k < position; ++k) {
    const int v = ValeurCarte[premier + k - 1];
    if (v >= 16) {
      t.CouleurJouee[k] = v >= 32 ? Atout : entame;
      t.Jouee[k] = 1u << (v & 15);
    }
  }
  t.RangEntame = ValeurCarte[premier] & 15;
  t.CouleurEntame = entame;
  t.position = position;
}

// Second hand following suit; `atout` selects the trump-contract variant.
int TListeSDM::SecondeMain(const TraitsPli& t, int c, int d, bool atout) const {
  const uint32_t* Tenue = t.Tenue;
  auto longueur = [&](int k) { return static_cast<int>(T_.NbCartes(Tenue[k])); };
  const uint32_t Jouee1 = t.Jouee[1], Jouee2 = t.Jouee[2];
  const int rangEntame = t.RangEntame;
  const uint32_t R = Restantes[d][Pli];
  // The second and third highest cards out, read only where needed.
  auto k2 = [&] { return static_cast<int>(T_.NiemeCarte(2, R)); };
  auto k3 = [&] { return static_cast<int>(T_.NiemeCarte(3, R)); };
  // The card that cut off after this lead before.
  if (MemoireSecond[Memoire2(d, rangEntame, R)] == c) return 200;
  // Nothing above the card led: play low.
  if ((Tenue[2] >> (rangEntame + 1)) == 0) return -c;
  const uint32_t H3C1 = Tenue[3] | Jouee1;
  const uint32_t H2moins = Tenue[2] & ~Bit(c);
  // Both partner and second hand beat third hand: low, or cover to promote a card of partner's.
  if (Tenue[4] > H3C1 && Tenue[2] > Tenue[3]) {
    if (longueur(4) == 1 || (longueur(4) == 2 && Bit(PlusBasse(Tenue[4])) > H3C1)) return 30 - c;
    if (Tenue[4] > Tenue[2]) return atout ? 30 - c : Jouee2 > H3C1 ? 60 - c : 30 - c;
    if (Jouee2 > H3C1) return 30 - c;
    const int s3 = Deuxieme(T_, Tenue[3]);
    if (c > rangEntame && s3 >= 0 && s3 < c && s3 > PlusBasse(Tenue[4])) return 60 - c;
    return 30 - c;
  }
  // Partner (fourth hand) can beat third hand: low, unless a cover sets up his card.
  if (Tenue[4] > H3C1) {
    if (c > rangEntame) return (longueur(3) == 1 || longueur(4) == 1) ? -c : 60 - c;
    return 40 - c;
  }
  // Second hand beats third: cover an honour when it promotes partner's card, else low.
  if (Tenue[2] > Tenue[3]) {
    const uint32_t H3sans = Tenue[3] & ~Bit(PlusHaute(Tenue[3]));
    if (atout) {
      if ((Tenue[1] & RoiDame) && (Tenue[3] & RoiDame) && longueur(3) >= 2 && longueur(2) > longueur(1) &&
          Tenue[4] > CarteValet)
        return 30 - c;
    } else {
      const bool k23 = (Tient(Jouee1 | Tenue[1], k2()) && Tient(Tenue[3], k3())) ||
                       (Tient(Jouee1 | Tenue[1], k3()) && Tient(Tenue[3], k2()));
      if (k23 && longueur(3) >= 2 && longueur(2) > longueur(1) && Tenue[4] > (H3sans | Jouee1)) return 60 - c;
    }
    if (Jouee2 > H3C1) {
      if (longueur(3) == 1 || (atout && longueur(4) == 1 && t.Atouts[4] != 0)) return 60 - c;
      if (!Tient(Tenue[3], k2()) || !(Deuxieme(T_, Tenue[1]) > Deuxieme(T_, H2moins)) || !(Tenue[4] > Jouee1) ||
          !(PlusHaute(Tenue[4]) > Deuxieme(T_, Tenue[3])))
        return 60 - c;
      return 30 - c;
    }
    if (c > rangEntame) {
      if (Tenue[4] > Tenue[3]) return (longueur(4) == 1 && Jouee2 > Tenue[4]) ? 20 - c : 50 - c;
      return 30 - c;
    }
    return 30 - c;
  }
  // Third hand is singleton: low.
  if (longueur(3) == 1) return -c;
  const bool U = c > rangEntame, V = U && H2moins > Tenue[1];
  const uint32_t H3p = Tenue[3] & ~Bit(PlusHaute(Tenue[3]));
  const bool sousH4 = rangEntame < PlusHaute(Tenue[4]);
  if (longueur(3) < longueur(2)) {
    if (sousH4) {
      if (Tenue[4] > H3p) return U ? 30 - c : 60 - c;
      return V ? 40 + c : U ? 30 - c : 60 - c;
    }
    return V ? 40 + c : 30 - c;
  }
  if (sousH4) return U ? 30 - c : 60 - c;
  if (Tenue[4] > H3p || Tenue[2] > H3p) return U ? 60 - c : 30 - c;
  return V ? 60 - c : 30 - c;
}

// Third hand following suit (his partner led).
int TListeSDM::TroisiemeMain(const TraitsPli& t, int c, int d) const {
  const uint32_t* Tenue = t.Tenue;
  auto longueur = [&](int k) { return static_cast<int>(T_.NbCartes(Tenue[k])); };
  const uint32_t Jouee2 = t.Jouee[2], Jouee3 = t.Jouee[3];
  const int rangEntame = t.RangEntame;
  auto k1 = [&] { return static_cast<int>(T_.NiemeCarte(1, Restantes[d][Pli])); };
  // Partner's card wins so far: third hand high only to beat fourth hand or to unblock.
  if (!(Jouee2 > t.Jouee[1])) {
    if ((Tenue[4] >> (rangEntame + 1)) == 0) {
      if ((Tenue[3] >> (rangEntame + 1)) != 0 && longueur(1) == 0 && c > rangEntame &&
          AuDessus(T_, Tenue[3] & ~Bit(c), PlusHaute(Tenue[2])) >= longueur(2) &&
          AuDessus(T_, Tenue[3] & ~Bit(c), PlusHaute(Tenue[4] & ~Bit(PlusBasse(Tenue[4])))) >= longueur(4) - 1)
        return 160 - c;
      if (Tient(Tenue[3], k1()) && PlusHaute(Jouee2 | Tenue[2] | Tenue[4]) < PlusBasse(Tenue[3]) &&
          longueur(3) < longueur(1) && c == PlusHaute(Tenue[3]))
        return 160 - c;
      return 130 - c;
    }
    if (Tenue[3] > Tenue[4]) return Jouee3 > Tenue[4] ? 160 - c : 130 - c;
    if (longueur(4) == 1) return 160 - c;
    return 130 - c;
  }
  // Second hand has won the trick: win it, as cheaply as fourth hand allows.
  if (Tenue[3] > (Tenue[4] | Jouee2))
    return Jouee3 > (Tenue[4] | Jouee2) ? 160 - c : Jouee3 > Jouee2 ? 150 - c : 130 - c;
  if ((Tenue[3] >> (PlusHaute(Jouee2) + 1)) != 0) {
    if (longueur(4) == 1 || PlusHaute(Tenue[3]) < PlusBasse(Tenue[4])) return 130 - c;
    const uint32_t W = Tenue[4] & ~Bit(PlusHaute(Tenue[4]));
    if ((W < Tenue[1] || static_cast<int>(PlusHaute(W)) < Deuxieme(T_, Tenue[3])) && W < Tenue[3])
      return (Jouee3 > Jouee2 && Jouee3 > W) ? 160 - c : 130 - c;
    return Jouee3 > Jouee2 ? 160 - c : 130 - c;
  }
  if (longueur(3) == 2 && PlusHaute(Tenue[2] | Tenue[4]) < PlusBasse(Tenue[3]) &&
      PlusBasse(Tenue[1]) < PlusBasse(Tenue[3]) && PlusBasse(Tenue[3]) < PlusHaute(Tenue[1]))
    return 130 + c;
  return 130 - c;
}

// Fourth hand following suit.
int TListeSDM::QuatriemeMain(const TraitsPli& t, int c, int d) const {
  const uint32_t* Tenue = t.Tenue;
  auto longueur = [&](int k) { return static_cast<int>(T_.NbCartes(Tenue[k])); };
  const uint32_t Jouee1 = t.Jouee[1], Jouee2 = t.Jouee[2], Jouee3 = t.Jouee[3], Jouee4 = t.Jouee[4];
  const uint32_t R = Restantes[d][Pli];
  auto k1 = [&] { return static_cast<int>(T_.NiemeCarte(1, R)); };
  auto k2 = [&] { return static_cast<int>(T_.NiemeCarte(2, R)); };
  // Partner wins the trick: play low, or overtake to unblock or to keep the lead in the long hand.
  if (Jouee2 > Jouee1 && Jouee2 > Jouee3) {
    const uint32_t autres = Tenue[4] & ~Bit(c);
    if ((Tenue[4] > Jouee2) && longueur(2) == 0 && Jouee4 > Jouee2 &&
        AuDessus(T_, autres, PlusHaute(Tenue[3])) >= longueur(3) &&
        AuDessus(T_, autres, PlusHaute(Tenue[1])) >= longueur(1))
      return 150 - c;
    if (Tient(Tenue[4], k1()) && PlusHaute(Tenue[1] | Tenue[3]) < PlusBasse(Tenue[4]) && longueur(4) < longueur(2) &&
        c == PlusHaute(Tenue[4]))
      return 150 - c;
    if (!(Tenue[4] > Jouee2) && longueur(1) < 2 && longueur(3) < 2 && Tient(Tenue[4], k1()) && Tient(Tenue[4], k2()))
      return 150 - c;
    return 100 - c;
  }
  // The opponents win so far: win as cheaply as possible.
  if (Tenue[4] > (Jouee1 | Jouee3)) return Jouee4 > (Jouee1 | Jouee3) ? 150 - c : 100 - c;
  return 100 - c;
}

// A card that does not lead, in notrump.
int TListeSDM::PoidsSuiteSansAtout(const TCoup& m, int position, TraitsPli& t) const {
  const int J = Joueur, d = m.Couleur, c = m.RangHaut, b = m.RangBas;
  const int entame = CouleurEntamee[Pli];
  // A discard: the lowest card of a long suit first, then a lone top card (unblock), never a winner.
  if (d != entame) {
    const uint32_t h = Mains[J][d];
    const int L = 64 * T_.NbCartes(h);
    int w;
    if (b == PlusBasse(h))
      w = 500 - c + L;
    else if (c == PlusHaute(h) && b == c)
      w = 400 - c + L;
    else
      w = position == 4 ? c - 200 : -200 - c;
    const bool tueur = CoupTueurCouleur[Profondeur] == d && CoupTueurRang[Profondeur] == c;
    return w + (position > 2 && tueur ? 200 : 0);
  }
  t.Place(c);
  if (position == 2) return SecondeMain(t, c, d, false);
  // Third hand: the card that cut off after the same two cards before, else third hand high.
  if (position == 3) {
    const int premier = Profondeur - 2;
    const int second = CouleurJouee[premier + 1] == entame ? (ValeurCarte[premier + 1] & 15) : 14;
    if (MemoireTroisieme[Memoire3(t.RangEntame, second, Restantes[d][Pli])] == (d - 1) * 13 + c) return 200;
    return TroisiemeMain(t, c, d);
  }
  return QuatriemeMain(t, c, d);
}

}  // namespace tirvalde
