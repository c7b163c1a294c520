// Quick-trick cut-offs of trump contracts.
//
// The single-suit counts hold in a trump contract only while nobody can
// ruff: a side suit is counted for at most as many rounds as each opponent
// still holding trumps can follow (the caps), and trumps are drawn first.
// Extra trump length counts once the opponents have no trump left.  Every
// count is a lower bound on the tricks of the counted side; a position that
// fits none of the sure patterns below is left to the search.
#include <algorithm>
#include <array>
#include <cassert>

#include "solver/SolveurDM.h"

namespace tirvalde {

// Caps of the side suits for L's side after t rounds of trumps: an opponent
// who may still hold a trump then follows in suit s only as long as his
// holding lasts.  The trump suit keeps its cap.
void TListeSDM::PlafondsAtout(int L, int t, std::array<int, 5>& plafonds) const {
  const int T = Atout, G = Suivant[L], D = Precedent[L];
  const int lG = T_.NbCartes(Mains[G][T]), lD = T_.NbCartes(Mains[D][T]);
  for (int s = 1; s <= 4; ++s) {
    if (s == T) continue;
    const int a = lG - t < 1 ? 7 : T_.NbCartes(Mains[G][s]);
    const int d = lD - t < 1 ? 7 : T_.NbCartes(Mains[D][s]);
    plafonds[s] = std::clamp(std::min(a, d), 0, 7);
  }
}

// At a trick start: L's side draws its top trumps, cashes its side suits
// while the opponents must follow, and makes its remaining trumps when the
// opponents have none left.
void TListeSDM::TestLeveesSuresAtout(TNoeud* Nd) {
  const int T = Atout, L = Nd->MainSuivante, P = Partenaire[L], G = Suivant[L], D = Precedent[L];
  assert(T != 0);
  const int restants = NbPlis - Pli;
  const int lL = T_.NbCartes(Mains[L][T]), lP = T_.NbCartes(Mains[P][T]);
  const int lG = T_.NbCartes(Mains[G][T]), lD = T_.NbCartes(Mains[D][T]);
  const int longue = std::max(lL, lP);
  const int besoin = Besoin(L, Nd->PlisFaits, Pli);
  if (lG + lD == 0 && longue >= besoin) {
    // The opponents have no trump: every trick the long trump hand plays a
    // trump to is the side's.  The count rests on the lengths alone.
    DecideCoupure(Nd, L, longue, AucunRang, Nd->PlisFaits, Pli);
    return;
  }
  int t = 0, rangAtout = 13;
  TDemandeLevees demande;
  demande.Camp = L;
  demande.Depart = 1;
  if (lL > 0) {
    const TCompteCouleur a = AnalyseCouleur(L, T, 7);
    if (a.Levees > 0) {
      t = a.Levees;
      rangAtout = a.Rang;
      demande.Depart = a.Fin;  // 0: the run of trumps may end in either hand
    }
  }
  PlafondsAtout(L, t, demande.Plafonds);
  demande.Exclut(T);
  demande.Besoin = besoin - t;
  // Whatever the side suits give, the trumps below add at most the long
  // trump hand's length to them.
  demande.Plancher = besoin - longue;
  // A hand of the side with fewer trumps than the rounds drawn throws side
  // cards on them (the trumps left are the counts' below).
  demande.Jetees = {std::max(0, t - lL), std::max(0, t - lP)};
  TLevees compte = LeveesSures(demande);
  const int n = compte.Levees;
  compte.RangsDecisifs[T] = t > 0 ? rangAtout : 13;
  int q = t + n;
  // Once the opponents have no trump left, the side's long trump hand makes
  // every trump it still holds, keeping them for the end: it then has only
  // restants - longue other cards to play to the side suits.
  const int x = std::max(lG, lD) - t > 0 ? 0 : std::max(0, longue - t);
  if (x > 0) q = std::max(q, t + std::min(n, std::max(0, restants - longue)) + x);
  if (t == 0 && lL + lP > 0 && q < besoin) {
    // No trump to cash from the lead: the sure trump tricks of one hand of
    // the side come on top of the side suits.  That hand may have to spend
    // some of those trumps on tricks of the run when it has no other card:
    // the side still makes every trick but those the opponents' higher
    // trumps take.
    AtoutsSursEnPlus(L, G, n, restants, q, compte.RangsDecisifs[T]);
  }
  if (q > 0) {
    DecideCoupure(Nd, L, q, compte.RangsDecisifs, Nd->PlisFaits, Pli);
    if (Nd->Tranche) return;
  }
  // The defenders' sure trump tricks.
  DecideAtoutsSurs(Nd, G, L, 0, Nd->PlisFaits, Pli);
}

// Settles Nd when the sure trump tricks of the better hand of d's side,
// against the trumps of L's side (and `table`, a trump of L's already on
// the table), decide the target.  `faits` and `joues` as for DecideCoupure.
void TListeSDM::DecideAtoutsSurs(TNoeud* Nd, int d, int L, uint32_t table, int faits, int joues) {
  const int P = Partenaire[L], R = Partenaire[d];
  int rD = 13, rR = 13, dD = 0, dR = 0;
  const int kD = AtoutsSurs(d, L, P, table, rD, dD), kR = AtoutsSurs(R, L, P, table, rR, dR);
  if (kD + kR == 0) return;
  std::array<int, 5> rangs = AucunRang;
  // Of two equal counts, the one resting on fewer cards.
  rangs[Atout] = kD > kR ? rD : kR > kD ? rR : std::max(rD, rR);
  DecideCoupure(Nd, d, std::max(kD, kR), rangs, faits, joues);
}

// The sure trump tricks of the better hand of h's side on top of `base`
// tricks of a count, against the trumps of L's side: each trump of L's side
// above that hand's run may take one of the `restants` tricks.  Raises q (and
// sets `rang` to the lowest trump relied on) when that beats it.
void TListeSDM::AtoutsSursEnPlus(int h, int L, int base, int restants, int& q, int& rang) const {
  for (int x : {h, Partenaire[h]}) {
    int r = 13, dessus = 0;
    const int k = AtoutsSurs(x, L, Partenaire[L], 0, r, dessus);
    const int total = std::min(base + k, restants - dessus);
    if (k > 0 && total > q) q = total, rang = r;
  }
}

// Trump tricks x makes for his side, whatever happens, against the trumps of
// a and b (and `table`, an opponent's trump already on the table).  Take the
// run W of x's top trumps down to the first opponent's trump below x's
// highest: a card of W loses only to an opponent's trump above it, that is
// above all of W, and each such trump beats at most one of them; every card
// is played in the end.  So x makes |W| - (opponent trumps above W) tricks.
// `rang` receives the lowest card of W (the owners from there up are what
// the count rests on; 13 against no trump at all, when only the lengths
// count), `dessus` the number of opponent trumps above W.
int TListeSDM::AtoutsSurs(int x, int a, int b, uint32_t table, int& rang, int& dessus) const {
  const int T = Atout;
  assert(T != 0 && (a & 1) != (x & 1) && (b & 1) != (x & 1));
  const uint32_t h = Mains[x][T], adverses = Mains[a][T] | Mains[b][T] | table;
  rang = 13;
  dessus = 0;
  if (h == 0) return 0;
  const int haut = PlusHaute(h);
  const uint32_t dessous = adverses & ((1u << haut) - 1);
  const uint32_t w = dessous ? h & ~((2u << PlusHaute(dessous)) - 1) : h;
  dessus = T_.NbCartes(adverses) - T_.NbCartes(dessous);
  const int k = T_.NbCartes(w) - dessus;
  if (k <= 0) return 0;
  // Against no trump at all, x makes every trump he holds: the count then
  // rests on the suit lengths alone, which the stored positions carry.
  rang = adverses == 0 ? 13 : PlusBasse(w);
  return k;
}

// Right after a lead (C is the node of the card led): the sure tricks of the
// side of the second hand G, the current trick included, by the cases of
// the suit led, who holds its highest card and who can ruff (0: none).
TListeSDM::TLevees TListeSDM::LeveesAdversesAtout(TNoeud* C) {
  const int T = Atout, L = C->Joueur, P = Partenaire[L], G = Suivant[L], D = Precedent[L];
  assert(T != 0 && PositionPli == 1);
  const int X = C->CouleurCarte;
  const int restants = NbPlis - Pli + 1;
  const uint32_t o = Restantes[X][Pli - 1] & ~Mains[L][X];  // the card led and the three others' cards
  const int w = Detenteur(X, o);
  const bool defense = w == G || w == D;
  auto coupe = [&](int x) { return Mains[x][X] == 0 && Mains[x][T] != 0; };
  TLevees resultat;
  // When L's side wins this trick unless ruffed and no defender ruffs, only
  // the last case below is left; it counts what the trick start already
  // counted (the defenders' trumps against none), so with those counts on
  // there is nothing to add.
  if (Options.AnalyseCouleur && !defense && (X == T || (!coupe(G) && !coupe(D)))) return resultat;
  const int lL = T_.NbCartes(Mains[L][T]), lP = T_.NbCartes(Mains[P][T]);
  const int lG = T_.NbCartes(Mains[G][T]), lD = T_.NbCartes(Mains[D][T]);
  const int longue = std::max(lG, lD);
  const int besoin = Besoin(G, C->Pere->PlisFaits, Pli - 1);

  // The side suits other than X, cashed by G's side from the hand `depart`
  // after t rounds of trumps, while L and P must follow.  `eL`: the card led
  // is a trump counted in those rounds; `eP`: P may throw a card of any side
  // suit on this trick.
  // `jetees`, `laissees`: as in TDemandeLevees, for G and D.
  auto couleursLibres = [&](int t, int eL, int eP, int depart, int manque, std::array<int, 2> jetees,
                            std::array<int, 2> laissees) {
    TDemandeLevees demande;
    demande.Camp = G;
    demande.Jetees = jetees;
    demande.Laissees = laissees;
    demande.Besoin = manque;
    demande.Depart = depart;
    for (int s = 1; s <= 4; ++s) {
      if (s == X || s == T) {
        demande.Exclut(s);
        continue;
      }
      const int a = lL - t + eL < 1 ? 7 : T_.NbCartes(Mains[L][s]);
      const int d = lP - t < 1 ? 7 : std::max(0, T_.NbCartes(Mains[P][s]) - eP);
      demande.Plafonds[s] = std::min(a, d);
    }
    return LeveesSures(demande);
  };

  int q = 0;
  if (defense && (X == T || !coupe(P))) {
    // A defender holds the highest card of the suit led, and P cannot ruff:
    // the suit led is counted with its card on the table, L and P following
    // in it (its cap).
    int cap = 7;
    if (X != T) {
      const int a = lL == 0 ? 7 : T_.NbCartes(Mains[L][X]) + 1;
      const int d = lP == 0 ? 7 : T_.NbCartes(Mains[P][X]);
      cap = std::clamp(std::min({a, d, restants - longue}), 0, 7);
    }
    const TCompteCouleur menee = CompteCouleurMenee(L, X, cap, C->RangCarte);
    const int t0 = menee.Levees, r0 = menee.Rang, b0 = menee.Fin;
    if (t0 == 0) return resultat;
    if (t0 >= besoin) {
      // The suit led alone is enough.
      resultat.RangsDecisifs[X] = r0;
      resultat.Levees = std::min(t0, restants);
      return resultat;
    }
    int t = 0, eL = 0, rangAtout = 13, depart = b0;
    if (X == T) {
      t = t0, eL = 1;
    } else {
      // Then trumps, from the hand the suit led ends in.
      TCompteCouleur meilleur;
      int depuis = 0;
      for (int h : {G, D}) {
        const int bit = h == G ? 1 : 2;
        if (!(b0 & bit) || Mains[h][T] == 0) continue;
        const TCompteCouleur a = AnalyseCouleur(h, T, 7);
        if (a.Levees > meilleur.Levees) meilleur = a, depuis = h;
      }
      if (meilleur.Levees > 0) {
        t = meilleur.Levees;
        rangAtout = meilleur.Rang;
        depart = depuis == G ? meilleur.Fin : ((meilleur.Fin & 1) << 1) | ((meilleur.Fin & 2) >> 1);
      }
    }
    const int avant = X == T ? t0 : t0 + t;  // tricks before the side suits
    // A hand of G's side short of the suit led or of trumps throws cards on
    // their rounds: side cards, or what is left of the suit led (the trumps
    // left are the counts' below).
    std::array<int, 2> jetees{}, laissees{};
    for (const int h : {0, 1}) {
      const int x = T_.NbCartes(Mains[h == 0 ? G : D][X]), a = h == 0 ? lG : lD;
      if (X == T) {
        jetees[h] = std::max(0, t0 - a);
      } else {
        jetees[h] = std::max(0, t0 - x) + std::max(0, t - a);
        laissees[h] = std::max(0, x - t0);
      }
    }
    resultat = couleursLibres(t, eL, 0, depart, besoin - avant, jetees, laissees);
    const int n = resultat.Levees;
    q = avant + n;
    // Once L and P have no trump left, the defenders' long trump hand makes
    // every trump it still holds, keeping them: it has restants - longue
    // other cards for the other tricks.
    const int x = lL - t + eL <= 0 && lP - t <= 0 ? std::max(0, longue - t) : 0;
    if (x > 0) {
      const int libres = restants - longue - (X == T ? 0 : t0);
      q = std::max(q, avant + std::min(n, std::max(0, libres)) + x);
    }
    if (X != T && t == 0 && q < besoin) {
      // No trump to cash: a defender's sure trump tricks on top.
      AtoutsSursEnPlus(G, L, t0 + n, restants, q, rangAtout);
    }
    resultat.RangsDecisifs[X] = std::min(resultat.RangsDecisifs[X], r0);
    if (X != T) resultat.RangsDecisifs[T] = std::min(resultat.RangsDecisifs[T], rangAtout);
  } else if (X != T && (coupe(G) || coupe(D))) {
    // A defender void in the suit led wins the trick by ruffing: G with a
    // trump above all of P's when P can ruff after him, or D, last to play,
    // above P's.  P may then throw a side card instead.
    const bool pCoupe = coupe(P);
    const int hautP = PlusHaute(Mains[P][T]);
    int rangAtout = 13, depart = 0;
    for (int h : {G, D}) {
      if (!coupe(h)) continue;
      if (!pCoupe) {
        depart = h == G ? 1 : 2;
        break;
      }
      const uint32_t dessus = Mains[h][T] & ~((2u << hautP) - 1);
      if (dessus) {
        depart = h == G ? 1 : 2;
        rangAtout = PlusBasse(dessus);
        break;
      }
    }
    if (depart == 0) return resultat;
    if (depart == 1 && lL == 0 && lP == 0 && restants <= lD && restants <= lG) {
      q = restants;  // G and D hold nothing but trumps, L and P none
    } else {
      // The ruffer's partner, out of the suit led too, throws a card on it.
      std::array<int, 2> jetees{};
      if (Mains[depart == 1 ? D : G][X] == 0) jetees[depart == 1 ? 1 : 0] = 1;
      resultat = couleursLibres(0, 0, pCoupe ? 1 : 0, depart, besoin - 1, jetees, {0, 0});
      const int n = resultat.Levees;
      q = 1 + n;
      // And a defender's sure trump tricks, the ruffing trump set aside.
      const int ruffeur = depart == 1 ? G : D;
      const int carte = rangAtout < 13 ? rangAtout : PlusBasse(Mains[ruffeur][T]);
      Mains[ruffeur][T] &= ~(1u << carte);
      int rangK = 13;
      if (q < besoin) AtoutsSursEnPlus(G, L, 1 + n, restants, q, rangK);
      Mains[ruffeur][T] |= 1u << carte;
      resultat.RangsDecisifs[T] = std::min({resultat.RangsDecisifs[T], rangAtout, rangK});
    }
  } else if (X != T && !defense && !coupe(G) && !coupe(D) && lL == 0 && lP == 0) {
    // L's side wins this trick, but holds no trump: every trump of the
    // defenders' long trump hand is a trick later.
    q = longue;
  }
  resultat.Levees = std::min(q, restants);
  return resultat;
}

void TListeSDM::TestLeveesAdversesAtout(TNoeud* C) {
  const int L = C->Joueur, G = Suivant[L];
  if (const TLevees q = LeveesAdversesAtout(C); q.Levees > 0) {
    DecideCoupure(C, G, q.Levees, q.RangsDecisifs, C->Pere->PlisFaits, Pli - 1);
    return;
  }
  // Otherwise the defenders' sure trump tricks, a trump led counting as one
  // of L's.  (Tried after a case's count as well, they settled no further
  // node on the saved deals.)  That is the count made at the trick start,
  // on the same cards and for the same goal, and a trick start it did not
  // settle is the only way here: it is made again only when the counts at
  // a trick start are switched off.
  if (Options.AnalyseCouleur) return;
  const uint32_t table = C->CouleurCarte == Atout ? 1u << C->RangCarte : 0;
  DecideAtoutsSurs(C, G, L, table, C->Pere->PlisFaits, Pli - 1);
}

}  // namespace tirvalde
