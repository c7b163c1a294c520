// The dealer's pseudo-random generator: 64-bit xorshift (13 left, 7 right,
// 17 left), reduced to a range by a plain 64-bit remainder of the magnitude
// of the state read as a signed number.  One generator per block of deal
// numbers, so threads draw without locks and the sample does not depend on
// which thread deals which block.
#pragma once

#include <cstdint>

namespace tirvalde {

class Alea {
 public:
  explicit Alea(uint64_t etat) : EtatAlea(etat == 0 ? 0x9E3779B97F4A7C15ull : etat) {}

  // A value in 0..n-1 (n below 1 counts as 1); the state always advances.
  uint32_t Tire(int64_t n) {
    if (n < 1) n = 1;
    uint64_t x = EtatAlea;
    x ^= x << 13;
    x ^= x >> 7;
    x ^= x << 17;
    EtatAlea = x;
    const int64_t signe = static_cast<int64_t>(x);
    // The magnitude of -2^63 is 2^63, which only the unsigned form holds.
    const uint64_t magnitude = signe < 0 ? uint64_t{0} - x : x;
    return static_cast<uint32_t>(magnitude % static_cast<uint64_t>(n));
  }

  uint64_t Etat() const { return EtatAlea; }

 private:
  uint64_t EtatAlea;
};

// State of the generator of block k (0-based) of a study seeded with
// `graine`: splitmix64 of the seed and k, never 0.
uint64_t SemeAlea(uint64_t graine, int bloc);

// A seed from the clock, for studies not given one.
uint64_t GraineHorloge();

}  // namespace tirvalde
