/*
 * Deals a sample on several threads and reports on it while the calling thread waits. The first
 * function sets up the attempt reserve and the shared count of finished deals, then hands the
 * whole sample to the second, which can also deal a part of one. There, each worker owns a dealer
 * and takes block numbers from an atomic counter until none is left, a block comes up short or the
 * cancel flag is raised. The dealers' own counters are added up after the workers end.
 */
#include "run/PhaseComposition.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "dealing/ComposeMains.h"
#include "run/Travailleurs.h"

namespace tirvalde {

BilanComposition PhaseComposition(const ModeleContraintes& modele, const ReglagesComposition& reglages,
                                  StockDonnes& stock, const ControlePhase& controle) {
  const std::atomic<bool> jamais{false};
  std::atomic<int64_t> faites{0};
  // Without a cancel flag, a local one that stays false takes its place, so the code below needs
  // no null test.
  ReserveEssais reserve(reglages.MaxEssais, reglages.SeuilSansDonne, faites,
                        controle.Annule ? *controle.Annule : jamais);
  return ComposeBlocs(modele, reglages, 0, reglages.NbDonnes, stock, reserve, faites, controle);
}

BilanComposition ComposeBlocs(const ModeleContraintes& modele, const ReglagesComposition& reglages, int premierBloc,
                              int nbDonnes, StockDonnes& stock, ReserveEssais& reserve, std::atomic<int64_t>& faites,
                              const ControlePhase& controle) {
  const auto debut = std::chrono::steady_clock::now();
  const int n = nbDonnes;
  const int nbThreads = reglages.NbThreads < 1 ? 1 : reglages.NbThreads;

  stock.Donnes.assign(n + 1, Tjeux{});
  stock.PointsH.assign(n + 1, {});
  stock.PointsHL.assign(n + 1, {});

  // Deal i belongs to block (i - 1) / TailleBloc, dealt from that block's
  // own generator: the sample depends on the seed alone, whatever the thread
  // count and whichever thread (or process) takes which block.
  const int nbBlocs = (n + TailleBloc - 1) / TailleBloc;
  // No more workers than blocks; with n = 0 there are no blocks, hence no dealers.
  const int nbTravailleurs = std::min(nbThreads, nbBlocs);
  std::vector<std::unique_ptr<TListeCompose>> threadsCompose;
  for (int t = 0; t < nbTravailleurs; ++t)
    threadsCompose.push_back(std::make_unique<TListeCompose>(modele, reglages.Declarant));

  const std::atomic<bool> jamais{false};
  const std::atomic<bool>& arret = controle.Annule ? *controle.Annule : jamais;
  // The caller's counter may already hold deals from elsewhere; progress here is measured from
  // this starting value.
  const int64_t faitesAvant = faites.load();
  std::atomic<int> prochainTravailleur{0}, prochainBloc{0};
  std::vector<int> completes(nbTravailleurs, 0);
  auto travail = [&] {
    const int t = prochainTravailleur.fetch_add(1);
    if (t >= nbTravailleurs) return;
    TListeCompose& compose = *threadsCompose[t];
    // The flag is tested before the counter moves, so a cancelled worker takes no further block.
    for (int b; !arret.load(std::memory_order_relaxed) && (b = prochainBloc.fetch_add(1)) < nbBlocs;) {
      const int premiere = b * TailleBloc + 1, derniere = std::min(n, premiere + TailleBloc - 1);
      // The seed uses the block's number in the whole study, while the entries written count from
      // 1 within this part. That keeps a part's deals equal to those of the full sample.
      const int bloc = compose.Execute(premiere, derniere, SemeAlea(reglages.Graine, premierBloc + b), stock, arret,
                                       reserve, faites);
      // Each worker writes its own element, so a plain int is enough; the sum is made once they
      // have ended.
      completes[t] += bloc;
      if (bloc < derniere - premiere + 1) break;  // no attempt left, or cancelled
    }
    compose.Rend(reserve);
  };

  // Report progress from the calling thread until every worker ends.
  const uint64_t tireesAvant = reserve.Tirees();
  auto avancement = [&] {
    return AvancementComposition{faites.load(std::memory_order_relaxed) - faitesAvant, n,
                                 reserve.Tirees() - tireesAvant,
                                 std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count()};
  };
  if (controle.Progression) controle.Progression(0, n);
  int64_t vues = 0;
  auto dernierTirage = std::chrono::steady_clock::now();
  LanceTravailleurs(nbTravailleurs, travail, [&] {
    const int64_t maintenant = faites.load(std::memory_order_relaxed) - faitesAvant;
    if (maintenant > vues && controle.Progression) controle.Progression(maintenant, n);
    vues = maintenant;
    if (controle.ProgressionTirage &&
        std::chrono::steady_clock::now() - dernierTirage >= std::chrono::milliseconds(200)) {
      dernierTirage = std::chrono::steady_clock::now();
      controle.ProgressionTirage(avancement());
    }
  });

  BilanComposition bilan;
  for (int t = 0; t < nbTravailleurs; ++t) {
    // The counts are added to what stock already holds: unlike the deal arrays above, they are not
    // reset here.
    stock.NbEssais += threadsCompose[t]->Essais;
    for (int p = 1; p <= 4; ++p) stock.NbPassages[p] += threadsCompose[t]->Passages[p];
    bilan.DonnesFaites += completes[t];
  }
  // A cancel flag raised after the last deal was done still leaves the phase as Terminee.
  if (bilan.DonnesFaites < n)
    bilan.Fin = (controle.Annule && controle.Annule->load()) ? FinPhase::Annulee : FinPhase::LimiteEssais;
  // Reports deals finished since the last poll; skipped when that poll had already seen them all.
  if (controle.Progression && bilan.DonnesFaites > vues) controle.Progression(bilan.DonnesFaites, n);
  if (controle.ProgressionTirage) controle.ProgressionTirage(avancement());
  bilan.Secondes = std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
  return bilan;
}

}  // namespace tirvalde
