#include "run/PhaseComposition.h"

#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "dealing/ComposeMains.h"
#include "run/Tranches.h"
#include "run/Travailleurs.h"

namespace tirvalde {

BilanComposition PhaseComposition(const ModeleContraintes& modele, const ReglagesComposition& reglages,
                                  StockDonnes& stock, const ControlePhase& controle) {
  const auto debut = std::chrono::steady_clock::now();
  const int n = reglages.NbDonnes;
  const int nbThreads = reglages.NbThreads < 1 ? 1 : reglages.NbThreads;

  stock.Donnes.assign(n + 1, Tjeux{});
  stock.PointsH.assign(n + 1, {});
  stock.PointsHL.assign(n + 1, {});

  // One dealer per non-empty slice, seeded by its slice's rank: a given seed
  // and thread count give the same sample however many threads really start.
  const auto tranches = TranchesEgales(n, nbThreads);
  std::vector<std::unique_ptr<TListeCompose>> threadsCompose;
  for (int t = 0; t < nbThreads; ++t) {
    if (tranches[t].Taille() == 0) continue;
    auto compose = std::make_unique<TListeCompose>(modele, reglages.Declarant, SemeAlea(reglages.Graine, t));
    compose->Premiere = tranches[t].Premiere;
    compose->Derniere = tranches[t].Derniere;
    threadsCompose.push_back(std::move(compose));
  }
  const int nbTranches = static_cast<int>(threadsCompose.size());

  const std::atomic<bool> jamais{false};
  const std::atomic<bool>& arret = controle.Annule ? *controle.Annule : jamais;
  std::atomic<int64_t> faites{0};
  ReserveEssais reserve(reglages.MaxEssais, reglages.SeuilSansDonne, faites, arret);
  std::atomic<int> prochaine{0};
  std::vector<int> completes(nbTranches, 0);
  auto travail = [&] {
    for (int k; (k = prochaine.fetch_add(1)) < nbTranches;)
      completes[k] = threadsCompose[k]->Execute(stock, arret, reserve, faites);
  };

  // Report progress from the calling thread until every worker ends.
  auto avancement = [&] {
    return AvancementComposition{faites.load(std::memory_order_relaxed), n, reserve.Tirees(),
                                 std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count()};
  };
  if (controle.Progression) controle.Progression(0, n);
  int64_t vues = 0;
  auto dernierTirage = std::chrono::steady_clock::now();
  LanceTravailleurs(nbTranches, travail, [&] {
    const int64_t maintenant = faites.load(std::memory_order_relaxed);
    if (maintenant > vues && controle.Progression) controle.Progression(maintenant, n);
    vues = maintenant;
    if (controle.ProgressionTirage &&
        std::chrono::steady_clock::now() - dernierTirage >= std::chrono::milliseconds(200)) {
      dernierTirage = std::chrono::steady_clock::now();
      controle.ProgressionTirage(avancement());
    }
  });

  BilanComposition bilan;
  for (int t = 0; t < nbTranches; ++t) {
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
