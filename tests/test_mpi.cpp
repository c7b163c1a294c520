// tirvalde-mpi run by mpirun on three processes against tirvalde-cli study
// with the same options: the same study, and the same ways of stopping.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <regex>
#include <string>
#include <thread>

#include "commun/OutilsTests.h"

namespace tirvalde {
namespace {

std::string Mpirun(const std::string& arguments, const std::string& options = "") {
  std::string ligne = std::string(TIRVALDE_MPIRUN) + " --oversubscribe -np 3 " + options;
  if (geteuid() == 0) ligne += " --allow-run-as-root";
  return ligne + " " + TIRVALDE_MPI + " " + arguments;
}

nlohmann::json SansTemps(const std::string& texte) {
  nlohmann::json j = nlohmann::json::parse(texte);
  j.erase("dealing_seconds");
  j.erase("solving_seconds");
  return j;
}

}  // namespace

// JSON with the deals and their tricks, text with the listing, and the PBN
// file: all as one process gives them, times apart.
TEST(Mpi, SameStudyAsOneProcess) {
  const std::string cas[] = {
      "--deals 60 --seed 7 --json --list",
      "--deals 60 --seed 11 --hcp S=15-17 --shape 4 --hcp N=9-10 --strain S --declarer N --lang fr --json --list",
      // Every contract, every lead and a comparison: the per-deal tables and leads travel too.
      "--deals 10 --seed 9 --table --leads --compare 3NT-S,4S-N --vul All --json --list",
  };
  for (const std::string& arguments : cas) {
    SCOPED_TRACE(arguments);
    const SortieCli mpi = LanceCommande(Mpirun("study --threads 1 " + arguments));
    const SortieCli cli = LanceCli("study --threads 2 " + arguments);
    ASSERT_EQ(mpi.Statut, 0) << mpi.Texte;
    ASSERT_EQ(cli.Statut, 0) << cli.Texte;
    // The document written piece by piece is the text dump(2) gives.
    EXPECT_EQ(cli.Sortie, nlohmann::json::parse(cli.Sortie).dump(2) + "\n");
    auto a = SansTemps(mpi.Sortie), b = SansTemps(cli.Sortie);
    EXPECT_EQ(a["threads"], 1);
    a.erase("threads"), b.erase("threads");
    EXPECT_EQ(a, b);
    EXPECT_EQ(a["deal_results"].size(), a["deals"]);
  }
  const std::string dossier = testing::TempDir();
  const std::string arguments = " --deals 40 --seed 3 --strain H --declarer W --threads 1 --list --pbn ";
  const SortieCli mpi = LanceCommande(Mpirun("study" + arguments + dossier + "mpi.pbn --csv " + dossier + "mpi.csv"));
  const SortieCli cli = LanceCli("study" + arguments + dossier + "cli.pbn --csv " + dossier + "cli.csv");
  ASSERT_EQ(mpi.Statut, 0) << mpi.Texte;
  const std::regex temps("Time( *)= [0-9:]+");
  EXPECT_EQ(std::regex_replace(mpi.Sortie, temps, "Time$1="), std::regex_replace(cli.Sortie, temps, "Time$1="));
  EXPECT_NE(mpi.Sortie.find("on a sample of 40 random deals"), std::string::npos) << mpi.Sortie;
  EXPECT_EQ(LitFichier(dossier + "mpi.pbn"), LitFichier(dossier + "cli.pbn"));
  EXPECT_EQ(LitFichier(dossier + "mpi.csv"), LitFichier(dossier + "cli.csv"));
  EXPECT_NE(LitFichier(dossier + "mpi.csv"), "");
}

// The cap on random deals holds for the whole job, with the message of one
// process; a bad option is refused as by one process; a rank that dies fails
// the study instead of shrinking it.  Which blocks the capped attempts go to
// depends on the order in which the ranks ask for them, so the deals found in
// them may be some or none.
TEST(Mpi, CapAndDeadRank) {
  const SortieCli cap = LanceCommande(Mpirun("study --deals 50 --length S.S=8-13 --seed 3 --max-attempts 1000"));
  EXPECT_EQ(cap.Statut, 3) << cap.Texte;
  EXPECT_TRUE(std::regex_search(cap.Erreurs, std::regex("Stopped after 1 000 random deals: [0-9]+ of 50 deals met "
                                                        "the constraints\\.|No deal met the constraints after 1 000 "
                                                        "random deals\\.")))
      << cap.Erreurs;
  EXPECT_EQ(cap.Sortie, "");
  // Deals found in the capped attempts, on ranks of two threads: every
  // attempt granted is drawn, though a rank's lot ends short of them first.
  const SortieCli trouvees =
      LanceCommande(Mpirun("study --deals 100 --hcp S=20-22 --seed 5 --max-attempts 3000 --threads 2"));
  EXPECT_EQ(trouvees.Statut, 3) << trouvees.Texte;
  EXPECT_TRUE(std::regex_search(trouvees.Erreurs, std::regex("Stopped after 3 000 random deals: [1-9][0-9]* of 100")))
      << trouvees.Erreurs;

  // Attempts enough for one process (it needs 3 010 here) are enough for the
  // job: a rank's threads still holding attempts do not end the others' lots.
  for (const char* plafond : {"3010", "4000"}) {
    const std::string etude =
        std::string("study --deals 128 --seed 1 --hcp S=18-37 --threads 2 --max-attempts ") + plafond;
    ASSERT_EQ(LanceCli(etude).Statut, 0) << plafond;
    const SortieCli assez = LanceCommande(Mpirun(etude));
    EXPECT_EQ(assez.Statut, 0) << assez.Texte;
  }

  // A message of the code shared with tirvalde-cli names the program running.
  const SortieCli mauvaise = LanceCommande(Mpirun("study --deals 10 --compare 9Z-S"));
  EXPECT_EQ(mauvaise.Statut, 2);
  EXPECT_EQ(mauvaise.Erreurs.rfind("tirvalde-mpi: bad comparison \"9Z-S\"", 0), 0u) << mauvaise.Erreurs;
  const SortieCli autre = LanceCommande(Mpirun("deal --deals 3"));
  EXPECT_EQ(autre.Statut, 2);
  EXPECT_NE(autre.Erreurs.find("tirvalde-mpi: unknown subcommand \"deal\" (only study)"), std::string::npos)
      << autre.Erreurs;

  const SortieCli mort =
      LanceCommande("TIRVALDE_MPI_ABANDON=2 " + Mpirun("study --deals 300 --seed 5 --json", "-x TIRVALDE_MPI_ABANDON"));
  EXPECT_NE(mort.Statut, 0) << mort.Texte;
  EXPECT_EQ(mort.Sortie, "");
}

// Ctrl-C on mpirun reaches every rank: rank 0 prints the report of the deals
// solved so far and says how many.  mpirun itself then exits with 1, as it
// does whenever it receives SIGINT; SIGUSR1, which it only passes on, stops
// the study the same way and the job ends with the study's status, 3.
TEST(Mpi, InterruptPrintsThePartialStudy) {
  for (const int signe : {SIGINT, SIGUSR1}) {
    SCOPED_TRACE(signe);
    const SortieCli fin =
        LanceCommande("exec " + Mpirun("study --deals 3000 --seed 5 --threads 1"), [signe](pid_t pid, int) {
          std::this_thread::sleep_for(std::chrono::seconds(5));
          kill(pid, signe);
        });
    ASSERT_TRUE(fin.Statut >= 0 && fin.Statut < 128) << fin.Statut;
    if (signe == SIGUSR1)
      EXPECT_EQ(fin.Statut, 3);
    else
      EXPECT_NE(fin.Statut, 0);
    std::smatch m;
    ASSERT_TRUE(
        std::regex_search(fin.Erreurs, m, std::regex("The study was cancelled\\. ([0-9]+) of 3000 deals solved\\.")))
        << fin.Erreurs;
    const int resolues = std::stoi(m[1]);
    EXPECT_GT(resolues, 0);
    EXPECT_LT(resolues, 3000);
    EXPECT_NE(fin.Sortie.find(" on a sample of " + std::to_string(resolues) + " random deals"), std::string::npos)
        << fin.Sortie;
  }
}

}  // namespace tirvalde
