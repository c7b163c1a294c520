// The solving phase: deals 1..N are cut into slices of about equal estimated
// cost, one slice per worker thread; each worker solves its deals one by one
// with its own solver.  The calling thread polls a counter and reports
// progress; workers never call back.  Nothing a worker does can throw past
// its own body.
#include "run/PhaseResolution.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include "model/Tables.h"
#include "run/Tranches.h"
#include "solver/SolveurDM.h"

namespace tirvalde {

namespace {

// Estimated relative solving cost by [voids 0..4][singletons 0..6] over the
// sixteen holdings of a deal.
constexpr uint16_t CoutSansAtout[5][7] = {
    {50, 55, 61, 64, 73, 60, 55},        {79, 82, 91, 109, 80, 70, 50}, {111, 146, 157, 75, 29, 21, 20},
    {192, 231, 255, 255, 200, 200, 200}, {100, 80, 80, 80, 80, 80, 80},
};
constexpr uint16_t CoutAtout[5][7] = {
    {60, 64, 68, 70, 74, 61, 42},     {90, 95, 102, 108, 76, 61, 53},     {139, 150, 140, 100, 64, 50, 50},
    {165, 255, 255, 169, 40, 40, 40}, {255, 255, 200, 200, 100, 100, 80},
};

enum EtatDonne : uint8_t { NonFaite = 0, Faite = 1, Invalide = 2, HorsMemoire = 3 };

}  // namespace

int CoutDonne(const Tjeux& jeu, int couleurEtudiee) {
  int chicanes = 0, singletons = 0;
  for (uint16_t m : jeu.m) {
    const int n = NbCartes(m);
    chicanes += n == 0;
    singletons += n == 1;
  }
  const int v = chicanes < 4 ? chicanes : 4, s = singletons < 6 ? singletons : 6;
  return couleurEtudiee == SansAtout ? CoutSansAtout[v][s] : CoutAtout[v][s];
}

BilanResolution PhaseResolution(const std::vector<Tjeux>& donnes, int couleurEtudiee, int declarant, int nbThreads,
                                const OptionsSolveur& options, const ControlePhase& controle) {
  const auto debut = std::chrono::steady_clock::now();
  BilanResolution bilan;
  const int n = donnes.empty() ? 0 : static_cast<int>(donnes.size()) - 1;
  bilan.LeveesDeclarant.assign(static_cast<size_t>(n) + 1, -1);
  if (nbThreads < 1) nbThreads = 1;
  auto annule = [&] { return controle.Annule && controle.Annule->load(std::memory_order_relaxed); };

  std::vector<int64_t> coutCumule(static_cast<size_t>(n) + 1, 0);
  for (int d = 1; d <= n; ++d) coutCumule[d] = coutCumule[d - 1] + CoutDonne(donnes[d], couleurEtudiee);
  const std::vector<Tranche> tranches = TranchesParCout(coutCumule, nbThreads);

  std::vector<uint8_t> etats(static_cast<size_t>(n) + 1, NonFaite);
  std::atomic<int> faites{0};
  std::atomic<int> actifs{nbThreads};
  std::vector<uint64_t> noeuds(nbThreads, 0);
  const int entameur = Suivant[declarant];

  auto travail = [&](int t) {
    try {
      auto solveur = std::make_unique<TListeSDM>(options);
      solveur->Annule = controle.Annule;
      for (int d = tranches[t].Premiere; d <= tranches[t].Derniere; ++d) {
        if (annule()) break;
        TfutursPlis futur;
        if (!solveur->SolveDonne(DonneDM(donnes[d], couleurEtudiee, entameur), futur)) break;
        if (futur.Issue != IssueDonne::Resolue) {
          etats[d] = futur.Issue == IssueDonne::DonneInvalide ? Invalide : HorsMemoire;
        } else {
          // The result counts the tricks of the side on lead, the defenders.
          bilan.LeveesDeclarant[d] = static_cast<int8_t>(13 - futur.Plis[0]);
          etats[d] = Faite;
        }
        faites.fetch_add(1, std::memory_order_release);
      }
      noeuds[t] = solveur->NbNoeudsTotal;
    } catch (...) {
      // No memory for a solver: the deals of the slice not yet done are
      // rejected, which the study reports.
      for (int d = tranches[t].Premiere; d <= tranches[t].Derniere; ++d)
        if (etats[d] == NonFaite && !annule()) {
          etats[d] = HorsMemoire;
          faites.fetch_add(1, std::memory_order_release);
        }
    }
    actifs.fetch_sub(1, std::memory_order_release);
  };

  std::vector<std::thread> threads;
  threads.reserve(nbThreads);
  if (controle.Progression) controle.Progression(0, n);
  for (int t = 0; t < nbThreads; ++t) threads.emplace_back(travail, t);
  int vues = 0;
  while (actifs.load(std::memory_order_acquire) > 0) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    const int f = faites.load(std::memory_order_acquire);
    if (f != vues && controle.Progression) controle.Progression(f, n);
    vues = f;
  }
  for (auto& th : threads) th.join();
  const int f = faites.load(std::memory_order_acquire);
  if (f != vues && controle.Progression) controle.Progression(f, n);

  for (int d = 1; d <= n; ++d) {
    if (etats[d] == Faite) {
      ++bilan.CompteLevees[bilan.LeveesDeclarant[d]];
      ++bilan.DonnesFaites;
    } else if (etats[d] != NonFaite) {
      ++bilan.NbRejetees;
      ++(etats[d] == Invalide ? bilan.NbInvalides : bilan.NbHorsMemoire);
      ++bilan.DonnesFaites;
    }
  }
  for (uint64_t x : noeuds) bilan.NbNoeuds += x;
  bilan.Fin = bilan.DonnesFaites == n ? FinPhase::Terminee : FinPhase::Annulee;
  bilan.Secondes = std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
  return bilan;
}

}  // namespace tirvalde
