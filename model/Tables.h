// Constant lookup tables built once, on first use, and read-only afterwards.
//
// NbCartes counts the cards of a 13-bit holding; ValeurMain[0] gives the
// high-card points of the honours (index: mask & 7680) and ValeurMain[L],
// L = 1..8, the playing-trick value in hundredths of a suit of length L
// (index: mask & 7936, lengths above 8 use table 8).
#pragma once

#include <array>
#include <cstdint>

namespace tirvalde {

inline constexpr uint16_t MasqueHonneurs = 7680;     // A K Q J
inline constexpr uint16_t MasqueHonneursDix = 7936;  // A K Q J T

struct TablesGlobales {
  std::array<uint8_t, 8192> NbCartes;
  std::array<std::array<int32_t, 8192>, 9> ValeurMain;
  std::array<uint32_t, 30> Bits;      // 0, 2^0..2^15, then 2^0..2^12
  std::array<uint32_t, 14> BitsRang;  // 2^0..2^13
  std::array<uint64_t, 62> Bits64;    // 0, 2^0..2^52, [57] = 2^56, [61] = 2^60
};

// The process-wide tables; the first call builds them (thread-safe).
const TablesGlobales& Tables();

// Number of cards in a holding (same as Tables().NbCartes[mask]).
inline int NbCartes(uint32_t masque) { return Tables().NbCartes[masque & 0x1FFF]; }

// High-card points of one holding: 4 per ace, 3 per king, 2 per queen, 1 per jack.
inline int PointsCouleur(uint32_t masque) { return Tables().ValeurMain[0][masque & MasqueHonneurs]; }

// Playing-trick value, in hundredths, of one holding.
int ValeurLevees(uint32_t masque);

// Round a non-negative count of hundredths to whole units, halves to even.
int ArrondiCentiemes(int centiemes);

}  // namespace tirvalde
