// The ranks that compute: each lot is dealt (the deals of its block numbers,
// the same as a single process deals) and solved on the rank's threads, then
// sent back to rank 0 with the next request.
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <string>

#include "cli/Terminal.h"
#include "dealing/ComposeMains.h"
#include "mpi/EtudeMpi.h"
#include "run/PhaseComposition.h"
#include "run/PhaseResolution.h"

namespace tirvalde::mpi {

namespace {

// Deals and solves one lot; returns the message of its results.
std::vector<char> CalculeLot(const ReglagesMpi& r, const ReglagesComposition& reglages, const LotMpi& lot,
                             ReserveEssais& reserve, std::atomic<int64_t>& faites, const ControlePhase& controle) {
  const int premiere = lot.PremierBloc * TailleBloc + 1;
  const int n = std::min(r.NbDonnes, (lot.PremierBloc + lot.NbBlocs) * TailleBloc) - premiere + 1;
  StockDonnes stock;
  const BilanComposition composition =
      ComposeBlocs(r.Modele, reglages, lot.PremierBloc, n, stock, reserve, faites, controle);
  EnteteLot entete;
  entete.PremierBloc = lot.PremierBloc;
  entete.NbDonnes = n;
  entete.Composees = composition.DonnesFaites;
  entete.FinComposition = static_cast<int32_t>(composition.Fin);
  entete.NbThreads = reglages.NbThreads;
  entete.Essais = stock.NbEssais;
  entete.Passages = stock.NbPassages;
  entete.SecondesComposition = composition.Secondes;
  std::vector<char> message(sizeof entete);
  if (composition.Fin == FinPhase::Terminee) {
    AjouteOctets(message, stock.Donnes.data() + 1, static_cast<size_t>(n) * sizeof(Tjeux));
    const BilanResolution resolution =
        PhaseResolution(stock.Donnes, r.Etude, reglages.NbThreads, OptionsSolveur{}, controle);
    entete.Resolu = 1;
    entete.FinResolution = static_cast<int32_t>(resolution.Fin);
    entete.Resolues = resolution.DonnesFaites;
    entete.Invalides = resolution.NbInvalides;
    entete.HorsMemoire = resolution.NbHorsMemoire;
    entete.Noeuds = resolution.NbNoeuds;
    entete.SecondesResolution = resolution.Secondes;
    PourChaqueResultat(resolution, [&](const auto& v) { AjouteResultats(message, v, n); });
  }
  std::memcpy(message.data(), &entete, sizeof entete);
  return message;
}

// The test suite's way to make a rank die in the middle of a study: the rank
// named by TIRVALDE_MPI_ABANDON leaves without a word after its first lot.
bool Abandonne() {
  const char* rang = std::getenv("TIRVALDE_MPI_ABANDON");
  if (rang == nullptr) return false;
  int moi = 0;
  MPI_Comm_rank(MPI_COMM_WORLD, &moi);
  return std::to_string(moi) == rang;
}

}  // namespace

void CalculeLots(const ReglagesMpi& r) {
  ReglagesComposition reglages;
  reglages.Declarant = r.Etude.Declarant;
  reglages.NbThreads = r.NbThreads > 0 ? r.NbThreads : NbThreadsParDefaut();
  reglages.Graine = r.Graine;
  // Ctrl-C on mpirun reaches every rank: the lot under way stops and says
  // what it did.
  ControlePhase controle;
  controle.Annule = &cli::DrapeauInterruption();
  // The attempts come from rank 0, which holds the cap of the whole study.
  std::atomic<int64_t> faites{0};
  ReserveEssais reserve(0, UINT64_MAX, faites, cli::DrapeauInterruption());
  reserve.Renfort = [&faites] {
    const int64_t acceptees = faites.load();
    Envoie(&acceptees, sizeof acceptees, 0, EtiquetteRenfort);
    uint64_t accordees = 0;
    Recoit(&accordees, sizeof accordees, 0, EtiquetteEssais);
    return accordees;
  };
  EnteteLot premiere;
  premiere.NbThreads = reglages.NbThreads;
  std::vector<char> message(sizeof premiere);
  std::memcpy(message.data(), &premiere, sizeof premiere);
  const bool abandon = Abandonne();
  for (;;) {
    Envoie(message.data(), message.size(), 0, EtiquetteDemande);
    LotMpi lot;
    Recoit(&lot, sizeof lot, 0, EtiquetteLot);
    if (lot.NbBlocs == 0) return;
    message = CalculeLot(r, reglages, lot, reserve, faites, controle);
    if (abandon) _exit(1);
  }
}

}  // namespace tirvalde::mpi
