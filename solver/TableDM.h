// The double-dummy table of a deal: the declaring side's tricks for every
// strain and declarer, the opening lead from the declarer's left.
//
// Every result is solved by the thread's solver through its public entry
// (TListeSDM::SolveDonne); the strains and declarers left out of a request
// stay unknown (-1).
#pragma once

#include <array>
#include <cstdint>

#include "model/Cartes.h"
#include "solver/SolveurDM.h"

namespace tirvalde {

// Levees[strain 1..5][declarer 1..4]: tricks of the declarer's side, -1 when
// not solved (not asked, rejected by the solver, or cancelled).  Row and
// column 0 are unused, as strains and players are numbered from 1.
struct TtableDM {
  std::array<std::array<int8_t, 5>, 6> Levees;
  TtableDM() {
    for (auto& ligne : Levees) ligne.fill(-1);
  }
  int operator()(int denomination, int declarant) const { return Levees[denomination][declarant]; }
  bool operator==(const TtableDM&) const = default;
  // True when all 20 results are known.
  bool Complete() const;
};

// Which results a table asks for: bit (strain - 1) * 4 + (declarer - 1).
using DemandeTable = uint32_t;
inline constexpr DemandeTable TableEntiere = (1u << 20) - 1;
constexpr DemandeTable BitTable(int denomination, int declarant) {
  return 1u << ((denomination - 1) * 4 + (declarant - 1));
}

// Solves the results of `jeu` asked by `demande`.  Returns false when the
// search was cancelled through the solver's flag (the table is then partial).
bool CalculeTable(TListeSDM& solveur, const Tjeux& jeu, TtableDM& table, DemandeTable demande = TableEntiere);

}  // namespace tirvalde
