// Dealing speed: random deals drawn and tested per second on one thread, and
// accepted deals per second for a 1NT opening on one and two threads.
#include <benchmark/benchmark.h>

#include "dealing/ComposeMains.h"
#include "run/PhaseComposition.h"

using namespace tirvalde;

// Each iteration deals once and tests once, so the iteration count is the number of deals. The
// time covers both steps; comparing it with Distribution shows the share of the test.
static void TirageSansContrainte(benchmark::State& state) {
  const ModeleContraintes modele = ModeleContraintes::Neutre();
  const TestDonne test(modele, Sud);
  // Constant arguments, the same as in Distribution, so both start from the same seed.
  Alea alea(SemeAlea(1, 0));
  Tjeux jeu;
  std::array<uint16_t, 5> ph{}, phl{};
  std::array<uint64_t, 5> passages{};
  for (auto _ : state) {
    DistribueDonne(alea, jeu);
    benchmark::DoNotOptimize(test.DonneAcceptable(jeu, ph, phl, passages));
  }
  state.counters["deals/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(TirageSansContrainte);

// The shuffle and deal alone, without the test.
static void Distribution(benchmark::State& state) {
  Alea alea(SemeAlea(1, 0));
  Tjeux jeu;
  for (auto _ : state) {
    DistribueDonne(alea, jeu);
    benchmark::DoNotOptimize(jeu);
  }
  state.counters["deals/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(Distribution);

// South is held to 15-17 points and shape entry 4. The lengths are restricted before the flags are
// computed, the order Prepare also follows.
static void OuvertureSansAtout(benchmark::State& state) {
  ModeleContraintes modele = ModeleContraintes::Neutre();
  modele.PHMin[Sud] = 15;
  modele.PHMax[Sud] = 17;
  modele.FormesSud[4] = true;
  RestreintLongueursSud(modele);
  modele.CalculeDrapeaux();
  ReglagesComposition reglages;
  reglages.NbDonnes = 20000;
  reglages.NbThreads = static_cast<int>(state.range(0));
  int64_t acceptees = 0, tirees = 0;
  for (auto _ : state) {
    StockDonnes stock;
    // The settings live outside the loop, so every iteration deals from a new seed.
    reglages.Graine += 1;
    PhaseComposition(modele, reglages, stock, {});
    acceptees += reglages.NbDonnes;
    tirees += static_cast<int64_t>(stock.NbEssais);
  }
  state.counters["accepted/s"] = benchmark::Counter(static_cast<double>(acceptees), benchmark::Counter::kIsRate);
  state.counters["drawn/s"] = benchmark::Counter(static_cast<double>(tirees), benchmark::Counter::kIsRate);
}
// The argument is the thread count. Real time is needed because the work of other threads does not
// show in the main thread's processor time.
BENCHMARK(OuvertureSansAtout)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();
