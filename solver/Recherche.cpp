// The search: one depth-first AND/OR search over single cards answers
// whether Entameur's side can take Cible tricks from the root.
//
// A node where Entameur's side plays succeeds as soon as one card succeeds; a
// node of the other side fails as soon as one card fails.  Each node keeps,
// per suit, the lowest rank whose place mattered (RangsGagnants): a card of
// the player to move that ranks below every rank that mattered in its suit
// is equivalent to one already searched there, and is skipped.  Bounds are
// read and stored only at trick starts; the quick-trick tests run at a trick
// start and right after a lead, and only ever settle a node with a count that
// holds against any defence.
#include <algorithm>
#include <cassert>
#include <cstddef>
#include <cstring>

#include "solver/SolveurDM.h"

namespace tirvalde {

namespace {

// a[s] = min(a[s], b[s]) for the four suits at once: ranks are 0..13, so
// in each byte (a | 128) - b keeps its top bit exactly when a >= b, and no
// byte borrows from the next.
inline void MinRangs(std::array<int8_t, 5>& a, const std::array<int8_t, 5>& b) {
  uint32_t x, y;
  std::memcpy(&x, &a[1], 4);
  std::memcpy(&y, &b[1], 4);
  const uint32_t aPlusHaut = (((x | 0x80808080u) - y) & 0x80808080u) >> 7;
  const uint32_t choix = aPlusHaut * 0xFFu;
  const uint32_t r = (y & choix) | (x & ~choix);
  std::memcpy(&a[1], &r, 4);
}

}  // namespace

void TListeSDM::InitRecherche() {
  NbNoeuds = 0;
  TNoeud* sentinelle = &Noeuds[NbNoeuds++];
  *sentinelle = TNoeud{};
  sentinelle->RangsGagnants.fill(13);
  Racine = &Noeuds[NbNoeuds++];
  Racine->Resultat = 0;
  Racine->PlisFaits = 0;
  Racine->Joueur = 0;
  Racine->ProfondeurNoeud = 0;
  Racine->RangCarte = 0;
  Racine->CouleurCarte = 0;
  Racine->MainSuivante = static_cast<int8_t>(Entameur);
  Racine->Coupure = Racine->Decide = Racine->Tranche = Racine->PoidsDifferes = 0;
  Racine->CouleurCoupure = Racine->RangCoupure = 0;
  Racine->CoupCourant = 1;
  Racine->Pere = sentinelle;
  Racine->RangsGagnants.fill(13);
  Racine->CartesEcartees.fill(0);
  std::fill(CoupTueurCouleur.begin(), CoupTueurCouleur.begin() + (NbCartesJeu - 4) + 1, -1);
  std::fill(CoupTueurRang.begin(), CoupTueurRang.begin() + (NbCartesJeu - 4) + 1, -1);
  std::fill(ValeurCarte.begin() + 1, ValeurCarte.begin() + NbCartesJeu + 1, -1);
  Pli = Profondeur = PositionPli = 0;
  PlisCamp = 0;
}

// The root at a trick start: quick tricks of the side on lead.
void TListeSDM::DebutRecherche() {
  if (PositionRacine == 1) {
    Joueur = Entameur;
    TestLeveesSuresEntame(Racine);
  }
}

void TListeSDM::Cherche(TNoeud* N) {
  assert(N == &Noeuds[NbNoeuds - 1]);
  assert(Profondeur == N->ProfondeurNoeud);
  assert(Profondeur <= ProfondeurMax);
  assert(Cible >= 1 && Cible <= NbPlis);

  // Step 1, the quick tricks of the side on lead at a root that starts a
  // trick, is taken by the driver (DebutRecherche) before the first call.

  // Step 2 and 3. Expand the node unless it is settled.
  if (!N->Decide && !N->Tranche) {
    assert(Profondeur < ProfondeurMax);
    ++Profondeur;
    PositionPli = Profondeur & 3;
    Pli = T_.PliDeCarte(Profondeur);
    PrepareNoeud(N);
    JouePremierCoup(N, Joueur);
    TNoeud* C = CreeFils(N, Joueur);

    // Step 4. Search the candidates in turn until one reaches the goal of
    // the player's side or the list is exhausted.
    while (C) {
      if (PositionPli == 0) {
        FinPli(C);
        if (!C->Decide && Profondeur < ProfondeurMax) {
          const TBornesTT& trouvees = N->Coups[N->CoupCourant].EntreeTT;
          if (trouvees.Min != MinAucun)
            ConsulteTT(C, &trouvees);
          else if (Options.TableTransposition)
            ChercheTT(C);
          if (!C->Decide) TestLeveesSuresEntame(C);
        }
      } else if (PositionPli == 1 && Profondeur < ProfondeurMax) {
        TestApresEntame(C);
      }
      Cherche(C);
      Joueur = C->Joueur;
      const bool coupure = C->Coupure;
      AnnuleCarte(C);
      C = nullptr;
      if (!coupure) {
        ++N->CoupCourant;
        if (N->PoidsDifferes) OrdonneReste(N);
        if (CoupSuivant(N)) C = CreeFils(N, Joueur);
      }
      if (!C) {
        --Profondeur;
        PositionPli = Profondeur & 3;
        Pli = T_.PliDeCarte(Profondeur);
      }
    }
  }

  // Step 5. Store what was proved about a searched trick start.
  if (PositionPli == 0 && !N->Decide && Profondeur > 2 && Profondeur < ProfondeurMax && Options.TableTransposition)
    StockeTT(N);

  // Step 6. Back the value up to the parent.
  if (N->ProfondeurNoeud > 0) RemonteResultat(N, DuCampEntameur(N->Joueur) ? 1 : 0);
}

void TListeSDM::PrepareNoeud(TNoeud* N) {
  if (PositionPli == 1) {
    for (int s = 1; s <= 4; ++s) Restantes[s][Pli] = Restantes[s][Pli - 1];
    if (Profondeur == 1) Joueur = Entameur;
    // Otherwise Joueur already holds the winner of the last trick.
  } else {
    Joueur = Suivant[Joueur];
  }
  ListeCoups(N);
}

inline void TListeSDM::JoueCarte(const TCoup& m, int p) {
  const int s = m.Couleur;
  CouleurCoup = s;
  ValeurCarte[Profondeur] = m.RangHaut;
  RangBasJoue[Profondeur] = m.RangBas;
  RangSiEchec[Profondeur] = 13;
  CouleurJouee[Profondeur] = s;
  if (PositionPli == 1) CouleurEntamee[Pli] = s;
  if (s == Atout)
    ValeurCarte[Profondeur] += 32;
  else if (s == CouleurEntamee[Pli])
    ValeurCarte[Profondeur] += 16;
  assert(Mains[p][s] & (1u << m.RangHaut));
  Mains[p][s] &= ~(1u << m.RangHaut);
  MajCle(p, s, false);
}

void TListeSDM::JouePremierCoup(TNoeud* N, int p) {
  N->CoupCourant = 0;
  const TCoup& m = N->Coups[0];
  JoueCarte(m, p);
  N->CartesEcartees[m.Couleur] |= static_cast<uint16_t>(1u << m.RangBas);
}

inline TNoeud* TListeSDM::CreeFils(TNoeud* N, int p) {
  if ((++NoeudsCrees & 0x3FFF) == 0 && Annule && Annule->load(std::memory_order_relaxed)) throw ArretRecherche::Annule;
  assert(NbNoeuds < static_cast<int>(Noeuds.size()));
  TNoeud* C = &Noeuds[NbNoeuds++];
  // The small fields of a fresh node in two wide stores, then its own.
  std::memcpy(static_cast<void*>(C), &NoeudVierge, offsetof(TNoeud, Pere));
  C->Joueur = static_cast<int8_t>(p);
  C->ProfondeurNoeud = static_cast<int8_t>(Profondeur);
  C->Pere = N;
  C->RangCarte = static_cast<int8_t>(ValeurCarte[Profondeur] & 15);
  C->CouleurCarte = static_cast<int8_t>(CouleurCoup);
  Restantes[CouleurCoup][Pli] ^= 1u << C->RangCarte;
  if (PositionPli == 1 && Profondeur < ProfondeurMax - 3) {
    CoupTueurCouleur[Profondeur + 2] = 0;
    CoupTueurCouleur[Profondeur + 3] = 0;
    CoupTueurCouleur[Profondeur + 4] = 0;
  }
  return C;
}

inline void TListeSDM::AnnuleCarte(TNoeud* C) {
  assert(C == &Noeuds[NbNoeuds - 1]);
  const int s = C->CouleurCarte, r = C->RangCarte;
  Mains[C->Joueur][s] |= 1u << r;
  MajCle(C->Joueur, s, true);
  Restantes[s][Pli] ^= 1u << r;
  --NbNoeuds;
}

// Chooses the next candidate worth searching and plays it.  A card below
// every rank that mattered in its suit (in all the candidates refuted so far)
// is equivalent to a card of that suit already searched, when there is one.
bool TListeSDM::CoupSuivant(TNoeud* N) {
  for (;;) {
    const TCoup& m = N->Coups[N->CoupCourant];
    if (m.RangHaut < 0) return false;
    const int t = N->RangsGagnants[m.Couleur];
    if (t <= m.RangHaut) {
      JoueCarte(m, Joueur);
      return true;
    }
    const uint32_t dessous = (1u << t) - 1;
    uint16_t& ecartees = N->CartesEcartees[m.Couleur];
    const bool dejaVue = (ecartees & dessous) != 0;
    ecartees |= static_cast<uint16_t>(1u << m.RangHaut);
    if (!dejaVue) {
      JoueCarte(m, Joueur);
      return true;
    }
    ++N->CoupCourant;
  }
}

// C's card completes trick Pli.
void TListeSDM::FinPli(TNoeud* C) {
  const int t = Pli;
  int ply = 0;
  const int gagnant = CalculeGagnant(ply);
  C->MainSuivante = static_cast<int8_t>(gagnant);
  Restantes[0][t] = static_cast<uint32_t>(ply);
  Joueur = gagnant;
  if (DuCampEntameur(gagnant))
    PlisCamp |= 1u << (t - 1);
  else
    PlisCamp &= ~(1u << (t - 1));
  C->PlisFaits = static_cast<int8_t>(T_.NbCartes(PlisCamp & T_.MasquePlis(t)));
  if (C->PlisFaits + (NbPlis - t) < Cible) {
    C->Resultat = 0;
    C->Decide = 1;
  } else if (C->PlisFaits >= Cible) {
    C->Resultat = 1;
    C->Decide = 1;
  } else if (Profondeur == ProfondeurMax) {
    CompteDernierPli(C);
  }
}

// Winner of the trick whose four cards are plies Profondeur-3..Profondeur;
// `ply` receives the ply of the winning card, or 0 when its rank did not
// matter (it was the only card of the suit led, or the only trump).
int TListeSDM::CalculeGagnant(int& ply) const {
  int meilleur = -1, w = 0, f = 0, r = 0;
  for (int k = Profondeur - 3; k <= Profondeur; ++k) {
    const int v = ValeurCarte[k];
    if (v >= 32)
      ++r;
    else if (v >= 16)
      ++f;
    if (v > meilleur) meilleur = v, w = k;
  }
  ply = (r <= 1 && (f == 1 || r == 1)) ? 0 : w;
  switch (w & 3) {
    case 0:
      return Joueur;
    case 1:
      return Suivant[Joueur];
    case 2:
      return Partenaire[Joueur];
    default:
      return Precedent[Joueur];
  }
}

// Ply ProfondeurMax: every hand holds one card; the last trick is played out.
void TListeSDM::CompteDernierPli(TNoeud* C) {
  const int L = C->MainSuivante;
  int couleurGagnante = 1;
  while (Mains[L][couleurGagnante] == 0) ++couleurGagnante;
  int meilleure = PlusHaute(Mains[L][couleurGagnante]), gagnant = L, rangDecisif = 13;
  for (int p = Suivant[L]; p != L; p = Suivant[p]) {
    if (Mains[p][couleurGagnante]) {
      const int r = PlusHaute(Mains[p][couleurGagnante]);
      if (r > meilleure) meilleure = r, gagnant = p;
      rangDecisif = meilleure;
    } else if (Atout != 0 && Mains[p][Atout]) {
      meilleure = PlusHaute(Mains[p][Atout]);
      gagnant = p;
      couleurGagnante = Atout;
      rangDecisif = 13;
    }
  }
  if (DuCampEntameur(gagnant))
    PlisCamp |= 1u << (NbPlis - 1);
  else
    PlisCamp &= ~(1u << (NbPlis - 1));
  C->PlisFaits = static_cast<int8_t>(T_.NbCartes(PlisCamp & T_.MasquePlis(NbPlis)));
  C->Resultat = C->PlisFaits >= Cible ? 1 : 0;
  C->Decide = 1;
  C->RangsGagnants[couleurGagnante] =
      static_cast<int8_t>(std::min<int>(C->RangsGagnants[couleurGagnante], rangDecisif));
}

// C has been searched (Profondeur is its ply): its value goes to its parent.
// a = 1 when C's card was played by Entameur's side.
//
// The card that wins a trick matters down to its own rank when its side
// reaches the goal: in a position with the same owners of the cards from it
// up, that side plays it again.  When its side fails, the lower cards of its
// run matter too: a position where the player holds other cards in their
// place gives him a card that ducks the trick, which the search never tried.
inline void TListeSDM::RemonteResultat(TNoeud* C, int a) {
  TNoeud* P = C->Pere;
  P->Resultat = C->Resultat;
  const bool coupure = C->Resultat == a;
  if (coupure) {
    C->Coupure = 1;
    P->RangsGagnants = C->RangsGagnants;
    P->CouleurCoupure = C->CouleurCarte;
    P->RangCoupure = C->RangCarte;
    CoupTueurCouleur[Profondeur] = C->CouleurCarte;
    CoupTueurRang[Profondeur] = C->RangCarte;
    MemoriseCoupure(C, P);
  } else {
    MinRangs(P->RangsGagnants, C->RangsGagnants);
    const int s = C->CouleurCarte;
    P->RangsGagnants[s] = static_cast<int8_t>(std::min<int>(P->RangsGagnants[s], RangSiEchec[Profondeur]));
  }
  if (PositionPli == 0) {
    const uint32_t w = Restantes[0][Pli];
    if (w != 0) {
      const int s = CouleurJouee[w];
      const int r = w == static_cast<uint32_t>(Profondeur) && !coupure ? RangBasJoue[w] : ValeurCarte[w] & 15;
      RangSiEchec[w] = static_cast<int8_t>(RangBasJoue[w]);
      P->RangsGagnants[s] = static_cast<int8_t>(std::min<int>(P->RangsGagnants[s], r));
    }
  }
}

}  // namespace tirvalde
