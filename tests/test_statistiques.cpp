// The sample statistics of a study and the comparison of two scores.
#include <gtest/gtest.h>

#include "results/Statistiques.h"

namespace tirvalde {
namespace {

struct CasWilson {
  uint64_t succes, n;
  double bas, haut;
};

TEST(Statistiques, IntervalleWilson) {
  // Values of the textbook formula at z = 1.96 (0 of 10 and 50 of 100 are
  // the usual worked examples).
  const CasWilson cas[] = {
      {173, 1000, 0.150819, 0.197683}, {0, 10, 0.0, 0.277533},        {10, 10, 0.722467, 1.0},
      {1, 2, 0.094531, 0.905469},      {50, 100, 0.403832, 0.596168},
  };
  for (const auto& c : cas) {
    const auto [bas, haut] = IntervalleWilson(c.succes, c.n);
    EXPECT_NEAR(bas, c.bas, 1e-6) << c.succes << "/" << c.n;
    EXPECT_NEAR(haut, c.haut, 1e-6) << c.succes << "/" << c.n;
  }
  EXPECT_EQ(IntervalleWilson(0, 0), std::make_pair(0.0, 1.0));
  EXPECT_EQ(IntervalleWilson(10, 10).second, 1.0);
  EXPECT_EQ(IntervalleWilson(0, 10).first, 0.0);
}

TEST(Statistiques, ErreurType) {
  EXPECT_DOUBLE_EQ(ErreurType(0.5, 100), 0.05);
  EXPECT_DOUBLE_EQ(ErreurType(1.0, 100), 0.0);
  EXPECT_DOUBLE_EQ(ErreurType(0.3, 0), 0.0);
}

TEST(Statistiques, EchelleDesImps) {
  // Both ends of every step that a usual difference falls on, and the sign.
  const std::pair<int, int> cas[] = {
      {0, 0},     {10, 0},    {20, 1},    {40, 1},    {50, 2},    {80, 2},   {90, 3},     {200, 5},     {420, 9},
      {430, 10},  {490, 10},  {500, 11},  {620, 12},  {740, 12},  {750, 13}, {1090, 14},  {1100, 15},   {1440, 16},
      {2240, 19}, {2990, 21}, {3990, 23}, {4000, 24}, {7600, 24}, {-50, -2}, {-620, -12}, {-4000, -24},
  };
  for (const auto& [ecart, imps] : cas) EXPECT_EQ(Imps(ecart), imps) << ecart;
}

TEST(Statistiques, MatchPoints) {
  EXPECT_EQ(PartMatchPoints(430, 420), 1.0);
  EXPECT_EQ(PartMatchPoints(-50, -50), 0.5);
  EXPECT_EQ(PartMatchPoints(-100, 140), 0.0);
}

}  // namespace
}  // namespace tirvalde
