#include "dealing/Alea.h"

#include <chrono>

namespace tirvalde {

namespace {
uint64_t SplitMix64(uint64_t x) {
  x += 0x9E3779B97F4A7C15ull;
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
  return x ^ (x >> 31);
}
}  // namespace

uint64_t SemeAlea(uint64_t graine, int bloc) {
  // Two rounds so that neighbouring seeds and block numbers land far apart.
  uint64_t etat = SplitMix64(SplitMix64(graine) ^ (0xD1B54A32D192ED03ull * static_cast<uint64_t>(bloc + 1)));
  return etat != 0 ? etat : 0x9E3779B97F4A7C15ull;
}

uint64_t GraineHorloge() {
  const auto maintenant = std::chrono::high_resolution_clock::now().time_since_epoch().count();
  return SplitMix64(static_cast<uint64_t>(maintenant));
}

}  // namespace tirvalde
