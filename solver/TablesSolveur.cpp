/*
 * Fills the lookup tables once, in the constructor; TablesS() then hands out the same const
 * object. The main loop visits all 8192 holdings and derives the rank tables from one running
 * count.
 */
#include "solver/TablesSolveur.h"

#include <bit>

namespace tirvalde {

TablesSolveur::TablesSolveur()
    : rangRelatif(15 * 8192),
      niemeCarte(8192 * 14),
      nbCartes(8192),
      entre(13 * 13, 0),
      masqueTete(14),
      masqueHaut(15),
      masquePlis(14),
      pliDeCarte(53) {
  for (int k = 0; k <= 13; ++k) {
    masqueTete[k] = static_cast<uint32_t>((uint64_t{1} << (2 * k)) - 1);
    masquePlis[k] = static_cast<uint16_t>((1u << k) - 1);
  }
  masqueHaut[0] = 8191;
  for (int i = 0; i <= 13; ++i) masqueHaut[i + 1] = static_cast<uint16_t>(8191 & ~((1u << i) - 1));
  for (uint32_t m = 0; m < 8192; ++m) {
    rangRelatif[0 * 8192 + m] = 14;
    rangRelatif[14 * 8192 + m] = 0;
    niemeCarte[m * 14 + 0] = 13;
    int c = 0;
    // Going down from rank 12 makes c the number of cards at or above r: for ranks 12 and 10, c is
    // 1, then 2.
    for (int r = 12; r >= 0; --r) {
      if (!(m & (1u << r))) {
        rangRelatif[(r + 1) * 8192 + m] = 13;
        continue;
      }
      ++c;
      rangRelatif[(r + 1) * 8192 + m] = static_cast<uint8_t>(c);
      niemeCarte[m * 14 + c] = static_cast<uint8_t>(r);
    }
    for (int k = c + 1; k <= 13; ++k) niemeCarte[m * 14 + k] = 13;
    nbCartes[m] = static_cast<uint8_t>(std::popcount(m));
  }
  // Equal or adjacent ranks keep their initial 0. For i = 2, j = 5: 31 & ~7 = 24, ranks 3 and 4.
  for (int i = 0; i < 13; ++i)
    for (int j = i + 2; j < 13; ++j) {
      const uint32_t bits = ((1u << j) - 1) & ~((1u << (i + 1)) - 1);
      entre[i * 13 + j] = bits;
      entre[j * 13 + i] = bits;
    }
  pliDeCarte[0] = 0;
  for (int p = 1; p <= 52; ++p) pliDeCarte[p] = static_cast<uint8_t>((p - 1) / 4 + 1);
}

const TablesSolveur& TablesS() {
  static const TablesSolveur tables;
  return tables;
}

}  // namespace tirvalde
