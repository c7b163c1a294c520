// Ranks of the cards by name, and the small questions the ordering weights
// ask about a holding (a 13-bit mask, the two at bit 0, the ace at bit 12).
#pragma once

#include <cstdint>
#include <initializer_list>

namespace tirvalde {

enum RangCarte : int { Huit = 6, Neuf = 7, Dix = 8, Valet = 9, Dame = 10, Roi = 11, As = 12 };

// Whether holding h holds the card of rank k (k = 13, "no such card", never).
inline bool Tient(uint32_t h, int k) { return k < 13 && (h & (1u << k)); }

// The holding of the one card of rank r; empty for r out of 0..12.
inline uint32_t Bit(int r) { return r >= 0 && r < 13 ? 1u << r : 0; }

// Whether holding h holds every card of `rangs`.
inline bool Tous(uint32_t h, std::initializer_list<int> rangs) {
  for (int r : rangs)
    if (!(h & (1u << r))) return false;
  return true;
}

// A holding compared with one of these as a number (h > m) holds a card above
// the top card of m, or the same top card and more below it.
constexpr uint32_t MasqueDe(std::initializer_list<int> rangs) {
  uint32_t m = 0;
  for (int r : rangs) m |= 1u << r;
  return m;
}
constexpr uint32_t CarteValet = MasqueDe({Valet});
constexpr uint32_t CarteDame = MasqueDe({Dame});
constexpr uint32_t CarteRoi = MasqueDe({Roi});
constexpr uint32_t DameDix = MasqueDe({Dame, Dix});
constexpr uint32_t AsValet = MasqueDe({As, Valet});
constexpr uint32_t RoiDame = MasqueDe({Roi, Dame});
constexpr uint32_t DameDixHuit = MasqueDe({Dame, Dix, Huit});
constexpr uint32_t AsValetNeuf = MasqueDe({As, Valet, Neuf});
constexpr uint32_t RoiValetNeuf = MasqueDe({Roi, Valet, Neuf});

}  // namespace tirvalde
