// PBN 2.1 export files of a sample: "% PBN 2.1", "% EXPORT", then the 15
// mandatory tags of each board in order.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "model/Cartes.h"

namespace tirvalde {

struct OptionsPbn {
  int Declarant = 1;       // 1..4
  int CouleurEtudiee = 5;  // 1..5
  std::string Evenement = "Tirvalde study";
  std::string Date;  // "YYYY.MM.DD"; today when empty
  // Optional: declaring side's tricks per deal [0..N] (-1 unknown), written
  // as a DoubleDummyTricks-style comment tag of the strain studied.
  const std::vector<int8_t>* LeveesDeclarant = nullptr;
};

// Writes deals 1..N of `donnes` (entry 0 unused); stops when `sortie` fails.
void EcritPbn(std::ostream& sortie, const std::vector<Tjeux>& donnes, const OptionsPbn& options);

}  // namespace tirvalde
