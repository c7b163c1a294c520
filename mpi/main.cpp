// tirvalde-mpi: `tirvalde-cli study` spread over the processes of an MPI job,
//   mpirun -np K tirvalde-mpi study [the options of tirvalde-cli study]
// Rank 0 reads the options and prints the study; the other ranks deal and
// solve.  Alone (-np 1) it runs the study by itself.
#include <mpi.h>

#include <csignal>
#include <iostream>
#include <memory>

#include "cli/Commandes.h"
#include "cli/OptionsEtude.h"
#include "cli/SortiesEtude.h"
#include "cli/Terminal.h"
#include "cli/Valeurs.h"
#include "model/Saisies.h"
#include "model/Textes.h"
#include "mpi/EtudeMpi.h"

namespace {

using namespace tirvalde;
using namespace tirvalde::cli;

// Rank 0 tells the others once what to do: the study, or to end.
class Annonce {
 public:
  void Envoie(mpi::ReglagesMpi reglages) {
    if (Faite) return;
    Faite = true;
    MPI_Request requete;
    MPI_Ibcast(&reglages, sizeof reglages, MPI_BYTE, 0, MPI_COMM_WORLD, &requete);
    mpi::Attends(requete);
  }

 private:
  bool Faite = false;
};

int Execute(int argc, char** argv, Langue langue, int nbRangs, Annonce& annonce) {
  CLI::App app{"Tirvalde over MPI: a study's deals dealt and solved by every process of the job."};
  app.require_subcommand(1);
  int statut = 0;
  auto options = std::make_shared<OptionsEtude>();
  CLI::App* commande =
      app.add_subcommand("study", "Deal a sample, solve every deal double dummy, print the report and histogram");
  AjouteOptions(*commande, *options, langue);
  AjouteOptionsEtude(*commande, *options, langue);
  commande->callback([&, options, commande] {
    OptionsEtude& o = *options;
    if (!Prepare(o, statut)) return;
    if (!PrepareEtude(o, commande->count("--strain") > 0, statut)) return;
    if (nbRangs == 1) return EtudeUnProcessus(o, statut);
    mpi::ReglagesMpi reglages;
    reglages.NbDonnes = o.Reglages.NbDonnes;
    reglages.NbThreads = o.NbThreads;
    reglages.Graine = o.Reglages.Graine;
    reglages.Modele = o.Modele;
    reglages.Etude = o.Etude;
    annonce.Envoie(reglages);
    mpi::DirigeEtude(o, nbRangs, statut);
  });
  if (argc > 1 && argv[1][0] != '-' && std::string(argv[1]) != "study") {
    std::cerr << "tirvalde-mpi: " << Remplit(RemplitLangue(langue).SousCommandeInconnueMpi, {Cite(argv[1])}) << "\n";
    return StatutEntree;
  }
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    return app.exit(e);
  } catch (const CLI::CallForAllHelp& e) {
    return app.exit(e);
  } catch (const CLI::ParseError& e) {
    std::cerr << "tirvalde-mpi: " << Echappe(e.what(), 200) << "\n";
    return StatutEntree;
  }
  return statut;
}

}  // namespace

int main(int argc, char** argv) {
  NomProgramme = "tirvalde-mpi";
  int fourni = 0;
  MPI_Init_thread(&argc, &argv, MPI_THREAD_SERIALIZED, &fourni);
  int rang = 0, nbRangs = 1;
  MPI_Comm_rank(MPI_COMM_WORLD, &rang);
  MPI_Comm_size(MPI_COMM_WORLD, &nbRangs);
  // Dealing threads ask rank 0 for attempts one at a time.
  if (fourni < MPI_THREAD_SERIALIZED) {
    if (rang == 0) std::cerr << "tirvalde-mpi: this MPI library does not let threads exchange messages\n";
    MPI_Abort(MPI_COMM_WORLD, 1);
  }
  // Ctrl-C on mpirun reaches every rank: each stops its work; rank 0 prints
  // what was done.  mpirun then exits with 1 whatever the ranks return, as it
  // does whenever it receives SIGINT or SIGTERM itself.  SIGUSR1, which
  // mpirun passes on to every rank and nothing more, stops the study the
  // same way and leaves the job the study's own status (3).
  InstalleInterruption(SIGUSR1);
  if (rang != 0) {
    mpi::ReglagesMpi reglages;
    MPI_Request requete;
    MPI_Ibcast(&reglages, sizeof reglages, MPI_BYTE, 0, MPI_COMM_WORLD, &requete);
    mpi::Attends(requete);
    if (reglages.Statut == 0) mpi::CalculeLots(reglages);
    MPI_Finalize();
    return 0;
  }
  TamponControle sortie(DescripteurSortie());
  std::streambuf* ancienne = std::cout.rdbuf(&sortie);
  const Langue langue = LangueDesArguments(argc, argv);
  Annonce annonce;
  int statut = 0;
  try {
    statut = Execute(argc, argv, langue, nbRangs, annonce);
  } catch (const std::exception& e) {
    std::cerr << "tirvalde-mpi: " << e.what() << "\n";
    MPI_Abort(MPI_COMM_WORLD, StatutEntree);
  }
  // Nothing to do for the others (help, bad options): they end.
  mpi::ReglagesMpi fin;
  fin.Statut = statut == 0 ? StatutEntree : statut;
  annonce.Envoie(fin);
  std::cout.flush();
  std::cout.rdbuf(ancienne);
  MPI_Finalize();
  return statut;
}
