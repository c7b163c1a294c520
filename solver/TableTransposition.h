// Records of the transposition table.
//
// A position at the start of a trick is found in three steps: the player on
// lead and the tricks played pick a tree; the suit lengths of every hand (the
// 64-bit key Cle) pick a node of that tree; below it, a three-level tree of
// patterns (spades, then hearts, then diamonds and clubs together) gives,
// per suit, the owners of only the top cards that mattered to a proved
// result.  Positions whose relevant top cards sit in the same hands share
// one bounds record, whatever their small cards.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "solver/Arene.h"

namespace tirvalde {

// What is proved about the positions matching one pattern chain: bounds on the
// tricks North-South take from the position on (whoever was on lead at the
// root, so that the bounds serve every call on the same cards and strain).
// Layout: 8 bytes, Min, Max, RangsRelatifs[4] (clubs..spades), best card.
struct TBornesTT {
  uint8_t Min = 0;
  uint8_t Max = 15;
  std::array<uint8_t, 4> RangsRelatifs{13, 13, 13, 13};  // per suit (index suit - 1): top cards that mattered
  int8_t CouleurMeilleure = 0;  // card that settled the position from its lead (0 = none): an ordering hint
  int8_t RangMeilleur = 0;
};
static_assert(sizeof(TBornesTT) == 8);

// No bounds (Min above Max): what a candidate holds when the table gave it
// nothing.
inline constexpr uint8_t MinAucun = 255;
inline constexpr TBornesTT BornesAucunes{MinAucun, 0};

// One pattern of one suit: the owners (2 bits per card, player - 1, highest
// card in the low bits) of the top `NbHaut` cards.  The patterns of one list
// sit in one array of the arena, so that a walk reads them in a row instead
// of chasing a pointer per pattern; an array holds a power of two of them and
// is copied to one twice as large when full.  The walk reads an array from
// its end: a new pattern goes there, and so does every pattern of a chain
// that settles a position (the others keep their order).  A spades pattern
// leads to an array of hearts patterns, a hearts pattern to an array of
// leaves.  16 bytes each.  Nothing outside the table keeps a pointer to a
// record past the next Stocke or Trouve.
struct TMotifTT {
  uint32_t Motif = 0;
  uint8_t NbHaut = 0;
  uint8_t Reserve = 0;
  uint16_t NbDessous = 0;   // records in the array below
  void* Dessous = nullptr;  // hearts patterns (TMotifTT) below spades, leaves (TFeuilleTT) below hearts
};
static_assert(sizeof(TMotifTT) == 16);

// Owner codes of the k top cards of a suit: 4^k - 1.
inline uint32_t MasqueMotif(int k) { return static_cast<uint32_t>((uint64_t{1} << (2 * k)) - 1); }

// Owner-code masks of a leaf's two suits from the numbers of top cards kept
// in its bounds (RangsRelatifs[0] clubs, [1] diamonds): diamonds in the low
// word, clubs in the high one.
inline constexpr auto MasquesCarreau = [] {
  std::array<uint64_t, 14> m{};
  for (int k = 0; k < 14; ++k) m[k] = (uint64_t{1} << (2 * k)) - 1;
  return m;
}();
inline constexpr auto MasquesTrefle = [] {
  std::array<uint64_t, 14> m{};
  for (int k = 0; k < 14; ++k) m[k] = MasquesCarreau[k] << 32;
  return m;
}();
// The owner codes of a leaf's two suits in one word, as TFeuilleTT::Motifs.
inline uint64_t MotifsFeuille(uint32_t carreau, uint32_t trefle) { return carreau | uint64_t{trefle} << 32; }
inline uint64_t MasqueFeuille(const TBornesTT& b) {
  return MasquesCarreau[b.RangsRelatifs[1]] | MasquesTrefle[b.RangsRelatifs[0]];
}

// A leaf: the diamonds and clubs patterns together, as the owner codes of
// their top cards (diamonds in the low word, clubs in the high one), and the
// bounds, whose numbers of top cards give the patterns' masks.  Most
// diamonds patterns had a single clubs pattern below them: one level less
// saves the walk a wait on memory, and 16 bytes put four leaves in a cache
// line.
struct TFeuilleTT {
  uint64_t Motifs = 0;
  TBornesTT Bornes;
  bool Convient(uint64_t carreauTrefle) const { return (carreauTrefle & MasqueFeuille(Bornes)) == Motifs; }
};
static_assert(sizeof(TFeuilleTT) == 16);

// One position: player on lead, tricks played and suit lengths (Cle).
// Positions are found through a hash index whose buckets hold their first
// position (Meneur 0: empty bucket); the others of a bucket are chained.
// Aligned so that no bucket straddles two cache lines.
struct alignas(32) TPositionTT {
  uint64_t Cle = 0;
  TMotifTT* Tete = nullptr;         // pattern array of spades
  TPositionTT* Suivante = nullptr;  // next position of the same bucket
  uint8_t Meneur = 0;
  uint8_t Pli = 0;
  uint16_t NbTete = 0;       // patterns in Tete
  int8_t CouleurIndice = 0;  // the last lead stored as reaching its side's goal here (0: none)
  int8_t RangIndice = 0;
};
static_assert(sizeof(TPositionTT) == 32);

// A position at the start of a trick as the table keys it: the player on
// lead, the tricks played and the suit lengths of every hand.
struct TPositionCherchee {
  uint64_t Cle = 0;
  int Meneur = 0;
  int Pli = 0;
};

// The transposition table of one solver.  What it holds is proved for a
// position whatever the target, so it may serve every search of a deal, and
// the searches of later calls on the same cards and strain; Vide forgets
// everything (the solver empties it when the cards or the strain change).
// The owners of the cards are those of the deal being solved, and the key
// counts the cards played from each holding rather than the cards left: a
// table kept from one search to another must only see positions of the same
// deal.
class TableTransposition {
 public:
  // `limiteOctets` bounds the records kept at once.
  explicit TableTransposition(std::size_t limiteOctets);
  TableTransposition(const TableTransposition&) = delete;
  TableTransposition& operator=(const TableTransposition&) = delete;

