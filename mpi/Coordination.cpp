// Rank 0 of a study over MPI: it hands out lots of blocks as the ranks ask
// for them (solving times vary a hundredfold between deals: fixed shares
// would leave ranks idle), holds the cap on random deals of the whole study,
// puts the deals and results each rank sends back in place and prints the
// study as a single process would.  It computes nothing itself, so that a
// rank waiting for a lot or for attempts is answered at once.
#include <unistd.h>

#include <algorithm>
#include <deque>
#include <iostream>

#include "cli/SortiesEtude.h"
#include "cli/Terminal.h"
#include "dealing/ComposeMains.h"
#include "model/Textes.h"
#include "mpi/EtudeMpi.h"

namespace tirvalde::mpi {

namespace {

// Attempts granted at a time to a rank: about a tenth of a second of one
// thread's dealing, so that rank 0 is asked rarely, and little is held
// unused when the cap nears.
constexpr uint64_t EssaisParRenfort = 1 << 20;

struct Rang {
  bool Actif = true;
  bool AttendEssais = false;
  int NbThreads = 1;
  uint64_t Accordees = 0, Tirees = 0;
};

class Direction {
 public:
  Direction(cli::OptionsEtude& options, int nbRangs)
      : O(options), N(options.Reglages.NbDonnes), NbBlocs((N + TailleBloc - 1) / TailleBloc), Rangs(nbRangs) {
    Stock.Donnes.assign(N + 1, Tjeux{});
    Stock.PointsH.assign(N + 1, {});
    Stock.PointsHL.assign(N + 1, {});
    // The per-deal results of a deal not solved are those of entry 0 of a
    // solving phase run on no deal.
    Resolution = PhaseResolution(std::vector<Tjeux>(1), O.Etude, 1, OptionsSolveur{}, ControlePhase{});
    PourChaqueResultat(Resolution, [&](auto& v) {
      if (v.empty()) return;  // not asked for
      const auto vide = v[0];
      v.assign(static_cast<size_t>(N) + 1, vide);
    });
    Rangs[0].Actif = false;
  }

  void Execute(int& statut);

 private:
  uint64_t Plafond() const {
    return UneDonne ? O.Reglages.MaxEssais : std::min(O.Reglages.MaxEssais, O.Reglages.SeuilSansDonne);
  }
  void Demande(int rang, const std::vector<char>& message);
  void ServeEssais();
  void Arrete(int rang);
  void Imprime(int& statut);

