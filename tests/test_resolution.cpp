// The solving phase on worker threads, and the `solve` command.
#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <chrono>
#include <fstream>
#include <new>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "run/PhaseResolution.h"
#include "solver/SolveurDM.h"
#include "tests/commun/OutilsTests.h"

namespace tirvalde {
namespace {

// Deals 1..N of a sample (entry 0 unused) from saved deals, by number.
std::vector<Tjeux> Echantillon(const std::vector<DonneSauvee>& sauvees, const std::vector<int>& numeros) {
  std::vector<Tjeux> donnes(1);
  for (int k : numeros) donnes.push_back(sauvees[k].jeu);
  return donnes;
}

struct CasPhase {
  const char* nom;
  std::vector<int> numeros;  // which saved deals make the sample
  int nbThreads;
};

class PhaseResolutionThreads : public ::testing::TestWithParam<CasPhase> {};

// Every deal gets its own saved result, whatever the slicing: none lost,
// none solved twice into another's place.
TEST_P(PhaseResolutionThreads, ChaqueDonneASonResultat) {
  const auto& cas = GetParam();
  const auto sauvees = LitDonnesSauvees(8);
  const auto donnes = Echantillon(sauvees, cas.numeros);
  const int n = static_cast<int>(cas.numeros.size());
  std::atomic<int> appelsAilleurs{0};
  int64_t dernier = -1;
  const auto appelant = std::this_thread::get_id();
  ControlePhase controle;
  controle.Progression = [&](int64_t faites, int64_t total) {
    if (std::this_thread::get_id() != appelant) ++appelsAilleurs;
    EXPECT_EQ(total, n);
    EXPECT_GE(faites, dernier);
    dernier = faites;
  };
  const auto bilan = PhaseResolution(donnes, Pique, Sud, cas.nbThreads, OptionsSolveur{}, controle);
  EXPECT_EQ(bilan.Fin, FinPhase::Terminee);
  EXPECT_EQ(bilan.DonnesFaites, n);
  EXPECT_EQ(bilan.NbRejetees, 0);
  EXPECT_EQ(appelsAilleurs.load(), 0);
  EXPECT_EQ(dernier, n);
  ASSERT_EQ(bilan.LeveesDeclarant.size(), static_cast<size_t>(n) + 1);
  std::array<int32_t, 14> compte{};
  for (int d = 1; d <= n; ++d) {
    const int attendu = sauvees[cas.numeros[d - 1]].levees[IndexSauve(Pique, Sud)];
    EXPECT_EQ(bilan.LeveesDeclarant[d], attendu) << "deal " << d;
    ++compte[attendu];
  }
  EXPECT_EQ(bilan.CompteLevees, compte);
  EXPECT_GT(bilan.NbNoeuds, 0u);
}

std::vector<CasPhase> CasPhases() {
  std::vector<CasPhase> cas = {
      {"UneDonneQuatreThreads", {0}, 4},
      {"MoinsDeDonnesQueDeThreads", {2, 0, 4}, 4},
      // The same deal four times: all costs equal.
      {"CoutsEgaux", {3, 3, 3, 3}, 2},
  };
  if (!TestsReduits()) {
    cas.push_back({"UnThread", {0, 1, 2, 3, 4, 5, 6, 7}, 1});
    cas.push_back({"DeuxThreads", {0, 1, 2, 3, 4, 5, 6, 7}, 2});
  }
  return cas;
}

INSTANTIATE_TEST_SUITE_P(Tranches, PhaseResolutionThreads, ::testing::ValuesIn(CasPhases()),
                         [](const auto& info) { return std::string(info.param.nom); });

TEST(PhaseResolution, EchantillonVide) {
  const auto bilan = PhaseResolution(std::vector<Tjeux>(1), SansAtout, Sud, 2, OptionsSolveur{}, ControlePhase{});
  EXPECT_EQ(bilan.Fin, FinPhase::Terminee);
  EXPECT_EQ(bilan.DonnesFaites, 0);
}

TEST(PhaseResolution, AnnuleeAvantDeCommencer) {
  const auto donnes = Echantillon(LitDonnesSauvees(3), {0, 1, 2});
  std::atomic<bool> annule{true};
  ControlePhase controle;
  controle.Annule = &annule;
  const auto bilan = PhaseResolution(donnes, SansAtout, Sud, 2, OptionsSolveur{}, controle);
  EXPECT_EQ(bilan.Fin, FinPhase::Annulee);
  EXPECT_EQ(bilan.DonnesFaites, 0);
  int total = 0;
  for (int c : bilan.CompteLevees) total += c;
  EXPECT_EQ(total, 0);
}

// A deal the solver rejects is reported and not counted.
TEST(PhaseResolution, DonneRejeteeNonComptee) {
  auto donnes = Echantillon(LitDonnesSauvees(1), {0});
  Tjeux mauvaise = donnes[1];
  mauvaise(Sud, Pique) = 0;  // South holds fewer cards than the others
  donnes.push_back(mauvaise);
  const auto bilan = PhaseResolution(donnes, SansAtout, Sud, 2, OptionsSolveur{}, ControlePhase{});
  EXPECT_EQ(bilan.DonnesFaites, 2);
  EXPECT_EQ(bilan.NbRejetees, 1);
  EXPECT_EQ(bilan.NbInvalides, 1);
  EXPECT_EQ(bilan.NbHorsMemoire, 0);
  EXPECT_EQ(bilan.LeveesDeclarant[2], -1);
  int total = 0;
  for (int c : bilan.CompteLevees) total += c;
  EXPECT_EQ(total, 1);
}

// Many threads asked for few deals: no thread, and no solver of several
// megabytes, for a slice with nothing in it.
TEST(PhaseResolution, PasDeSolveurPourUneTrancheVide) {
  const auto sauvees = LitDonnesSauvees(3);
  const auto donnes = Echantillon(sauvees, {0, 1, 2});
  std::vector<Tranche> tranches(64);  // empty slices
  tranches[5] = Tranche{1, 1};
  tranches[40] = Tranche{2, 3};
  std::atomic<int> appels{0};
  const auto bilan = ResoutTranches(tranches, 64, OptionsSolveur{}, ControlePhase{}, [&](TListeSDM& solveur, int d) {
    ++appels;
    return solveur.Resout(DonneDM(donnes[d], SansAtout, Ouest)) ==
                   13 - sauvees[d - 1].levees[IndexSauve(SansAtout, Sud)]
               ? EtatDonne::Resolue
               : EtatDonne::Invalide;
  });
  EXPECT_EQ(bilan.Fin, FinPhase::Terminee);
  EXPECT_EQ(appels.load(), 3);
  EXPECT_EQ(bilan.DonnesFaites, 3);
  EXPECT_EQ(bilan.NbRejetees, 0);
  EXPECT_LE(bilan.NbThreads, 2);
  EXPECT_LE(bilan.NbSolveurs, 2);
  EXPECT_GE(bilan.NbSolveurs, 1);
}

// A solver whose work was cut by a failed allocation may hold half-written
// memories kept from deal to deal: the next slice gets a fresh one, and the
// deals already done keep their results.
TEST(PhaseResolution, SolveurInterrompuJamaisRepris) {
  constexpr uint64_t marque = 12345;
  std::vector<uint64_t> vus(5, 0);
  const auto bilan = ResoutTranches({Tranche{1, 2}, Tranche{3, 3}, Tranche{4, 4}}, 1, OptionsSolveur{}, ControlePhase{},
                                    [&](TListeSDM& solveur, int d) {
                                      vus[d] = solveur.NbNoeudsTotal;
                                      if (d == 2 || d == 3) {
                                        solveur.NbNoeudsTotal = marque;
                                        throw std::bad_alloc();
                                      }
                                      return EtatDonne::Resolue;
                                    });
  EXPECT_EQ(bilan.Fin, FinPhase::Terminee);
  EXPECT_EQ(bilan.Etats[1], EtatDonne::Resolue);
  EXPECT_EQ(bilan.Etats[2], EtatDonne::HorsMemoire);
  EXPECT_EQ(bilan.Etats[3], EtatDonne::HorsMemoire);
  EXPECT_EQ(bilan.Etats[4], EtatDonne::Resolue);
  EXPECT_EQ(vus[3], 0u);  // a fresh solver after each cut
  EXPECT_EQ(vus[4], 0u);
  EXPECT_EQ(bilan.NbSolveurs, 3);
  EXPECT_EQ(bilan.NbNoeuds, 2 * marque);  // the nodes of the dropped solvers still count
}

// A deal given up at the memory bound is reported apart from an invalid one,
// and the next deals of the thread are still solved.
TEST(PhaseResolution, BorneMemoireCompteeAPart) {
  auto donnes = Echantillon(LitDonnesSauvees(2), {0, 1});
  Tjeux mauvaise = donnes[1];
  mauvaise(Sud, Pique) = 0;
  donnes.push_back(mauvaise);
  OptionsSolveur petite;
  petite.LimiteArene = 1;  // no table record at all: every full deal is given up
  const auto bilan = PhaseResolution(donnes, SansAtout, Sud, 1, petite, ControlePhase{});
  EXPECT_EQ(bilan.Fin, FinPhase::Terminee);
  EXPECT_EQ(bilan.DonnesFaites, 3);
  EXPECT_EQ(bilan.NbRejetees, 3);
  EXPECT_EQ(bilan.NbHorsMemoire, 2);
  EXPECT_EQ(bilan.NbInvalides, 1);
}

// A study cancelled while a deal's table is being solved keeps nothing of
// that deal, its leads included.  The cancels spread over the time the
// whole deal takes; most fall in its table, which holds most of the work.
TEST(PhaseResolution, AnnuleeDansSaTableLaDonneNeGardeRien) {
  const auto donnes = Echantillon(LitDonnesSauvees(1), {0});
  ReglagesEtude etude;
  etude.Table = etude.Entames = true;
  const auto debut = std::chrono::steady_clock::now();
  ASSERT_EQ(PhaseResolution(donnes, etude, 1, OptionsSolveur{}, ControlePhase{}).Fin, FinPhase::Terminee);
  const auto duree = std::chrono::steady_clock::now() - debut;
  const int essais = TestsReduits() ? 4 : 10;
  for (int k = 1; k <= essais; ++k) {
    std::atomic<bool> annule{false};
    ControlePhase controle;
    controle.Annule = &annule;
    std::thread arret([&] {
      std::this_thread::sleep_for(duree * k / (essais + 1));
      annule = true;
    });
    const auto bilan = PhaseResolution(donnes, etude, 1, OptionsSolveur{}, controle);
    arret.join();
    if (bilan.Entames[1][0] >= 0) {
      EXPECT_GE(bilan.LeveesDeclarant[1], 0) << "cancel " << k;
    }
  }
}

TEST(PhaseResolution, CoutDesFormes) {
  // Cards dealt round the table: every holding has three or four cards.
  Tjeux reguliere;
  for (int c = 0; c < 52; ++c) reguliere(c % 4 + 1, CouleurDeCarte(c)) |= static_cast<uint16_t>(1u << RangDeCarte(c));
  EXPECT_EQ(CoutDonne(reguliere, SansAtout), 50);
  EXPECT_EQ(CoutDonne(reguliere, Coeur), 60);
  // Each hand one whole suit: twelve voids count as four.
  Tjeux couleurs;
  for (int p = 1; p <= 4; ++p) couleurs(p, p) = 0x1FFF;
  EXPECT_EQ(CoutDonne(couleurs, SansAtout), 100);
  EXPECT_EQ(CoutDonne(couleurs, Pique), 255);
}

// ---------------------------------------------------------------------------
// The command line.

TEST(CommandeSolve, FormatDesResultatsSauves) {
  const auto sauvees = LitDonnesSauvees(1);
  const std::string fichier = ::testing::TempDir() + "une_donne.txt";
  std::ofstream(fichier) << sauvees[0].texte << "\n";
  const auto r = LanceCli("solve --threads 2 --input " + fichier);
  EXPECT_EQ(r.Statut, 0) << r.Erreurs;
  EXPECT_EQ(r.Sortie, sauvees[0].ligne + "\n");
}

TEST(CommandeSolve, LigneFausseSignaleeLesAutresResolues) {
  const auto sauvees = LitDonnesSauvees(3);
  const std::string fichier = ::testing::TempDir() + "trois_donnes.txt";
  {
    std::ofstream f(fichier);
    f << "# three deals and a bad line\n" << sauvees[2].texte << "\n\n";
    f << "S:AK.QJ.T9.8765 xx\n";
    f << sauvees[0].texte << "\n" << sauvees[1].texte << "\n";
  }
  const auto r = LanceCli("solve --strains S,NT --declarers N,S --threads 2 --input " + fichier);
  EXPECT_EQ(r.Statut, 2);
  EXPECT_NE(r.Erreurs.find("line 4"), std::string::npos) << r.Erreurs;
  std::ostringstream attendu;
  for (int k : {2, 0, 1}) {
    attendu << sauvees[k].texte;
    for (int c : {Pique, SansAtout})
      for (int d : {Sud, Nord}) attendu << ' ' << sauvees[k].levees[IndexSauve(c, d)];
    attendu << '\n';
  }
  EXPECT_EQ(r.Sortie, attendu.str());
}

TEST(CommandeSolve, OptionFausse) { EXPECT_EQ(LanceCli("solve --strains X --input /dev/null").Statut, 2); }

}  // namespace
}  // namespace tirvalde
