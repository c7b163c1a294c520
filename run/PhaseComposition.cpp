#include "run/PhaseComposition.h"

#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "dealing/ComposeMains.h"
#include "run/Tranches.h"

namespace tirvalde {

BilanComposition PhaseComposition(const ModeleContraintes& modele, const ReglagesComposition& reglages,
                                  StockDonnes& stock, const ControlePhase& controle) {
  const auto debut = std::chrono::steady_clock::now();
  const int n = reglages.NbDonnes;
  const int nbThreads = reglages.NbThreads < 1 ? 1 : reglages.NbThreads;

  stock.Donnes.assign(n + 1, Tjeux{});
  stock.PointsH.assign(n + 1, {});
  stock.PointsHL.assign(n + 1, {});

  const auto tranches = TranchesEgales(n, nbThreads);
  std::vector<std::unique_ptr<TListeCompose>> threadsCompose;
  for (int t = 0; t < nbThreads; ++t) {
    auto compose = std::make_unique<TListeCompose>(modele, reglages.Declarant, SemeAlea(reglages.Graine, t));
    compose->Premiere = tranches[t].Premiere;
    compose->Derniere = tranches[t].Derniere;
    threadsCompose.push_back(std::move(compose));
  }

  std::atomic<bool> arret{false};
  std::atomic<int64_t> faites{0};
  ReserveEssais reserve(reglages.MaxEssais, reglages.SeuilSansDonne, faites, arret);
  std::atomic<int> threadsActifs{nbThreads};
  std::vector<int> completes(nbThreads, 0);
  std::vector<std::thread> threads;
  threads.reserve(nbThreads);
  for (int t = 0; t < nbThreads; ++t) {
    threads.emplace_back([&, t] {
      completes[t] = threadsCompose[t]->Execute(stock, arret, reserve, faites);
      threadsActifs.fetch_sub(1, std::memory_order_release);
    });
  }

  // Poll: forward the cancel flag and report progress, until every thread ends.
  auto avancement = [&] {
    return AvancementComposition{faites.load(std::memory_order_relaxed), n, reserve.Tirees(),
                                 std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count()};
  };
  if (controle.Progression) controle.Progression(0, n);
  int64_t vues = 0;
  auto dernierTirage = std::chrono::steady_clock::now();
  while (threadsActifs.load(std::memory_order_acquire) != 0) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    if (controle.Annule && controle.Annule->load()) arret.store(true);
    const int64_t maintenant = faites.load(std::memory_order_relaxed);
    if (maintenant > vues && controle.Progression) controle.Progression(maintenant, n);
    vues = maintenant;
    if (controle.ProgressionTirage &&
        std::chrono::steady_clock::now() - dernierTirage >= std::chrono::milliseconds(200)) {
      dernierTirage = std::chrono::steady_clock::now();
      controle.ProgressionTirage(avancement());
    }
  }
  for (auto& thread : threads) thread.join();

  BilanComposition bilan;
  for (int t = 0; t < nbThreads; ++t) {
    stock.NbEssais += threadsCompose[t]->Essais;
    for (int p = 1; p <= 4; ++p) stock.NbPassages[p] += threadsCompose[t]->Passages[p];
    bilan.DonnesFaites += completes[t];
  }
  if (bilan.DonnesFaites < n)
    bilan.Fin = (controle.Annule && controle.Annule->load()) ? FinPhase::Annulee : FinPhase::LimiteEssais;
  if (controle.Progression && bilan.DonnesFaites > vues) controle.Progression(bilan.DonnesFaites, n);
  if (controle.ProgressionTirage) controle.ProgressionTirage(avancement());
  bilan.Secondes = std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
  return bilan;
}

}  // namespace tirvalde
