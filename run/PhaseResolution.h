// The solving phase of a study: every deal of the sample solved double dummy
// for the strain studied, the opening lead from the declarer's left, on
// worker threads that share out the deals by estimated cost.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "model/Cartes.h"
#include "run/ControlePhase.h"
#include "solver/OptionsSolveur.h"

namespace tirvalde {

struct BilanResolution {
  FinPhase Fin = FinPhase::Terminee;
  std::array<int32_t, 14> CompteLevees{};  // deals per trick count of the declaring side
  std::vector<int8_t> LeveesDeclarant;     // [0..N]: the declaring side's tricks, -1 when rejected or not solved
  int DonnesFaites = 0;                    // deals solved (or rejected) before the phase ended
  int NbRejetees = 0;                      // deals the solver could not solve (not counted above), of which
  int NbInvalides = 0;                     //   not a valid deal
  int NbHorsMemoire = 0;                   //   given up at the memory bound (or no memory for a solver)
  uint64_t NbNoeuds = 0;                   // search nodes over all threads
  double Secondes = 0;                     // duration of the phase (monotonic clock)
};

// Estimated relative solving cost of one deal (voids and singletons over the
// four hands), for a no-trump or a suit contract.
int CoutDonne(const Tjeux& jeu, int couleurEtudiee);

// Solves deals 1..N of `donnes` (entry 0 unused) for `couleurEtudiee` 1..5
// with `declarant` 1..4 on `nbThreads` threads.
BilanResolution PhaseResolution(const std::vector<Tjeux>& donnes, int couleurEtudiee, int declarant, int nbThreads,
                                const OptionsSolveur& options, const ControlePhase& controle);

}  // namespace tirvalde
