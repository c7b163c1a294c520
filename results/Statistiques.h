// How far a figure taken from a sample can be trusted, and how two scores
// compare at teams and at pairs.
#pragma once

#include <cstdint>
#include <utility>

namespace tirvalde {

// The 95% Wilson score interval of a proportion: `succes` out of `n`, as a
// pair (low, high) of fractions 0..1.  It stays inside 0..1 and is not empty
// at 0 or n successes, unlike the normal approximation.  (0, 1) for n = 0.
std::pair<double, double> IntervalleWilson(uint64_t succes, uint64_t n);

// Standard error of a proportion p estimated on n independent trials;
// 0 for n = 0.
double ErreurType(double p, uint64_t n);

// International match points for a difference of scores (either sign),
// on the standard scale (20-40 one IMP ... 4000 and more 24 IMPs).
int Imps(int ecart);

// The matchpoint share of a score against another: 1 better, 1/2 equal, 0 worse.
double PartMatchPoints(int score, int autre);

}  // namespace tirvalde
