// Transposition table: bounds proved for positions at the start of a trick,
// kept for the whole deal (they do not depend on the target, so every search
// of the target walk uses them) and for the later calls on the same cards and
// strain (they are on North-South's tricks, whoever leads at the root), and
// released at once when the cards or the strain change.
//
// A stored result is keyed by the owners of only the top cards that mattered
// to it (RangsGagnants turned into counts of top cards), so it is reused for
// every position with the same suit lengths and the same owners of those
// cards.  Records come from the table's arena; when the arena reaches its
// bound the deal is given up (ArretRecherche::Memoire).
#include "solver/TableTransposition.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cstring>
#include <new>

#include "solver/SolveurDM.h"

namespace tirvalde {

TableTransposition::TableTransposition(std::size_t limiteOctets)
    : Index_(std::size_t{1} << BitsIndex), Arene_(limiteOctets) {
  CasesOccupees_.reserve(Index_.size());
}

void TableTransposition::Vide() {
  for (uint32_t i : CasesOccupees_) Index_[i] = TPositionTT{};
  CasesOccupees_.clear();
  Libres_.fill(nullptr);
  LibresFeuilles_.fill(nullptr);
  Arene_.Reinitialise();
}

bool TableTransposition::Stocke(const TPositionCherchee& p, const std::array<uint8_t, 4>& rangsRelatifs,
                                const std::array<uint32_t, 5>& motifs, bool atteint, int besoin, int couleurMeilleure,
                                int rangMeilleur) {
  assert(p.Meneur >= 1 && p.Meneur <= 4 && p.Pli >= 1 && p.Pli <= 12 && besoin >= 1);
  TPositionTT* e = const_cast<TPositionTT*>(Position(p));
  if (!e) {
    const std::size_t i = Case(p);
    TPositionTT& caseTT = Index_[i];
    if (caseTT.Meneur == 0) {
      e = &caseTT;
      CasesOccupees_.push_back(static_cast<uint32_t>(i));
    } else {
      e = Arene_.Nouveau<TPositionTT>();
      if (!e) return false;
      e->Suivante = caseTT.Suivante;
      caseTT.Suivante = e;
    }
    e->Cle = p.Cle;
    e->Meneur = static_cast<uint8_t>(p.Meneur);
    e->Pli = static_cast<uint8_t>(p.Pli);
  }
  if (couleurMeilleure != 0) {
    e->CouleurIndice = static_cast<int8_t>(couleurMeilleure);
    e->RangIndice = static_cast<int8_t>(rangMeilleur);
  }
  // Find or make the chain of records.  A new record goes to the end of its
  // array (the walk reads the end first); a full array (a power of two of
  // records) is copied to one twice as large, and left for the next array
  // of its size and type.
  std::array<uint32_t, 5> motif{};
  std::array<uint32_t, 5> masque{};
  for (int s = 4; s >= 1; --s) {
    masque[s] = MasqueMotif(rangsRelatifs[s - 1]);
    motif[s] = motifs[s] & masque[s];
  }
  bool plein = false;
  auto trouveOuAjoute = [&]<typename T>(T*& tableau, uint16_t& n, std::array<void*, 16>& libres, auto egal,
                                        auto remplit) -> T* {
    for (int i = n - 1; i >= 0; --i)  // by index: an empty array may be a null pointer
      if (egal(tableau[i])) return &tableau[i];
    if (n == MaxMotifs) return nullptr;
    if (n == 0 || (n & (n - 1)) == 0) {
      static_assert(sizeof(T) >= sizeof(void*));
      const int taille = n == 0 ? 0 : std::countr_zero(n) + 1;  // the new array holds 2^taille
      T* plusGrand;
      if (void* libre = libres[taille]) {
        std::memcpy(&libres[taille], libre, sizeof(void*));
        plusGrand = static_cast<T*>(libre);
      } else {
        plusGrand = Arene_.Tableau<T>(std::size_t{1} << taille);
        if (!plusGrand) {
          plein = true;
          return nullptr;
        }
      }
      if (n) {
        std::memcpy(static_cast<void*>(plusGrand), tableau, n * sizeof(T));
        std::memcpy(static_cast<void*>(tableau), &libres[taille - 1], sizeof(void*));
        libres[taille - 1] = tableau;
      }
      tableau = plusGrand;
    }
    T* r = new (&tableau[n++]) T{};
    remplit(*r);
    return r;
  };
  auto motifDe = [&](int s) {
    return [&, s](const TMotifTT& m) { return m.NbHaut == rangsRelatifs[s - 1] && m.Motif == motif[s]; };
  };
  auto remplitMotif = [&](int s) {
    return [&, s](TMotifTT& m) {
      m.Motif = motif[s];
      m.NbHaut = rangsRelatifs[s - 1];
    };
  };
  // An array already holding MaxMotifs records takes no more: the bounds are
  // then not stored, which only costs a later search.
  TMotifTT* pique = trouveOuAjoute(e->Tete, e->NbTete, Libres_, motifDe(4), remplitMotif(4));
  if (!pique) return !plein;
  TMotifTT* coeurs = static_cast<TMotifTT*>(pique->Dessous);
  TMotifTT* coeur = trouveOuAjoute(coeurs, pique->NbDessous, Libres_, motifDe(3), remplitMotif(3));
  pique->Dessous = coeurs;
  if (!coeur) return !plein;
  TFeuilleTT* feuilles = static_cast<TFeuilleTT*>(coeur->Dessous);
  const uint64_t motifsFeuille = MotifsFeuille(motif[2], motif[1]);
  TFeuilleTT* f = trouveOuAjoute(
      feuilles, coeur->NbDessous, LibresFeuilles_,
      [&](const TFeuilleTT& x) {
        return x.Bornes.RangsRelatifs[1] == rangsRelatifs[1] && x.Bornes.RangsRelatifs[0] == rangsRelatifs[0] &&
               x.Motifs == motifsFeuille;
      },
      [&](TFeuilleTT& x) {
        x.Motifs = motifsFeuille;
        x.Bornes.RangsRelatifs = rangsRelatifs;
      });
  coeur->Dessous = feuilles;
  if (!f) return !plein;
  TBornesTT& B = f->Bornes;
  B.RangsRelatifs = rangsRelatifs;
  if (atteint)
    B.Min = static_cast<uint8_t>(std::max<int>(B.Min, besoin));
  else
    B.Max = static_cast<uint8_t>(std::min<int>(B.Max, besoin - 1));
  B.CouleurMeilleure = static_cast<int8_t>(couleurMeilleure);
  B.RangMeilleur = static_cast<int8_t>(couleurMeilleure ? rangMeilleur : 0);
  return true;
}

// ---------------------------------------------------------------------------
// The search's use of the table.

// Number of cards of suit s still out that rank at or above the lowest rank
// that mattered to N (0 when none did).  Counting the cards at or above the
// rank, rather than reading the rank's own place, stays right when that card
// has already been played.
int TListeSDM::RangsRelatifsTT(const TNoeud* N, int s) const {
  const int b = N->RangsGagnants[s];
  return b >= 13 ? 0 : T_.NbCartes(Restantes[s][Pli] & T_.MasqueHaut(b));
}

// N completes trick Pli and was searched (or settled by a quick-trick count).
void TListeSDM::StockeTT(TNoeud* N) {
  const int L = N->MainSuivante;
  std::array<uint8_t, 4> k{};
  std::array<uint32_t, 5> motifs{};
  for (int s = 4; s >= 1; --s) {
    k[s - 1] = static_cast<uint8_t>(RangsRelatifsTT(N, s));
    motifs[s] = Motif(s, Restantes[s][Pli]);
  }
  const int besoin = Cible - N->PlisFaits;
  assert(besoin >= 1 && besoin <= NbPlis - Pli);
  const bool atteint = N->Resultat == 1;
  // The lead that reached the goal of the side on lead is kept as a hint for
  // the next time the position is met.
  const bool meneurAuBut = atteint == DuCampEntameur(L);
  const int couleur = meneurAuBut ? N->CouleurCoupure : 0;
  // East-West taking at least `besoin` is North-South taking at most the rest.
  const bool atteintNS = InverseTT ? !atteint : atteint;
  const int besoinNS = InverseTT ? (NbPlis - Pli) - besoin + 1 : besoin;
  if (!Table.Stocke({Cle, L, Pli}, k, motifs, atteintNS, besoinNS, couleur, N->RangCoupure))
    throw ArretRecherche::Memoire;
}

// N completes trick Pli and is not settled: look for bounds that settle it.
// When none do but the position has been stored (with other owners of the
// cards, or bounds that fall short of this target), the lead last stored as
// reaching its side's goal there goes first at the next trick, unless a lead
// is already remembered for that ply (see TueurEnTete).
void TListeSDM::ChercheTT(TNoeud* N) {
  const TCibleTT c = CibleTT(N->PlisFaits, Pli);
  const TBornesTT* B =
      Table.Trouve({Cle, N->MainSuivante, Pli}, c.Faits, c.Cible, [&](int s) { return Motif(s, Restantes[s][Pli]); });
  if (B) {
    ConsulteTT(N, B);
  } else if (Table.CouleurIndice() != 0 && CoupTueurCouleur[Profondeur + 1] <= 0) {
    CoupTueurCouleur[Profondeur + 1] = Table.CouleurIndice();
    CoupTueurRang[Profondeur + 1] = Table.RangIndice();
  }
}

// Applies one bounds record to N when it settles N for the current target.
// The record's winning lead becomes the lead remembered for that ply; a
// record without one leaves the memory as it was.
bool TListeSDM::ConsulteTT(TNoeud* N, const TBornesTT* B) {
  const int r = ResultatBornes(B, N->PlisFaits, Pli);
  if (r < 0) return false;
  N->Resultat = static_cast<uint8_t>(r);
  N->Decide = 1;
  for (int s = 1; s <= 4; ++s)
    N->RangsGagnants[s] = static_cast<int8_t>(T_.NiemeCarte(B->RangsRelatifs[s - 1], Restantes[s][Pli]));
  if (B->CouleurMeilleure) {
    CoupTueurCouleur[Profondeur + 1] = B->CouleurMeilleure;
    CoupTueurRang[Profondeur + 1] = B->RangMeilleur;
  }
  return true;
}

}  // namespace tirvalde
