#include "results/Statistiques.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

namespace tirvalde {

std::pair<double, double> IntervalleWilson(uint64_t succes, uint64_t n) {
  if (n == 0) return {0.0, 1.0};
  constexpr double z = 1.959963984540054;  // two-sided 95% of the normal law
  const double nn = static_cast<double>(n), p = static_cast<double>(succes) / nn;
  const double z2 = z * z;
  const double centre = (p + z2 / (2 * nn)) / (1 + z2 / nn);
  const double demiLargeur = z / (1 + z2 / nn) * std::sqrt(p * (1 - p) / nn + z2 / (4 * nn * nn));
  // At 0 or n successes the formula gives exactly 0 or 1 on that side; keep it
  // so whatever the rounding.
  const double bas = succes == 0 ? 0.0 : std::max(0.0, centre - demiLargeur);
  const double haut = succes == n ? 1.0 : std::min(1.0, centre + demiLargeur);
  return {bas, haut};
}

double ErreurType(double p, uint64_t n) {
  if (n == 0) return 0.0;
  return std::sqrt(p * (1 - p) / static_cast<double>(n));
}

int Imps(int ecart) {
  // The smallest difference worth 1, 2, ... 24 IMPs.
  static constexpr std::array<int, 24> Seuils{20,  50,  90,   130,  170,  220,  270,  320,  370,  430,  500,  600,
                                              750, 900, 1100, 1300, 1500, 1750, 2000, 2250, 2500, 3000, 3500, 4000};
  const int a = std::abs(ecart);
  int imps = 0;
  while (imps < static_cast<int>(Seuils.size()) && a >= Seuils[imps]) ++imps;
  return ecart < 0 ? -imps : imps;
}

double PartMatchPoints(int score, int autre) { return score > autre ? 1.0 : score == autre ? 0.5 : 0.0; }

}  // namespace tirvalde
