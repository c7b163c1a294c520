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
  const uint32_t Dehors = e.Dehors;
  const uint32_t Moi = e.Moi, Part = e.Part, Gauche = e.Gauche, Droite = e.Droite;
  const uint32_t AtoutsMoi = e.AtoutsMoi, AtoutsPart = e.AtoutsPart, AtoutsGauche = e.AtoutsGauche,
                 AtoutsDroite = e.AtoutsDroite;
  const int nMoi = e.nMoi, nPart = e.nPart, nGauche = e.nGauche, nDroite = e.nDroite;
  const int nAtoutsMoi = e.nAtoutsMoi, nAtoutsPart = e.nAtoutsPart, nAtoutsGauche = e.nAtoutsGauche,
            nAtoutsDroite = e.nAtoutsDroite;
  const int Haute1 = e.Haute1, Haute2 = e.Haute2, Haute3 = e.Haute3, Haute4 = e.Haute4, Haute5 = e.Haute5;
  const int Priorite = PrioriteEntame[d];
  const int plusLongueCamp = std::max(nPart, nMoi);
  const bool atout = d == T;
  const bool GaucheCoupe = e.GaucheCoupe, DroiteCoupe = e.DroiteCoupe, PartCoupe = e.PartCoupe;
  const bool AdversaireCoupe = GaucheCoupe || DroiteCoupe;
  const int sequence = m.Sequence;
  int w;
  // (The lead that cut off at this ply before is never weighed: it goes
  // first, see TueurEnTete.)
  if (!Tient(Moi, Haute1) && EntameDangereuse(c, e)) {
    // A lead that gives the opponents a trick: late.
    w = Priorite - c;
  } else if (Tient(Moi, Haute1)) {
    // The leader holds the master card of the suit.
    // Draw trumps: cash the top trump, or lead towards partner's next one.
    if (atout) {
      if (c == Haute1) {
        if (Tient(Part, Haute2) && nPart >= 2)
          w = Priorite + 150 - c;
        else if (Tient(Droite, Haute2) && Tient(Moi, Haute3) && nDroite >= 2 && nPart >= 2)
          w = Priorite + 100 - c;
        else
          w = Priorite + 115;
      } else {
        w = Tient(Part, Haute2) ? Priorite + 150 - c : Priorite + 90 - c;
      }
    } else if (AdversaireCoupe && PartCoupe) {
      // An opponent and partner are both void: cash before the ruff, or lead for partner to overruff.
      if (GaucheCoupe && DroiteCoupe)
        w = AtoutsPart > (AtoutsGauche | AtoutsDroite) ? Priorite + 140 - c
            : AtoutsPart > AtoutsGauche                ? Priorite - c
                                                       : Priorite + 100 - c;
      else if (GaucheCoupe)
        w = AtoutsPart > AtoutsGauche ? (c == Haute1 ? Priorite + 145 - c : Priorite + 160 - c)
                                      : (c == Haute1 ? Priorite + 135 - c : Priorite + 150 - c);
      else
        w = AtoutsPart > AtoutsDroite ? Priorite + 150 - c : (c == Haute1 ? Priorite + 145 - c : Priorite + 100 - c);
    } else if (AdversaireCoupe) {
      // An opponent ruffs: cash the winner only when his trumps are short, else lead low.
      if (GaucheCoupe && DroiteCoupe) {
        w = Priorite + 100 - c;
      } else {
        const int nXT = GaucheCoupe ? nAtoutsGauche : nAtoutsDroite;
        const int autres = GaucheCoupe ? std::max({nAtoutsMoi, nAtoutsPart, nAtoutsDroite})
                                       : std::max({nAtoutsMoi, nAtoutsPart, nAtoutsGauche});
        const bool pasPlusLong = nXT < autres;
        if (pasPlusLong)
          w = !Tient(Part, Haute2) ? (c == Haute1 ? Priorite + 135 - c : Priorite + 100 - c)
                                   : (nPart == 1 && c == Haute1 ? Priorite + 100 - c : Priorite + 135 - c);
        else
          w = !Tient(Part, Haute2) ? (c == Haute1 ? Priorite + 150 - c : Priorite + 100 - c)
                                   : (nPart == 1 && c == Haute1 ? Priorite + 135 - c : Priorite + 165 - c);
      }
    } else if (c == Haute1) {
      // Nobody ruffs: cash the winner, unless it sets up a card of the right-hand opponent.
      if (Tient(Part, Haute2))
        w = nPart < 2 ? Priorite + 130 - c : Priorite + 155 - c;
      else if (Tient(Droite, Haute2) && Tient(Moi, Haute3) && nDroite >= 2 && nPart >= 2)
        w = Priorite + 85 - c;
      else if (Tient(Droite, Haute2) && nDroite >= 2 && nPart >= 1)
        w = Priorite + 125 - c;
      else if ((nGauche == 1 && AtoutsGauche) || (nDroite == 1 && AtoutsDroite))
        w = Priorite + 140 - c;
      else if (nPart == 1 && AtoutsPart)
        w = Priorite + 160 - c;
      else
        w = Priorite + 150 - c;
    } else {
      // A lower card while holding the master: lead towards partner's honours (tenace over the left-hand opponent).
      if (Tous(Part, {Roi, Valet}) && Tient(Gauche, Dame) && plusLongueCamp > 2)
        w = Priorite + 180 - c;
      else if (Tient(Part, Haute2))
        w = Priorite + 155 - c;
      else if (PartCoupe)
        w = Priorite + 110 - c;
      else
        w = Priorite + 80 - c;
    }
  } else if (Tient(Part, Haute1)) {
    // Partner holds the master card: lead towards it.
    // Trumps: lead to partner's top trump.
    if (atout) {
      w = (((Gauche | Droite) >> c) == 0 && nPart > 1) ? Priorite + 135 - c : Priorite + 125 - c;
    } else if (AdversaireCoupe) {
      // An opponent ruffs: prefer the suit when his trumps are the shorter.
      if (GaucheCoupe && DroiteCoupe)
        w = Priorite + 105 - c;
      else if (GaucheCoupe)
        w = nAtoutsGauche < std::max({nAtoutsMoi, nAtoutsPart, nAtoutsDroite}) ? Priorite + 150 - c
                                                                               : Priorite + 165 - c;
      else if (nAtoutsDroite < std::max({nAtoutsMoi, nAtoutsPart, nAtoutsGauche}))
        w = Priorite + 150 - c;
      else
        w = (c == Haute2 || Tient(Part, Haute2)) ? Priorite + 160 - c : Priorite + 150 - c;
    } else {
      // Nobody ruffs: lead low to partner's winner; towards his tenace over the left-hand opponent first.
      if (Tient(Moi, Haute2) || Tient(Part, Haute2))
        w = Priorite + 150 - c;
      else if (Tient(Gauche, Haute2) && Tient(Part, Haute3))
        w = Priorite + 200 - c;
      else if (Tient(Part, Haute3) && Tient(Part, Haute5) && Tient(Gauche, Haute4))
        w = Priorite + 200 - c;
      else if (Tient(Moi, Haute3) && nMoi >= 3 && Tient(Part, Haute5) && Tient(Gauche, Haute2) && Tient(Gauche, Haute4))
        w = Priorite + 150 - c;
      else if (nGauche == 1 && AtoutsGauche)
        w = Tient(Droite, Haute2) ? Priorite + 125 - c : Priorite + 135 - c;
      else if (nDroite == 1 && AtoutsDroite)
        w = Priorite + 135 - c;
      else if ((nPart == 1 && AtoutsPart) || (nMoi == 1 && AtoutsMoi))
        w = Priorite + 155 - c;
      else if (sequence == 1)
        w = Priorite + 150 - c;
      else
        w = Priorite + 145 - c;
    }
  } else {
    // The opponents hold the master card.
    const uint32_t camp = Moi | Part, adverses = Gauche | Droite;
    const int haut = Detenteur(d, Dehors);
    // Trumps: lead from a sequence, or through the left-hand opponent's top trump to partner.
    if (atout) {
      if (Tient(Moi, Haute2) && Tient(Part, Haute3) && nPart >= 2 && Tient(Gauche, Haute1))
        w = Priorite + 140 - c;
      else if (sequence == 1)
        w = Priorite + 125 - c;
      else if (Tient(Gauche, Haute1) && Tient(Part, Haute2))
        w = Priorite + 135 - c;
      else if (Tient(Moi, Haute2) && Tient(Droite, Haute1) && Tient(Droite, Haute3) && nMoi >= 2)
        w = Priorite + 90 - c;
      else
        w = Priorite + 105 - c;
    } else if (AdversaireCoupe) {
      // An opponent ruffs: a poor lead unless partner ruffs too.
      w = PartCoupe ? (Droite == 0 ? Priorite + 120 - c : Priorite + 140 - c) : Priorite + 100 - c;
    } else if (nPart == 0 && AtoutsPart) {
      // Partner is void with trumps: lead for a ruff, from a sequence first.
      if (Tous(Moi, {Roi, Dame, Valet, Dix}))
        w = Tient(Gauche, As) ? Priorite + 190 - c : Priorite + 180 - c;
      else if (Tous(Moi, {Roi, Dame, Valet}))
        w = Tient(Gauche, As) ? Priorite + 185 - c : Priorite + 175 - c;
      else if (Tous(Moi, {Dame, Valet, Dix}))
        w = Tous(adverses, {As, Roi}) ? Priorite + 160 - c : Priorite + 180 - c;
      else if (haut == G && nGauche == 1)
        w = Priorite + 150 - c;
      else if (haut == D && nDroite == 1)
        w = Priorite + 150 - c;
      else if (nAtoutsPart < nAtoutsMoi)
        w = Priorite + 155 - c;
      else
        w = Priorite + 140 - c;
    } else {
      // Set up the suit: lead from our sequences, through the honours of the left-hand opponent towards partner.
      if ((nMoi >= 2 && nPart >= 2 && nGauche == 1 && AtoutsGauche) || (nDroite == 1 && AtoutsDroite))
        w = Priorite + 100 - c;
      else if (nMoi >= 2 && nPart == 1 && nGauche >= 2 && nDroite >= 2 && AtoutsPart)
        w = Priorite + 145 - c;
      else if (Tous(camp, {Roi, Dame, Valet, Dix}) && plusLongueCamp > 3)
        w = Priorite + 180 - c;
      else if (Tous(camp, {Roi, Dame, Valet}) && plusLongueCamp > 2)
        w = Priorite + 175 - c;
      else if (Tous(Part, {Roi, Valet, Dix}) && Tient(Gauche, Dame))
        w = Priorite + 180 - c;
      else if (Tient(Moi, Haute2) && Tient(Part, Haute3) && nPart >= 2 && Tient(Gauche, Haute1))
        w = Priorite + 180 - c;
      else if (Moi > CarteDame && Part > CarteRoi && Tous(Droite, {As, Valet}))
        w = Priorite + 160 - c;
      else if (sequence == 1)
        w = Priorite + 145 - c;
      else if (Tient(Gauche, Haute1) && Tient(Part, Haute2))
        w = Priorite + 180 - c;
      else if (Tous(camp, {Dame, Valet, Dix}) && plusLongueCamp > 2)
        w = Tous(adverses, {As, Roi}) ? Priorite + 160 - c : Priorite + 180 - c;
      else if (Part > Droite)
        w = Priorite + 135 - c;
      else if (Tient(Moi, Haute2) && Tient(Droite, Haute1) && Tient(Droite, Haute3) && nMoi >= 2)
        w = Priorite + 80 - c;
      else
        w = Priorite + 105 - c;
    }
  }
  // A lead that cut off in this position before.
  if (HistoriqueEntame[e.Historique + static_cast<size_t>(c) * PasRangHistorique] == Cle) w += 100;
  return w;
}

