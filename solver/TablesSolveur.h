// Constant mask tables of the solver, built once per process and read-only
// afterwards, so every solver thread reads them without a lock.
//
// Every question the search asks about a 13-bit holding (its k-th highest
// card, how many of its cards rank at or above a given one, ...) is one
// look-up here.  Each table is its own heap block sized exactly to its index
// range, so a read out of range is caught by the address sanitizer.
#pragma once

#include <bit>
#include <cassert>
#include <cstdint>
#include <vector>

namespace tirvalde {

// Highest and lowest rank of a holding, -1 for the empty one.
inline int PlusHaute(uint32_t m) { return std::bit_width(m) - 1; }
inline int PlusBasse(uint32_t m) { return m ? std::countr_zero(m) : -1; }

struct TablesSolveur {
  TablesSolveur();

  // RangRelatif(b, m), b = -1..13: when bit b is in m, the number of cards of
  // m at or above b (1 for its highest card), else 13; row -1 holds 14 and
  // row 13 holds 0.
  uint8_t RangRelatif(int b, uint32_t m) const { return rangRelatif[(b + 1) * 8192 + m]; }
  // NiemeCarte(k, m), k = 0..13: rank of the k-th highest card of m, 13 when
  // m has fewer than k cards; k = 0 gives 13.  Stored by holding (14 bytes
  // per m), so the first cards of one holding, often read together, share a
  // cache line.
  uint8_t NiemeCarte(int k, uint32_t m) const {
    assert(k >= 0 && k <= 13);
    return niemeCarte[m * 14 + k];
  }
  uint8_t NbCartes(uint32_t m) const { return nbCartes[m]; }
  // Ranks strictly between i and j (i, j = 0..12), symmetric.
  uint32_t Entre(int i, int j) const { return entre[i * 13 + j]; }
  // 4^k - 1 for k = 0..13: the owner codes of the k highest cards of a pattern.
  uint32_t MasqueTete(int k) const { return masqueTete[k]; }
  // Ranks i..12 for i = -1..12 (row -1 holds all 13 cards); row 13 is empty.
  uint16_t MasqueHaut(int i) const { return masqueHaut[i + 1]; }
  // 2^t - 1 for t = 0..13: tricks 1..t of a bit set of tricks.
  uint16_t MasquePlis(int t) const { return masquePlis[t]; }
  // Trick of ply p = 0..52: (p - 1) / 4 + 1, 0 for ply 0.
  uint8_t PliDeCarte(int p) const { return pliDeCarte[p]; }

  std::vector<uint8_t> rangRelatif;  // 15 x 8192
  std::vector<uint8_t> niemeCarte;   // 8192 x 14
  std::vector<uint8_t> nbCartes;     // 8192
  std::vector<uint32_t> entre;       // 13 x 13
  std::vector<uint32_t> masqueTete;  // 14
  std::vector<uint16_t> masqueHaut;  // 15
  std::vector<uint16_t> masquePlis;  // 14
  std::vector<uint8_t> pliDeCarte;   // 53
};

// The process-wide tables; the first call builds them (thread-safe).
const TablesSolveur& TablesS();

}  // namespace tirvalde
