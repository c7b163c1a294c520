// Single-suit analysis.  With player p of a side on lead in suit s, how many
// tricks in a row can the side take in s alone, when the other side follows
// (or shows out) to do its best?  A run ends at the first trick the side
// loses, or when the hand that won the last trick has no card of s left to
// lead.  No other suit is looked at: a player out of s shows out, and what he
// throws is not modelled.
//
// The answer serves only to settle nodes of the main search early, so it must
// be a count the side makes against any defence.  The search below restricts
// the side's own choices (it leads only when it holds the highest card out,
// third hand only tries to win the trick when it can) but never the other
// side's: every run of equivalent cards of a defender is tried.
//
// Each answer carries the lowest rank whose place mattered (the lowest
// winning card of the tricks of the line the side relies on, where more than
// one card of the suit was played), and the hands in which the line can end,
// so that sure-trick counts can chain suits.
#include <algorithm>
#include <bit>

#include "solver/SolveurDM.h"

namespace tirvalde {

namespace {

// The top of the run of equivalent cards that x belongs to in holding h: cards
// between them are h's own or were no longer out when the trick started.
int HautGroupe(int x, uint32_t h, uint32_t debutPli) {
  const uint32_t plein = (h | ~debutPli) & 0x1FFF;
  // The unbroken block of `plein` from x up; its highest card of h.
  const int longueur = std::countr_one(plein >> x);
  const uint32_t bloc = ((uint32_t{1} << longueur) - 1) << x;
  return PlusHaute(h & bloc);
}

// Pushes the run tops of the cards of h between a and b (inclusive), lowest
// first, skipping a top already pushed.
int PousseGroupes(int a, int b, uint32_t h, uint32_t debutPli, int* candidats, int n) {
  a = std::max(a, 0);
  if (a > b) return n;
  uint32_t reste = h & (((uint32_t{2} << b) - 1) & ~((uint32_t{1} << a) - 1));
  while (reste) {
    const int x = std::countr_zero(reste);
    const int y = HautGroupe(x, h, debutPli);
    if (n == 0 || candidats[n - 1] != y) candidats[n++] = y;
    reste &= ~((uint32_t{2} << y) - 1);
  }
  return n;
}

}  // namespace

void TListeSDM::VideTablesCouleur() {
  for (uint32_t i : EntreesCouleur) TablesCouleur[i] = TEntreeCouleur{};
  EntreesCouleur.clear();
  for (uint32_t i : CasesMemoCouleur) MemoCouleur[i] = TMemoCouleur{};
  CasesMemoCouleur.clear();
}

// AnalyseCouleur when the table has no answer yet: works it out and keeps it.
void TListeSDM::AnalyseCouleurNouvelle(int p, int s, int c, uint32_t m, size_t i) {
  TCompteCouleur r;
  const int w = m ? Detenteur(s, m) : 0;
  if (w != 0 && (w & 1) == (p & 1) && Mains[p][s] != 0) {
    TDemandeCouleur demande;
    for (int x = 1; x <= 4; ++x) demande.Mains[x] = Mains[x][s];
    demande.Couleur = s;
    demande.Meneur = p;
    demande.Plafond = c;
    r = ResoutCouleurDisposition(demande);
  }
  // Noted before it is written, so that an entry is never left behind
  // unnoted (and so never emptied) by a failed allocation.
  EntreesCouleur.push_back(static_cast<uint32_t>(i));
  TEntreeCouleur& e = TablesCouleur[i];
  e.LeveesCouleur = static_cast<uint8_t>(r.Levees);
  e.RangCouleur = static_cast<uint8_t>(r.Rang);
  e.FinCouleur = static_cast<uint8_t>(r.Fin);
}

TListeSDM::TCompteCouleur TListeSDM::CompteCouleur(const std::array<uint32_t, 5>& mains, int p, int cap,
                                                   int carteFixee) {
  TDemandeCouleur demande;
  demande.Mains = mains;
  demande.Meneur = p;
  demande.Plafond = cap;
  demande.CarteFixee = carteFixee;
  return ResoutCouleur(demande);
}

TListeSDM::TCompteCouleur TListeSDM::CompteCouleurAllegee(int p, int s, int cap, int e,
                                                          const std::array<int, 2>& retirees) {
  TDemandeCouleur demande;
  for (int x = 1; x <= 4; ++x) demande.Mains[x] = Mains[x][s];
  for (int h = 0; h < 2; ++h) {
    uint32_t& main = demande.Mains[h == 0 ? e : Partenaire[e]];
    for (int k = 0; k < retirees[h] && main != 0; ++k) main &= main - 1;
  }
  TCompteCouleur r;
  uint32_t restantes = 0;
  for (int x = 1; x <= 4; ++x) restantes |= demande.Mains[x];
  const int w = restantes ? Detenteur(s, restantes) : 0;
  if (w == 0 || (w & 1) != (p & 1) || demande.Mains[p] == 0) return r;
  demande.Couleur = s;
  demande.Meneur = p;
  demande.Plafond = cap;
  return ResoutCouleurDisposition(demande);
}

// The search proper.  When the request has a fixed card, the player before
// its Meneur has led it: it is his only card to the first trick, which
// Meneur's side then plays second and fourth (played here first and third,
// the fixed card last: the order changes nothing, every card being in view).
TListeSDM::TCompteCouleur TListeSDM::ResoutCouleur(const TDemandeCouleur& demande) {
  const int M = demande.Meneur, P = Partenaire[M];
  assert(M >= 1 && M <= 4 && demande.Plafond >= 0);
  assert(demande.CarteFixee < 0 ||
         (demande.CarteFixee <= 12 &&
          !((demande.Mains[1] | demande.Mains[2] | demande.Mains[3] | demande.Mains[4]) & (1u << demande.CarteFixee))));
  Analyse.Meneur = M;
  Analyse.CarteFixee = demande.CarteFixee;
  Analyse.Mains = demande.Mains;
  if (demande.CarteFixee >= 0) Analyse.Mains[Precedent[M]] |= 1u << demande.CarteFixee;
  const uint32_t restantes = Analyse.Mains[1] | Analyse.Mains[2] | Analyse.Mains[3] | Analyse.Mains[4];
  Analyse.Borne =
      std::min<int>(demande.Plafond, std::max(T_.NbCartes(Analyse.Mains[M]), T_.NbCartes(Analyse.Mains[P])));
  // From the most tricks down: the first target reached is the count (a
  // target reached is reached by every smaller one).
  TCompteCouleur r;
  for (int cible = Analyse.Borne; cible >= 1; --cible) {
    Analyse.Cible = cible;
    const TIssueCouleur issue = ChercheCouleur(0, M, 0, 1, restantes);
    if (!issue.Ok) continue;
    r.Levees = cible;
    r.Rang = issue.Rang;
    r.Fin = issue.Fin;
    break;
  }
  return r;
}

// The answer of ResoutCouleur, looked up first among the layouts already
// solved.  Every comparison of the analysis is between cards still out (cards
// no longer out only join runs), so the same owners of the cards out, in the
// same order, give the same answer whatever their ranks; the rank of the
// answer is kept as its place among the cards out.
TListeSDM::TCompteCouleur TListeSDM::ResoutCouleurDisposition(const TDemandeCouleur& demande) {
  uint32_t restantes = 0;
  for (int x = 1; x <= 4; ++x) restantes |= demande.Mains[x];
  if (demande.CarteFixee >= 0) restantes |= 1u << demande.CarteFixee;
  const int n = T_.NbCartes(restantes);
  // A cap above the longer holding of the side counts no more than that
  // holding: one answer serves every such cap.
  const int M = demande.Meneur;
  TDemandeCouleur d = demande;
  d.Plafond = std::min<int>(demande.Plafond,
                            std::max(T_.NbCartes(demande.Mains[M]), T_.NbCartes(demande.Mains[Partenaire[M]])));
  const int c = d.Plafond;
  // Owners (player - 1, two bits per card, highest card lowest), turned so
  // that the counted player reads 0: every field plus 4 - (M - 1), modulo 4.
  const uint32_t motif = Motif(demande.Couleur, restantes);
  const uint32_t k = (5u - static_cast<uint32_t>(M)) & 3u;
  constexpr uint32_t Hauts = 0xAAAAAAAAu;
  const uint32_t tour = k * 0x55555555u & ((1u << (2 * n)) - 1);  // n <= 13 cards
  const uint32_t relatif = ((motif & ~Hauts) + (tour & ~Hauts)) ^ ((motif ^ tour) & Hauts);
  const uint64_t fixe = demande.CarteFixee >= 0 ? T_.RangRelatif(demande.CarteFixee, restantes) : 0;  // 1..13, 0 = none
  const uint64_t cle = uint64_t{relatif} | uint64_t(n) << 26 | uint64_t(c) << 30 | fixe << 33 | uint64_t{1} << 37;
  constexpr uint64_t MasqueCle = (uint64_t{1} << 38) - 1;
  uint64_t& e = Dispositions[(cle * 0x9E3779B97F4A7C15ull) >> (64 - BitsDispositions)];
  TCompteCouleur r;
  if ((e & MasqueCle) == cle) {
    r.Levees = static_cast<int>(e >> 38 & 15);
    r.Rang = T_.NiemeCarte(static_cast<int>(e >> 42 & 15), restantes);
    r.Fin = static_cast<int>(e >> 46 & 3);
    return r;
  }
  r = ResoutCouleur(d);
  const uint64_t place = r.Rang >= 13 ? 0 : T_.RangRelatif(r.Rang, restantes);
  e = cle | uint64_t(r.Levees) << 38 | place << 42 | uint64_t(r.Fin) << 46;
  return r;
}

// Candidates of player `joueur` at `position` (0 = lead .. 3 = fourth hand) of
// the trick led by `meneur`; -1 alone means he shows out.
int TListeSDM::CandidatsCouleur(int position, int joueur, int pli, uint32_t debutPli, int* candidats) const {
  const uint32_t h = Analyse.Mains[joueur];
  const bool fixe = Analyse.CarteFixee >= 0 && pli == 1;
  int n = 0;
  switch (position) {
    case 0: {
      // The side leads only while it holds the highest card that can still
      // come to the trick.  With a card already led by the player before,
      // the side plays to that trick, and may have none of the suit.
      const uint32_t contre = fixe ? Analyse.Mains[Suivant[joueur]] | (1u << Analyse.CarteFixee)
                                   : Analyse.Mains[Suivant[joueur]] | Analyse.Mains[Precedent[joueur]];
      const int adverse = PlusHaute(contre);
      if (adverse > std::max(PlusHaute(h), PlusHaute(Analyse.Mains[Partenaire[joueur]]))) return 0;
      if (h == 0) {
        if (!fixe) return 0;
        candidats[n++] = -1;
      } else if (adverse < 0) {
        candidats[n++] = HautGroupe(PlusBasse(h), h, debutPli);
        if (PlusHaute(h) != candidats[0]) candidats[n++] = PlusHaute(h);
      } else if (T_.NbCartes(h) == 1) {
        candidats[n++] = PlusHaute(h);
      } else {
        const int a = PlusHaute(Analyse.Mains[Partenaire[joueur]]) < adverse ? adverse + 1 : PlusBasse(h);
        n = PousseGroupes(a, PlusHaute(h), h, debutPli, candidats, 0);
      }
      return n;
    }
    case 1: {
      if (h == 0) {
        candidats[n++] = -1;
        return n;
      }
      const int l = Analyse.Cartes[0];
      if (PlusHaute(h) > l) {
        n = PousseGroupes(l + 1, 12, h, debutPli, candidats, 0);
        n = PousseGroupes(0, l - 1, h, debutPli, candidats, n);
      } else {
        n = PousseGroupes(0, 12, h, debutPli, candidats, 0);
      }
      return n;
    }
    case 2: {
      if (h == 0) {
        candidats[n++] = -1;
        return n;
      }
      const int adverse = fixe ? std::max(Analyse.CarteFixee, Analyse.Cartes[1])
                               : std::max(PlusHaute(Analyse.Mains[Suivant[joueur]]), Analyse.Cartes[1]);
      // Third hand plays to win the trick when his partner's card would not.
      const int a = adverse > Analyse.Cartes[0] ? adverse + 1 : PlusBasse(h);
      n = PousseGroupes(a, 12, h, debutPli, candidats, 0);
      return n;  // may be 0: he cannot win the trick and the run ends
    }
    default: {
      if (fixe) {
        candidats[n++] = Analyse.CarteFixee;
        return n;
      }
      if (h == 0) {
        candidats[n++] = -1;
        return n;
      }
      const int o = std::max(Analyse.Cartes[0], Analyse.Cartes[2]);
      if (PlusHaute(h) > o && o > Analyse.Cartes[1]) {
        n = PousseGroupes(o + 1, 12, h, debutPli, candidats, 0);
        n = PousseGroupes(0, o - 1, h, debutPli, candidats, n);
      } else {
        n = PousseGroupes(0, 12, h, debutPli, candidats, 0);
      }
      return n;
    }
  }
}

// Position `position` of trick `pli`, led by `meneur`; `faits` tricks won so
// far; `debutPli` the cards out when the trick started.  Positions 0 and 2
// are the counted side's choices, 1 and 3 the other side's.
TListeSDM::TIssueCouleur TListeSDM::ChercheCouleur(int position, int meneur, int faits, int pli, uint32_t debutPli) {
  int joueur = meneur;
  for (int k = 0; k < position; ++k) joueur = Suivant[joueur];
  int candidats[9];
  const int n = CandidatsCouleur(position, joueur, pli, debutPli, candidats);
  const bool camp = (position & 1) == 0;
  TIssueCouleur issue;
  if (n == 0) return issue;  // the side cannot go on (or cannot win this trick)
  if (!camp) issue.Ok = true, issue.Fin = 3;
  // The side's choice: for each hand a line can end in, the line ending
  // there that rests on the fewest cards (highest rank) of those tried; r3
  // for a line that may end in either.  The lines are tried until both
  // ends are open.
  int r1 = -1, r2 = -1, r3 = -1, r0 = -1;
  for (int i = 0; i < n; ++i) {
    const int carte = candidats[i];
    Analyse.Cartes[position] = carte;
    if (carte >= 0) Analyse.Mains[joueur] &= ~(1u << carte);
    const TIssueCouleur f = position == 3 ? FinPliCouleur(meneur, faits, pli, debutPli)
                                          : ChercheCouleur(position + 1, meneur, faits, pli, debutPli);
    if (carte >= 0) Analyse.Mains[joueur] |= 1u << carte;
    if (camp) {
      if (!f.Ok) continue;
      if (f.Fin == 0) r0 = std::max<int>(r0, f.Rang);
      if (f.Fin & 1) r1 = std::max<int>(r1, f.Rang);
      if (f.Fin & 2) r2 = std::max<int>(r2, f.Rang);
      if (f.Fin == 3) r3 = std::max<int>(r3, f.Rang);
      if (r1 >= 0 && r2 >= 0) break;  // both ends open: enough searched
    } else {
      if (!f.Ok) return TIssueCouleur{};  // refuted
      issue.Fin &= f.Fin;
      issue.Rang = std::min(issue.Rang, f.Rang);
    }
  }
  if (camp) {
    // Every hand some line ends in is open to the side, resting on the
    // ranks of the lines it takes: one line ending in either hand, or the
    // best line for each hand.
    if (r1 < 0 && r2 < 0) {
      // Only lines whose last trick is won in a hand the defence chooses.
      if (r0 < 0) return issue;
      issue.Ok = true;
      issue.Fin = 0;
      issue.Rang = static_cast<int8_t>(r0);
      return issue;
    }
    issue.Ok = true;
    issue.Fin = static_cast<uint8_t>((r1 >= 0 ? 1 : 0) | (r2 >= 0 ? 2 : 0));
    issue.Rang = static_cast<int8_t>(issue.Fin == 1 ? r1 : issue.Fin == 2 ? r2 : std::max(r3, std::min(r1, r2)));
  }
  return issue;
}

// The four cards of trick `pli` are in Analyse.Cartes.
TListeSDM::TIssueCouleur TListeSDM::FinPliCouleur(int meneur, int faits, int pli, uint32_t debutPli) {
  int gagnant = 0, meilleure = -1, nb = 0;
  uint32_t joues = 0;
  for (int k = 0, x = meneur; k < 4; ++k, x = Suivant[x]) {
    const int c = Analyse.Cartes[k];
    if (c < 0) continue;
    ++nb;
    joues |= 1u << c;
    if (c > meilleure) meilleure = c, gagnant = x;
  }
  TIssueCouleur issue;
  if ((gagnant & 1) != (Analyse.Meneur & 1)) return issue;  // trick lost: the run ends
  ++faits;
  const int reste = Analyse.Borne - pli;
  int rang = 13;
  if (nb == 1)
    faits += reste;  // nobody else holds the suit: the winner cashes the rest
  else
    rang = meilleure;
  const uint8_t bit = gagnant == Analyse.Meneur ? 1 : 2;
  if (faits >= Analyse.Cible) {
    issue.Ok = true;
    issue.Fin = bit;
    issue.Rang = static_cast<int8_t>(rang);
    return issue;
  }
  if (Analyse.Mains[gagnant] == 0 || faits + reste < Analyse.Cible) return issue;
  const int8_t garde[4] = {static_cast<int8_t>(Analyse.Cartes[0]), static_cast<int8_t>(Analyse.Cartes[1]),
                           static_cast<int8_t>(Analyse.Cartes[2]), static_cast<int8_t>(Analyse.Cartes[3])};
  issue = ChercheCouleur(0, gagnant, faits, pli + 1, debutPli & ~joues);
  for (int k = 0; k < 4; ++k) Analyse.Cartes[k] = garde[k];
  if (issue.Ok) issue.Rang = static_cast<int8_t>(std::min<int>(issue.Rang, rang));
  return issue;
}

// Suit d for the opponents of s, s having led `carteFixee`: the count from
// the memo, or worked out (G, on s's left, playing next) and remembered.
TListeSDM::TCompteCouleur TListeSDM::CompteCouleurMenee(int s, int d, int cap, int carteFixee) {
  assert(PositionPli == 1 && carteFixee >= 0 && carteFixee <= 12 && (Restantes[d][Pli] & (1u << carteFixee)) == 0);
  const uint32_t cle = CleMemo(Restantes[d][Pli], carteFixee, d, s, cap);
  if (const TMemoCouleur* m = TrouveMemo(cle)) return {m->Levees, m->Rang, m->Fin};
  TDemandeCouleur demande;
  for (int x = 1; x <= 4; ++x) demande.Mains[x] = Mains[x][d];
  demande.Couleur = d;
  demande.Meneur = Suivant[s];
  demande.Plafond = cap;
  demande.CarteFixee = carteFixee;
  const TCompteCouleur c = ResoutCouleurDisposition(demande);
  if (TMemoCouleur* nouveau = InsereMemo(cle)) {
    nouveau->Levees = static_cast<uint8_t>(c.Levees);
    nouveau->Rang = static_cast<uint8_t>(c.Rang);
    nouveau->Fin = static_cast<uint8_t>(c.Fin);
  }
  return c;
}

const TListeSDM::TMemoCouleur* TListeSDM::TrouveMemo(uint32_t cle) const {
  constexpr size_t masque = (size_t{1} << BitsMemoCouleur) - 1;
  for (size_t i = CaseMemo(cle);; i = (i + 1) & masque) {
    const TMemoCouleur& r = MemoCouleur[i];
    if (r.Cle == cle) return &r;
    if (r.Cle == 0) return nullptr;
  }
}

// Adds a record for `cle` (not in the table), or returns nullptr when the
// deal's records are used up: the answer is then simply worked out again.
TListeSDM::TMemoCouleur* TListeSDM::InsereMemo(uint32_t cle) {
  if (CasesMemoCouleur.size() >= RecordsMemoCouleur) return nullptr;
  constexpr size_t masque = (size_t{1} << BitsMemoCouleur) - 1;
  size_t i = CaseMemo(cle);
  while (MemoCouleur[i].Cle != 0) i = (i + 1) & masque;
  CasesMemoCouleur.push_back(static_cast<uint32_t>(i));
  MemoCouleur[i].Cle = cle;
  return &MemoCouleur[i];
}

}  // namespace tirvalde
