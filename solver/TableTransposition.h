// Records of the transposition table.
//
// A position at the start of a trick is found in three steps: the player on
// lead and the tricks played pick a tree; the suit lengths of every hand (the
// 64-bit key Cle) pick a node of that tree; below it, a four-level tree of
// patterns (spades at the top, clubs at the bottom) gives, per suit, the
// owners of only the top cards that mattered to a proved result.  Positions
// whose relevant top cards sit in the same hands share one bounds record,
// whatever their small cards.
#pragma once

#include <array>
#include <cstdint>

namespace tirvalde {

// What is proved about the positions matching one pattern chain: bounds on the
// tricks Entameur's side takes from the position on.
// Layout: 8 bytes, Min, Max, RangsRelatifs[4] (clubs..spades), best card.
struct TBornesTT {
  uint8_t Min = 0;
  uint8_t Max = 15;
  std::array<uint8_t, 4> RangsRelatifs{13, 13, 13, 13};  // per suit (index suit - 1): top cards that mattered
  int8_t CouleurMeilleure = 0;  // card that settled the position from its lead (0 = none): an ordering hint
  int8_t RangMeilleur = 0;
};
static_assert(sizeof(TBornesTT) == 8);

// One pattern of one suit: the owners (2 bits per card, player - 1, highest
// card in the low bits) of the `Masque`-selected top cards.  Spades, hearts
// and diamonds records lead to the list of the next suit down; a clubs
// record (TFeuilleTT) holds the bounds itself, so the last step of a walk
// reads no further record.  24 bytes each.
struct TMotifTT {
  uint32_t Masque = 0;
  uint32_t Motif = 0;
  TMotifTT* Frere = nullptr;  // next pattern of the same suit
  void* Dessous = nullptr;    // list of the next suit down: TMotifTT, or TFeuilleTT below diamonds
};
static_assert(sizeof(TMotifTT) == 24);

struct TFeuilleTT {
  uint32_t Masque = 0;
  uint32_t Motif = 0;
  TFeuilleTT* Frere = nullptr;
  TBornesTT Bornes;
};
static_assert(sizeof(TFeuilleTT) == 24);

// One position: player on lead, tricks played and suit lengths (Cle).
// Positions are found through a hash index whose buckets hold their first
// position (Meneur 0: empty bucket); the others of a bucket are chained.
// Aligned so that no bucket straddles two cache lines.
struct alignas(32) TPositionTT {
  uint64_t Cle = 0;
  TMotifTT* Tete = nullptr;         // pattern list of spades
  TPositionTT* Suivante = nullptr;  // next position of the same bucket
  uint8_t Meneur = 0;
  uint8_t Pli = 0;
};
static_assert(sizeof(TPositionTT) == 32);

}  // namespace tirvalde
