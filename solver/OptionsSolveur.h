// Run-time switches of the solver's speed devices.  Every device only prunes
// or orders moves: results with any of them off equal results with all on.
#pragma once

#include <cstddef>

namespace tirvalde {

struct OptionsSolveur {
  bool OrdreCoups = true;                          // move ordering weights
  bool AnalyseCouleur = true;                      // single-suit analysis, sure tricks, cut-offs at the lead
  bool CoupuresApresEntame = true;                 // cut-offs after a lead
  bool TableTransposition = true;                  // transposition table
  std::size_t LimiteArene = std::size_t{1} << 30;  // bytes of table records per thread and deal
};

}  // namespace tirvalde
