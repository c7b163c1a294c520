// The composition phase of a study: N deals meeting the constraint model,
// dealt in blocks on worker threads, each block from its own generator.
#pragma once

#include <atomic>
#include <cstdint>

#include "dealing/StockDonnes.h"
#include "model/Contraintes.h"
#include "run/ControlePhase.h"

namespace tirvalde {

inline constexpr uint64_t MaxEssaisParDefaut = 2'000'000'000ull;
// A set of which not one deal has passed after this many random deals is
// given up: it would keep the user waiting for minutes for nothing.
inline constexpr uint64_t SeuilSansDonneParDefaut = 100'000'000ull;
inline constexpr int MaxDonnes = 10'000'000;

struct ReglagesComposition {
  int Declarant = Sud;
  int NbDonnes = 200;
  int NbThreads = 1;
  uint64_t Graine = 0;                                // the study's seed; deal i depends only on it and i
  uint64_t MaxEssais = MaxEssaisParDefaut;            // cap on random deals over all threads, accepted or not
  uint64_t SeuilSansDonne = SeuilSansDonneParDefaut;  // the cap while no deal at all has passed
};

struct BilanComposition {
  FinPhase Fin = FinPhase::Terminee;
  int DonnesFaites = 0;  // deals completed (all N when Fin is Terminee)
  double Secondes = 0;   // duration (monotonic clock)
};

// Fills `stock` with deals 1..N (it is resized to N + 1 first); NbEssais and
// NbPassages are accumulated from the threads.  NbEssais never exceeds the
// cap, and the phase stops for the cap (LimiteEssais) only when that many
// deals were drawn.  When the phase stops early,
// only the deals counted in DonnesFaites are complete, and not necessarily
// the first ones: the blocks fill in parallel.
BilanComposition PhaseComposition(const ModeleContraintes& modele, const ReglagesComposition& reglages,
                                  StockDonnes& stock, const ControlePhase& controle);

// Part of a study's sample: the deals of blocks premierBloc onwards, deal
// numbers premierBloc * TailleBloc + 1 .. + nbDonnes, the same deals the
// whole study holds under those numbers, written to entries 1..nbDonnes of
// `stock` (resized first).  The attempts are those `reserve` grants; each
// deal completed adds 1 to `faites`.  `reglages.NbDonnes` is not used.
class ReserveEssais;
BilanComposition ComposeBlocs(const ModeleContraintes& modele, const ReglagesComposition& reglages, int premierBloc,
                              int nbDonnes, StockDonnes& stock, ReserveEssais& reserve, std::atomic<int64_t>& faites,
                              const ControlePhase& controle);

}  // namespace tirvalde
