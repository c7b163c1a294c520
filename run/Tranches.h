// Slicing deal numbers 1..N among worker threads.
#pragma once

#include <cstdint>
#include <vector>

namespace tirvalde {

struct Tranche {
  int Premiere = 1, Derniere = 0;  // inclusive; empty when Derniere < Premiere
  int Taille() const { return Derniere >= Premiere ? Derniere - Premiere + 1 : 0; }
};

// Equal shares of the deal numbers (the composition phase).  With N smaller
// than the thread count, thread 1 gets deal 1, the last thread the rest.
std::vector<Tranche> TranchesEgales(int nbDonnes, int nbThreads);

// Slices of about equal cumulated cost; coutCumule[d] is the cost of deals
// 1..d (coutCumule[0] = 0).
std::vector<Tranche> TranchesParCout(const std::vector<int64_t>& coutCumule, int nbThreads);

}  // namespace tirvalde