  // Bounds stored for position p that settle it for a target of `cible`
  // tricks of North-South, that side having won `faits` tricks before p;
  // nullptr when none do.  `motif(s)` gives the owners of the cards of suit s
  // still out (as TMotifTT::Motif, every card); it is read only when p has
  // been stored.  The chain found moves to the end of its arrays.
  template <typename FMotif>
  const TBornesTT* Trouve(const TPositionCherchee& p, int faits, int cible, const FMotif& motif);

  // Records what a search proved about position p: with the owners in
  // `motifs` (per suit [1..4], as for Trouve) of the top `rangsRelatifs`
  // cards (per suit, index suit - 1) that mattered, North-South take at
  // least `besoin` tricks from p on (`atteint`) or fewer.  `couleurMeilleure`
  // and `rangMeilleur` name a card that reached the goal of the side on lead
  // (colour 0 = none): an ordering hint.  False when the bound on records is
  // reached (the record may then be missing).
  bool Stocke(const TPositionCherchee& p, const std::array<uint8_t, 4>& rangsRelatifs,
              const std::array<uint32_t, 5>& motifs, bool atteint, int besoin, int couleurMeilleure, int rangMeilleur);

  // Forgets every position; the records go back to the arena.
  void Vide();

  // The lead last stored as reaching its side's goal at the position of the
  // last Trouve, whatever its patterns (colour 0: none): an ordering hint.
  int CouleurIndice() const { return CouleurIndice_; }
  int RangIndice() const { return RangIndice_; }

  // Bytes of records in use since the last Vide (rounded to arena blocks).
  std::size_t OctetsUtilises() const { return Arene_.OctetsUtilises(); }

