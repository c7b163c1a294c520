// The sample of a study: deals 1..N (entry 0 unused), the points of each
// hand, and the dealer's counters.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "model/Cartes.h"

namespace tirvalde {

struct StockDonnes {
  std::vector<Tjeux> Donnes;                      // [0..N]
  std::vector<std::array<uint16_t, 5>> PointsH;   // high-card points [deal][player]
  std::vector<std::array<uint16_t, 5>> PointsHL;  // points with length [deal][player]
  uint64_t NbEssais = 0;                          // random deals drawn
  std::array<uint64_t, 5> NbPassages{};           // drawn deals that passed player p's tests (in test order)

  int NbDonnes() const { return Donnes.empty() ? 0 : static_cast<int>(Donnes.size()) - 1; }
  void Vide() { *this = StockDonnes{}; }
};

}  // namespace tirvalde
