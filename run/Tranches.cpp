/*
 * Cuts deals 1..N into one contiguous slice per thread, by count or by cumulated cost, each
 * starting just after the previous one ends; at least one thread is required.
 */
#include "run/Tranches.h"

namespace tirvalde {

namespace {
// With no deal at all the running bound starts at deal 1, past the sample:
// no slice may name a deal beyond N.
std::vector<Tranche> SansDepassement(std::vector<Tranche> tranches, int nbDonnes) {
  for (Tranche& t : tranches)
    if (t.Derniere > nbDonnes) t.Derniere = nbDonnes;
  return tranches;
}
}  // namespace

std::vector<Tranche> TranchesEgales(int nbDonnes, int nbThreads) {
  std::vector<Tranche> tranches(nbThreads);
  const int part = nbDonnes / nbThreads;
  int borne = 1;
  tranches[0].Premiere = 1;
  for (int t = 1; t < nbThreads; ++t) {
    // The last thread takes the remainder: 10 deals over 4 threads give bounds 2, 4, 6, then
    // 7..10.
    if (borne < t * part) borne = t * part;
    tranches[t - 1].Derniere = borne;
    tranches[t].Premiere = borne + 1;
  }
  tranches[nbThreads - 1].Derniere = nbDonnes;
  return SansDepassement(tranches, nbDonnes);
}

std::vector<Tranche> TranchesParCout(const std::vector<int64_t>& coutCumule, int nbThreads) {
  const int nbDonnes = static_cast<int>(coutCumule.size()) - 1;
  std::vector<Tranche> tranches(nbThreads);
  const int64_t part = coutCumule[nbDonnes] / nbThreads;
  // Kept across threads, so the costs are scanned once. Cumulated costs 0, 5, 6, 7, 12 over 2
  // threads give 1..2 and 3..4; a deal worth several shares leaves the following slices empty.
  int d = 1;
  tranches[0].Premiere = 1;
  for (int t = 1; t < nbThreads; ++t) {
    while (d < nbDonnes && t * part > coutCumule[d]) ++d;
    tranches[t - 1].Derniere = d;
    tranches[t].Premiere = d + 1;
  }
  tranches[nbThreads - 1].Derniere = nbDonnes;
  return SansDepassement(tranches, nbDonnes);
}

}  // namespace tirvalde
