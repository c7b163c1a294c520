// What a phase of a study shares with its caller: a cancel flag the caller
// may raise from any thread, and a progress callback.  The callback is called
// from the thread that runs the phase (never from a worker) with the number
// of deals finished so far.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>

#include "model/Langue.h"

namespace tirvalde {

// Where dealing stands: shown while it runs, so that a rare set is seen
// working even when no deal passes for a long time.
struct AvancementComposition {
  int64_t Faites = 0, Total = 0;  // deals accepted so far, deals wanted
  uint64_t Tirees = 0;            // random deals drawn so far
  double Secondes = 0;            // since dealing began
};

struct ControlePhase {
  const std::atomic<bool>* Annule = nullptr;                       // may be null: never cancelled
  std::function<void(int64_t faites, int64_t total)> Progression;  // may be empty
  // Composition only, may be empty: about five times a second, and once at the end.
  std::function<void(const AvancementComposition&)> ProgressionTirage;
};

// How a phase ended.
enum class FinPhase {
  Terminee,      // every deal done
  Annulee,       // the caller raised the cancel flag
  LimiteEssais,  // the dealer reached its cap on random deals
};

// "1 234 567 random deals drawn, 12 accepted, 4 100 000 a second".
std::string TexteAvancement(const AvancementComposition& avancement, Langue langue);

// The dealer stopped at its cap after `tirees` random deals, `faites` of
// the `total` wanted accepted: "No deal met the constraints after
// 100 000 000 random deals." or the partial stop's sentence.
std::string TexteLimiteEssais(uint64_t tirees, int64_t faites, int64_t total, Langue langue);

// The most worker threads a phase runs, however many are asked for.
inline constexpr int MaxThreads = 256;

// Threads per kind: n - 2 when n >= 3 processors, else 1, and at most
// MaxThreads.  The count comes from NUMBER_OF_PROCESSORS when it is a whole
// number, else from the system.
int NbThreadsParDefaut();
int NbThreadsPour(int nbProcesseurs);

}  // namespace tirvalde