 private:
  // A hash index of the positions; each bucket holds its first position
  // itself, so a probe reads no separate position record; further positions
  // of the bucket are chained from the arena.
  static constexpr int BitsIndex = 15;
  // Most patterns in one array (a power of two that fits in an arena block).
  static constexpr uint16_t MaxMotifs = 1u << 15;
  static std::size_t Case(const TPositionCherchee& p) {
    const uint64_t h = (p.Cle ^ (uint64_t(p.Meneur) << 56) ^ (uint64_t(p.Pli) << 48)) * 0x9E3779B97F4A7C15ull;
    return static_cast<std::size_t>(h >> (64 - BitsIndex));
  }
  const TPositionTT* Position(const TPositionCherchee& p) const {
    const TPositionTT* e = &Index_[Case(p)];
    if (e->Meneur == 0) return nullptr;  // empty bucket
    while (e && !(e->Cle == p.Cle && e->Meneur == p.Meneur && e->Pli == p.Pli)) e = e->Suivante;
    return e;
  }

  // Pattern i of an array of n moved to the end, the walk's first place; its
  // new address.
  template <typename T>
  static T* LuEnPremier(T* tableau, int i, int n) {
    std::rotate(tableau + i, tableau + i + 1, tableau + n);
    return &tableau[n - 1];
  }

  std::vector<TPositionTT> Index_;       // 2^BitsIndex buckets
  std::vector<uint32_t> CasesOccupees_;  // buckets filled since the last Vide
  // Arrays left by a copy to a larger one, per size (2^i records), chained
  // through their first bytes: the next array of that size and type reuses
  // one.
  std::array<void*, 16> Libres_{};          // of patterns
  std::array<void*, 16> LibresFeuilles_{};  // of leaves
  Arene Arene_;
  int CouleurIndice_ = 0, RangIndice_ = 0;
};

template <typename FMotif>
const TBornesTT* TableTransposition::Trouve(const TPositionCherchee& p, int faits, int cible, const FMotif& motif) {
  const TPositionTT* e = Position(p);
  if (!e) {
    CouleurIndice_ = 0;
    return nullptr;
  }
  CouleurIndice_ = e->CouleurIndice;
  RangIndice_ = e->RangIndice;
  std::array<uint32_t, 5> motifs{};
  for (int s = 1; s <= 4; ++s) motifs[s] = motif(s);
  const uint64_t carreauTrefle = MotifsFeuille(motifs[2], motifs[1]);
  // Depth-first walk of the pattern tree, spades first, deeper on a match,
  // each array from its end; the first chain whose bounds settle the target
  // wins, and moves to the end of each array, where the next walk starts: a
  // position met again is most often settled by the same chain.
  for (int i4 = e->NbTete - 1; i4 >= 0; --i4) {  // by index: an empty array may be a null pointer
    const TMotifTT* r4 = e->Tete + i4;
    if ((motifs[4] & MasqueMotif(r4->NbHaut)) != r4->Motif) continue;
    TMotifTT* t3 = static_cast<TMotifTT*>(r4->Dessous);
    for (int i3 = r4->NbDessous - 1; i3 >= 0; --i3) {
      const TMotifTT* r3 = t3 + i3;
      if ((motifs[3] & MasqueMotif(r3->NbHaut)) != r3->Motif) continue;
      TFeuilleTT* t1 = static_cast<TFeuilleTT*>(r3->Dessous);
      for (int i1 = r3->NbDessous - 1; i1 >= 0; --i1) {
        const TFeuilleTT* r1 = t1 + i1;
        if (!r1->Convient(carreauTrefle)) continue;
        const TBornesTT* B = &r1->Bornes;
        if (B->Min + faits >= cible || B->Max + faits < cible) {
          // Lowest level first: moving a pattern moves the array below it
          // with it, and the counts read here stay where they were.
          TFeuilleTT* f = LuEnPremier(t1, i1, r3->NbDessous);
          LuEnPremier(t3, i3, r4->NbDessous);
          LuEnPremier(e->Tete, i4, e->NbTete);
          return &f->Bornes;
        }
      }
    }
  }
  return nullptr;
}

}  // namespace tirvalde
