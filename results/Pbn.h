// PBN 2.1 export files of a sample: "% PBN 2.1", "% EXPORT", then the 15
// mandatory tags of each board in order.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "model/Cartes.h"
#include "model/Marque.h"

namespace tirvalde {

struct OptionsPbn {
  int Declarant = 1;       // 1..4
  int CouleurEtudiee = 5;  // 1..5
  int Niveau = 0;          // level of the Contract tag, 1..7; 0: the game in the strain
  std::string Evenement = "Tirvalde study";
  std::string Date;  // "YYYY.MM.DD"; today when empty
  // Optional: declaring side's tricks per deal [0..N] (-1 unknown), written
  // as an OptimumResultTable of the one result, the strain studied.
  const std::vector<int8_t>* LeveesDeclarant = nullptr;
  // Optional: each deal's table [0..N]; a complete one is written with the
  // same tags as `solve --pbn` (DoubleDummyTricks, OptimumScore, ParContract
  // and the whole OptimumResultTable), par for the board's dealer and
  // vulnerability.
  const std::vector<std::array<int8_t, 20>>* Tables = nullptr;
  // The dealer 1..4 and vulnerability of every board; 0 and none: they
  // rotate with the board number as at the table.
  int Donneur = 0;
  std::optional<Vulnerabilite> Vul;
};

// Writes deals 1..N of `donnes` (entry 0 unused); stops when `sortie` fails.
void EcritPbn(std::ostream& sortie, const std::vector<Tjeux>& donnes, const OptionsPbn& options);

}  // namespace tirvalde