int TListeSDM::PoidsSuiteAtout(const TCoup& m, int position, bool dernierDeCouleur, TraitsPli& t) const {
  const int J = Joueur, d = m.Couleur, c = m.RangHaut, T = Atout;
  // The card that cut off at this ply before: read only for a discard.
  auto K = [&] { return CoupTueurCouleur[Profondeur] == d && CoupTueurRang[Profondeur] == c; };
  t.Place(c);
  const int Entamee = t.CouleurEntame;
  const uint32_t* Tenue = t.Tenue;
  const uint32_t* Atouts = t.Atouts;
  const uint32_t Jouee1 = t.Jouee[1], Jouee2 = t.Jouee[2], Jouee3 = t.Jouee[3], Jouee4 = t.Jouee[4];
  // Whether J's side holds the highest card out of suit d, and twice J's
  // length in it: read only for a card of a side suit other than the suit led.
  auto hautDuCamp = [&] {
    const int haut = Detenteur(d, Restantes[d][Pli]);
    return haut != 0 && (haut & 1) == (J & 1);
  };
  auto longueur = [&] { return 2 * T_.NbCartes(Mains[J][d]); };

  // Fourth hand.
  if (position == 4) {
    // Following suit: low when the trick is already ruffed, else as in notrump (win as cheaply as possible).
    if (d == Entamee) {
      if (Entamee != T && (t.CouleurJouee[2] == T || t.CouleurJouee[3] == T)) return -c;
      return QuatriemeMain(t, c, d);
    }
    // Ruffing: ruff low when nobody ruffed, overruff only when it wins.
    if (d == T) {
      if (t.CouleurJouee[3] != T) return 50 - c;
      if (Atouts[4] > Jouee3) return Jouee4 > Jouee3 ? 50 - c : -50 - c;
      return -c;
    }
    // Discarding: from a long suit, keeping the side's winners; a throw on partner's trick first.
    int LT = longueur();
    if (Atouts[4] == 0) return 50 - c + 3 * LT + (K() ? 100 : 0);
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
    if (t.CouleurJouee[3] != T || Atouts[4] > Jouee3) return -50 - c + 3 * LT;
    return 50 - c + 3 * LT + (K() ? 100 : 0);
  }

  // Second hand.
  if (position == 2) {
    // Following suit: second hand low, unless partner can no longer follow and trumps are out.
    if (d == Entamee) {
      if (Tenue[3] != 0 || Atouts[3] == 0) return SecondeMain(t, c, d, true);
      return (Tenue[4] > Jouee1 || Jouee2 > Jouee1) ? 60 - c : 30 - c;
    }
    // Discarding: from a suit the side does not control, short suits kept for ruffs.
    if (d != T) {
      int LT = longueur();
      if (Atouts[2] == 0) return 3 * LT - c;
      if (hautDuCamp())
        LT = 8;
      else if (LT == 2)
        LT = 20;
      else if (LT == 4)
        LT = 8;
      return 2 * LT - c;
    }
    // Ruffing in second seat: only when third hand cannot overruff or must follow, with the lowest trump that wins.
    const int Z = dernierDeCouleur ? 90 - c : -c;
    if (Tenue[3] != 0) {
      if (Tenue[4] != 0) {
        if (Tenue[4] > (Tenue[3] | Jouee1)) return -c;
        const uint32_t U = Atouts[1] | Atouts[3];
        const int dessus = U ? T_.NbCartes(Atouts[2] & T_.MasqueHaut(PlusHaute(U) + 1)) : T_.NbCartes(Atouts[2]);
        if (dessus > std::max(T_.NbCartes(Atouts[1]), T_.NbCartes(Atouts[3])) && Atouts[4] != 0)
          return c == PlusHaute(Atouts[2]) ? 90 + c : 50 - c;
        return Z;
      }
      if (T_.NbCartes(Atouts[2]) < T_.NbCartes(Atouts[4]) || Atouts[4] == 0) return Z;
      const uint32_t U = Atouts[1] | Atouts[3];
      if (PlusHaute(U) < PlusBasse(Atouts[4]) && U > Jouee2) return Z;
      return -c;
    }
    if (Atouts[3] == 0) return (!(Tenue[4] > Jouee1) && (Tenue[4] != 0 || Atouts[4] == 0)) ? Z : -c;
    if (Tenue[4] == 0 && Atouts[4] != 0) return -c;
    if (Tenue[4] > Jouee1 && c < PlusBasse(Atouts[3])) return 50 - c;
    if (c > PlusHaute(Atouts[3])) return 110 - c;
    if (Atouts[3] > Atouts[2] && Jouee2 > (Atouts[3] & ~Bit(PlusHaute(Atouts[3])))) return 90 - c;
    return 70 + c;
  }

  // Third hand.
  // Following suit in third seat: as in notrump unless a ruff has come or may come after.
  if (d == Entamee) {
    if (d == T || (t.CouleurJouee[2] != T && (Tenue[4] != 0 || Atouts[4] == 0))) return TroisiemeMain(t, c, d);
    if (t.CouleurJouee[2] == T) return 160 - c;
    if (!(Jouee2 > Jouee1)) return 160 - c;
    if (Jouee3 > Jouee2) return 160 - c;
    return 130 - c;
  }
  // Discarding in third seat: throw a loser on partner's winning card, keep winners and ruffing suits.
  if (d != T) {
    int LT = longueur();
    if (Atouts[3] != 0 && !hautDuCamp()) {
      if (LT == 2)
        LT = 16;
      else if (LT == 4)
        LT = 12;
    }
    int w;
    if (Atouts[3] == 0)
      w = 3 * LT - c;
    else if (t.CouleurJouee[2] == 0 || (t.CouleurJouee[2] == Entamee && !(Jouee2 > Jouee1))) {
      if (Tenue[4] == 0)
        w = Atouts[4] == 0 ? 150 - c + 3 * LT : Atouts[3] > Atouts[4] ? 3 * LT - c : 120 - c + 3 * LT;
      else
        w = !(Tenue[4] > Jouee1) ? 160 - c + 3 * LT : 3 * LT - c;
    } else if (t.CouleurJouee[2] == T) {
      w = Atouts[3] > Jouee2 ? 3 * LT - c : 160 - c + 3 * LT;
    } else {
      w = 3 * LT - c;
    }
    return w + (K() ? 100 : 0);
  }
  // Ruffing in third seat: after a discard, ruff when fourth hand does not overruff.
  if (t.CouleurJouee[2] == 0) {
    if (Tenue[4] != 0) return Tenue[4] > Jouee1 ? 160 - c : 130 - c;
    if (Atouts[4] == 0) return -c;
    if (Atouts[3] > Atouts[4]) return Jouee3 > Atouts[4] ? 160 - c : 120 - c;
    return 120 - c;
  }
  // After a ruff by second hand: overruff, or throw a low trump only when it wins.
  if (t.CouleurJouee[2] == T) {
    if (Tenue[4] != 0 || Atouts[4] == 0) return Jouee3 > Jouee2 ? 160 - c : -c;
    if (Jouee3 > Jouee2) return Jouee3 > Atouts[4] ? 160 - c : 145 - c;
    return -c;
  }
  if (Tenue[4] != 0) return (!(Jouee2 > Jouee1) && !(Tenue[4] > Jouee1)) ? -c : 160 - c;
  if (Atouts[4] == 0) return Jouee2 > Jouee1 ? 150 - c : -c;
  if (Jouee3 > Atouts[4]) return 170 - c;
  if (Jouee2 > Jouee1) return 150 - c;
  return 130 - c;
}

}  // namespace tirvalde