  cli::OptionsEtude& O;
  const int N, NbBlocs;
  std::vector<Rang> Rangs;
  StockDonnes Stock;
  BilanResolution Resolution;
  int ProchainBloc = 0;
  int Actifs = 0;
  bool PlusDeLots = false;      // the study was interrupted
  bool PlafondAtteint = false;  // a lot ran out of attempts: only ranks still holding some go on
  bool UneDonne = false;        // a deal was accepted somewhere
  bool Annulee = false;         // a rank, or rank 0, was interrupted
  uint64_t Engagees = 0;        // attempts granted and not given back
  int Composees = 0;
  double SecondesComposition = 0;
};

void Direction::Arrete(int rang) {
  const LotMpi fin;
  Envoie(&fin, sizeof fin, rang, EtiquetteLot);
  Rang& r = Rangs[rang];
  r.Actif = false;
  --Actifs;
  // What it was granted and did not draw goes back to the others.
  Engagees -= r.Accordees - std::min(r.Accordees, r.Tirees);
}

void Direction::Demande(int rang, const std::vector<char>& message) {
  Rang& r = Rangs[rang];
  LecteurMessage lecteur(message.data(), message.size());
  EnteteLot e;
  lecteur.Lit(&e, sizeof e);
  r.NbThreads = e.NbThreads;
  if (e.NbDonnes > 0) {
    Stock.NbEssais += e.Essais;
    for (int p = 1; p <= 4; ++p) Stock.NbPassages[p] += e.Passages[p];
    r.Tirees += e.Essais;
    Composees += e.Composees;
    SecondesComposition += e.SecondesComposition;
    UneDonne |= e.Composees > 0;
    if (e.Composees < e.NbDonnes) {
      if (e.FinComposition == static_cast<int32_t>(FinPhase::LimiteEssais))
        PlafondAtteint = true;
      else
        PlusDeLots = true;
    }
    Annulee |= e.FinComposition == static_cast<int32_t>(FinPhase::Annulee);
    const int premiere = e.PremierBloc * TailleBloc + 1;
    if (e.Composees == e.NbDonnes) {
      lecteur.Lit(Stock.Donnes.data() + premiere, static_cast<size_t>(e.NbDonnes) * sizeof(Tjeux));
      // The points are the dealer's: both hands' counts, as it stores them.
      for (int d = premiere; d < premiere + e.NbDonnes; ++d)
        for (int p = 1; p <= 4; ++p) {
          Stock.PointsH[d][p] = static_cast<uint16_t>(PointsHonneurs(Stock.Donnes[d], p));
          Stock.PointsHL[d][p] = static_cast<uint16_t>(Stock.PointsH[d][p] + PointsLongueur(Stock.Donnes[d], p));
        }
    }
    if (e.Resolu) {
      PourChaqueResultat(Resolution, [&](auto& v) { lecteur.LitResultats(v, premiere, e.NbDonnes); });
      Resolution.DonnesFaites += e.Resolues;
      Resolution.NbInvalides += e.Invalides;
      Resolution.NbHorsMemoire += e.HorsMemoire;
      Resolution.NbNoeuds += e.Noeuds;
      Resolution.Secondes += e.SecondesResolution;
      if (e.FinResolution != static_cast<int32_t>(FinPhase::Terminee)) PlusDeLots = Annulee = true;
    }
    if (!lecteur.Fini()) throw std::runtime_error("message longer than its contents");
  }
  if (cli::Interrompu()) PlusDeLots = true;
  if (PlusDeLots || ProchainBloc >= NbBlocs) return Arrete(rang);
  // Once the cap is reached, a rank that still holds attempts it has not
  // drawn gets more lots to draw them in, as the threads of one process draw
  // every attempt they hold before the study stops.
  if (PlafondAtteint && r.Tirees >= r.Accordees) return Arrete(rang);
  // Lots shrink as the work left does (guided self-scheduling), between one
  // block and enough to keep the rank's threads busy.
  const int reste = NbBlocs - ProchainBloc;
  const int nbActifs = std::max(1, Actifs);
  const int plus = std::max(4, 4 * r.NbThreads);
  LotMpi lot;
  lot.PremierBloc = ProchainBloc;
  lot.NbBlocs = std::clamp((reste + 2 * nbActifs - 1) / (2 * nbActifs), 1, plus);
  ProchainBloc += lot.NbBlocs;
  Envoie(&lot, sizeof lot, rang, EtiquetteLot);
}

void Direction::ServeEssais() {
  int enAttente = 0;
  for (Rang& r : Rangs) enAttente += r.AttendEssais;
  if (enAttente == 0) return;
  if (cli::Interrompu()) PlusDeLots = true;
  // Every rank still at work waits for attempts and none is left: the cap
  // is reached, each of them stops.
  const bool epuise = Engagees >= Plafond() && enAttente == Actifs;
  for (size_t rang = 1; rang < Rangs.size(); ++rang) {
    Rang& r = Rangs[rang];
    if (!r.AttendEssais) continue;
    uint64_t accordees = 0;
    if (!PlusDeLots && Engagees < Plafond())
      accordees = std::min(EssaisParRenfort, Plafond() - Engagees);
    else if (!PlusDeLots && !epuise)
      continue;  // another rank may still give back what it holds
    Engagees += accordees;
    r.Accordees += accordees;
    r.AttendEssais = false;
    Envoie(&accordees, sizeof accordees, static_cast<int>(rang), EtiquetteEssais);
  }
}

void Direction::Execute(int& statut) {
  Actifs = static_cast<int>(Rangs.size()) - 1;
  const TableLangue& t = RemplitLangue(O.LangueEtude);
  const ControlePhase progression = cli::ControleTerminal(t.LibelleResolution);
  if (progression.Progression) progression.Progression(0, N);
  while (Actifs > 0) {
    ServeEssais();
    MPI_Status etat;
    int present = 0;
    MPI_Iprobe(MPI_ANY_SOURCE, MPI_ANY_TAG, MPI_COMM_WORLD, &present, &etat);
    if (!present) {
      usleep(100);
      continue;
    }
    const std::vector<char> message = RecoitMessage(etat.MPI_SOURCE, etat.MPI_TAG, etat);
    const int rang = etat.MPI_SOURCE;
    if (etat.MPI_TAG == EtiquetteRenfort) {
      int64_t acceptees = 0;
      LecteurMessage(message.data(), message.size()).Lit(&acceptees, sizeof acceptees);
      UneDonne |= acceptees > 0;
      Rangs[rang].AttendEssais = true;
    } else if (etat.MPI_TAG == EtiquetteDemande) {
      const int avant = Resolution.DonnesFaites;
      Demande(rang, message);
      if (progression.Progression && Resolution.DonnesFaites > avant)
        progression.Progression(Resolution.DonnesFaites, N);
    }
  }
  Imprime(statut);
}

void Direction::Imprime(int& statut) {
  const int calculants = std::max<int>(1, static_cast<int>(Rangs.size()) - 1);
  BilanComposition composition;
  composition.DonnesFaites = Composees;
  // Times as one process would see them: each phase's time over the ranks,
  // shared among the ranks that worked side by side.
  composition.Secondes = SecondesComposition / calculants;
  Resolution.Secondes /= calculants;
  for (int d = 1; d <= N; ++d)
    if (Resolution.LeveesDeclarant[d] >= 0) ++Resolution.CompteLevees[Resolution.LeveesDeclarant[d]];
  Resolution.NbRejetees = Resolution.NbInvalides + Resolution.NbHorsMemoire;
  Resolution.Fin = Resolution.DonnesFaites == N ? FinPhase::Terminee : FinPhase::Annulee;
  if (Composees < N) {
    composition.Fin = Annulee || cli::Interrompu() ? FinPhase::Annulee : FinPhase::LimiteEssais;
    // Interrupted once some deals were solved: their report, as a single
    // process gives it when interrupted while solving (no listing, no file);
    // the deals not dealt are not listed.
    if (composition.Fin == FinPhase::Annulee && Resolution.DonnesFaites > 0) {
      O.Liste = false;
      cli::ImprimeEtude(O, Stock, composition, Resolution, statut);
      return;
    }
    cli::SignaleArretComposition(O, Stock, composition, statut);
    return;
  }
  cli::ImprimeEtude(O, Stock, composition, Resolution, statut);
}

}  // namespace

void DirigeEtude(cli::OptionsEtude& options, int nbRangs, int& statut) {
  Direction direction(options, nbRangs);
  direction.Execute(statut);
}

}  // namespace tirvalde::mpi
