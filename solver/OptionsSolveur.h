// Run-time switches of the solver's speed devices.  Every device only prunes
// or orders moves: results with any of them off equal results with all on.
#pragma once

#include <cstddef>

namespace tirvalde {

struct OptionsSolveur {
  bool OrdreCoups = true;           // move ordering weights
  bool AnalyseCouleur = true;       // single-suit analysis, sure tricks, cut-offs at the lead
  bool CoupuresApresEntame = true;  // cut-offs after a lead
  bool TableTransposition = true;   // transposition table
  // Work shared between the calls of one deal (the table, every lead):
  bool TableGardee = true;      // stored bounds and ordering memories kept between calls on the same cards and strain
  bool CouleursGardees = true;  // single-suit answers kept between calls on the same cards
  bool BornesAppelant = true;   // the caller's first guess and proved bounds (TdonneDM) used
  std::size_t LimiteArene = std::size_t{1} << 30;  // bytes of table records per thread and deal
  std::size_t LimiteGardee = std::size_t{96}
                             << 20;  // a table kept past this many bytes is emptied before the next call
};

}  // namespace tirvalde
