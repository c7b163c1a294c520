// Transposition table: bounds proved for positions at the start of a trick,
// kept for the whole deal (they do not depend on the target, so every search
// of the target walk uses them) and released at once at its end.
//
// A stored result is keyed by the owners of only the top cards that mattered
// to it (RangsGagnants turned into counts of top cards), so it is reused for
// every position with the same suit lengths and the same owners of those
// cards.  Records come from the thread's arena; when the arena reaches its
// bound the deal is given up (ArretRecherche::Memoire).
#include "solver/TableTransposition.h"

#include <algorithm>
#include <cassert>

#include "solver/SolveurDM.h"

namespace tirvalde {

template <typename T>
T* TListeSDM::NouveauTT() {
  T* r = AreneTT.Nouveau<T>();
  if (!r) throw ArretRecherche::Memoire;
  return r;
}

// Number of cards of suit s still out that rank at or above the lowest rank
// that mattered to N (0 when none did).  Counting the cards at or above the
// rank, rather than reading the rank's own place, stays right when that card
// has already been played.
int TListeSDM::RangsRelatifsTT(const TNoeud* N, int s) const {
  const int b = N->RangsGagnants[s];
  return b >= 13 ? 0 : T_.NbCartes(Restantes[s][Pli] & T_.MasqueHaut(b));
}

const TPositionTT* TListeSDM::TrouvePositionTT(int L, int t, uint64_t cle) const {
  const TPositionTT* e = &IndexTT[CaseTT(L, t, cle)];
  if (e->Meneur == 0) return nullptr;  // empty bucket
  while (e && !(e->Cle == cle && e->Meneur == L && e->Pli == t)) e = e->Suivante;
  return e;
}

// N completes trick Pli and was searched (or settled by a quick-trick count).
void TListeSDM::StockeTT(TNoeud* N) {
  const int L = N->MainSuivante;
  assert(L >= 1 && L <= 4 && Pli >= 1 && Pli <= 12);
  TPositionTT* e = const_cast<TPositionTT*>(TrouvePositionTT(L, Pli, Cle));
  if (!e) {
    const size_t i = CaseTT(L, Pli, Cle);
    TPositionTT& caseTT = IndexTT[i];
    if (caseTT.Meneur == 0) {
      e = &caseTT;
      CasesOccupees.push_back(static_cast<uint32_t>(i));
    } else {
      e = NouveauTT<TPositionTT>();
      e->Suivante = caseTT.Suivante;
      caseTT.Suivante = e;
    }
    e->Cle = Cle;
    e->Meneur = static_cast<uint8_t>(L);
    e->Pli = static_cast<uint8_t>(Pli);
  }
  std::array<uint8_t, 4> k{};
  std::array<uint32_t, 5> masque{}, motif{};
  for (int s = 4; s >= 1; --s) {
    k[s - 1] = static_cast<uint8_t>(RangsRelatifsTT(N, s));
    masque[s] = T_.MasqueTete(k[s - 1]);
    motif[s] = Motif(s, Restantes[s][Pli]) & masque[s];
  }
  // Find or make the chain of patterns; new patterns go to the head of their
  // list, so recent ones are met first.
  auto trouveOuAjoute = [&](TMotifTT* tete, int s, TMotifTT*& nouvelleTete) {
    TMotifTT* r = tete;
    while (r && !(r->Masque == masque[s] && r->Motif == motif[s])) r = r->Frere;
    if (!r) {
      r = NouveauTT<TMotifTT>();
      r->Masque = masque[s];
      r->Motif = motif[s];
      r->Frere = tete;
      nouvelleTete = r;
    }
    return r;
  };
  TMotifTT* r = trouveOuAjoute(e->Tete, 4, e->Tete);
  void** liste = &r->Dessous;
  for (int s = 3; s >= 2; --s) {
    TMotifTT* tete = static_cast<TMotifTT*>(*liste);
    TMotifTT* nouvelleTete = tete;
    r = trouveOuAjoute(tete, s, nouvelleTete);
    *liste = nouvelleTete;
    liste = &r->Dessous;
  }
  TFeuilleTT* f = static_cast<TFeuilleTT*>(*liste);
  while (f && !(f->Masque == masque[1] && f->Motif == motif[1])) f = f->Frere;
  if (!f) {
    f = NouveauTT<TFeuilleTT>();
    f->Masque = masque[1];
    f->Motif = motif[1];
    f->Frere = static_cast<TFeuilleTT*>(*liste);
    *liste = f;
  }
  TBornesTT* B = &f->Bornes;

  // EcritBornes.
  B->RangsRelatifs = k;
  const int besoin = Cible - N->PlisFaits;
  assert(besoin >= 1 && besoin <= NbPlis - Pli);
  bool meneurAuBut;
  if (N->Resultat == 1) {
    B->Min = static_cast<uint8_t>(std::max<int>(B->Min, besoin));
    meneurAuBut = DuCampEntameur(L);
  } else {
    B->Max = static_cast<uint8_t>(std::min<int>(B->Max, besoin - 1));
    meneurAuBut = !DuCampEntameur(L);
  }
  // The lead that reached the goal of the side on lead is kept as a hint for
  // the next time the position is met.
  if (meneurAuBut && N->CouleurCoupure != 0) {
    B->CouleurMeilleure = N->CouleurCoupure;
    B->RangMeilleur = N->RangCoupure;
  } else {
    B->CouleurMeilleure = 0;
    B->RangMeilleur = 0;
  }
}

// N completes trick Pli and is not settled: look for bounds that settle it.
void TListeSDM::ChercheTT(TNoeud* N) {
  const TBornesTT* B = TrouveBornes(N->MainSuivante, N->PlisFaits, Cle, Restantes, Pli);
  if (B) ConsulteTT(N, B);
}

// Bounds of the position after trick t (L on lead, Entameur's side having
// won `faits` tricks, `cle` and `restantes` describing the cards) that settle
// it for the current target, or nullptr.
const TBornesTT* TListeSDM::TrouveBornes(int L, int faits, uint64_t cle,
                                         const std::array<std::array<uint32_t, 14>, 5>& restantes, int t) const {
  const TPositionTT* e = TrouvePositionTT(L, t, cle);
  if (!e) return nullptr;
  std::array<uint32_t, 5> motifs{};
  for (int s = 1; s <= 4; ++s) motifs[s] = Motif(s, restantes[s][t]);
  // Depth-first walk of the pattern tree, spades first, deeper on a match;
  // the first chain whose bounds settle the target wins.
  for (const TMotifTT* r4 = e->Tete; r4; r4 = r4->Frere) {
    if ((motifs[4] & r4->Masque) != r4->Motif) continue;
    for (auto* r3 = static_cast<const TMotifTT*>(r4->Dessous); r3; r3 = r3->Frere) {
      if ((motifs[3] & r3->Masque) != r3->Motif) continue;
      for (auto* r2 = static_cast<const TMotifTT*>(r3->Dessous); r2; r2 = r2->Frere) {
        if ((motifs[2] & r2->Masque) != r2->Motif) continue;
        for (auto* r1 = static_cast<const TFeuilleTT*>(r2->Dessous); r1; r1 = r1->Frere) {
          if ((motifs[1] & r1->Masque) != r1->Motif) continue;
          const TBornesTT* B = &r1->Bornes;
          if (B->Min + faits >= Cible || B->Max + faits < Cible) return B;
        }
      }
    }
  }
  return nullptr;
}

// Applies one bounds record to N when it settles N for the current target.
bool TListeSDM::ConsulteTT(TNoeud* N, const TBornesTT* B) {
  if (B->Min + N->PlisFaits >= Cible)
    N->Resultat = 1;
  else if (B->Max + N->PlisFaits < Cible)
    N->Resultat = 0;
  else
    return false;
  N->Decide = 1;
  for (int s = 1; s <= 4; ++s)
    N->RangsGagnants[s] = static_cast<int8_t>(T_.NiemeCarte(B->RangsRelatifs[s - 1], Restantes[s][Pli]));
  CoupTueurCouleur[Profondeur + 1] = B->CouleurMeilleure;
  CoupTueurRang[Profondeur + 1] = B->CouleurMeilleure ? B->RangMeilleur : -1;
  return true;
}

}  // namespace tirvalde
