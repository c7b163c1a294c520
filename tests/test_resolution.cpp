// The solving phase on worker threads, and the `solve` command.
#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "model/NotationPbn.h"
#include "run/PhaseResolution.h"

namespace tirvalde {
namespace {

bool TestsReduits() {
  const char* v = std::getenv("TIRVALDE_TESTS_REDUITS");
  return v && *v && std::string(v) != "0";
}

struct Sauvee {
  std::string ligne;  // the whole saved line
  std::string texte;  // the deal
  Tjeux jeu;
  std::array<int, 20> levees{};
};

std::vector<Sauvee> Fixture(int n) {
  std::ifstream f(std::string(TIRVALDE_FIXTURES) + "/dd_random_500.txt");
  std::vector<Sauvee> v;
  std::string ligne;
  while (static_cast<int>(v.size()) < n && std::getline(f, ligne)) {
    if (ligne.empty() || ligne[0] == '#') continue;
    Sauvee d;
    d.ligne = ligne;
    std::istringstream in(ligne);
    std::string m[4];
    in >> m[0] >> m[1] >> m[2] >> m[3];
    d.texte = m[0] + " " + m[1] + " " + m[2] + " " + m[3];
    d.jeu = std::get<Tjeux>(LitDonnePbn(d.texte));
    for (int& x : d.levees) in >> x;
    v.push_back(d);
  }
  return v;
}

// Index of a saved result: strain-major, then declarer.
int Index(int couleur, int declarant) { return (couleur - 1) * 4 + (declarant - 1); }

// Deals 1..N of a sample (entry 0 unused) from saved deals, by number.
std::vector<Tjeux> Echantillon(const std::vector<Sauvee>& sauvees, const std::vector<int>& numeros) {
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
  const auto sauvees = Fixture(8);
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
    const int attendu = sauvees[cas.numeros[d - 1]].levees[Index(Pique, Sud)];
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
  const auto donnes = Echantillon(Fixture(3), {0, 1, 2});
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
  auto donnes = Echantillon(Fixture(1), {0});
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

// A deal given up at the memory bound is reported apart from an invalid one,
// and the next deals of the thread are still solved.
TEST(PhaseResolution, BorneMemoireCompteeAPart) {
  auto donnes = Echantillon(Fixture(2), {0, 1});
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

struct Sortie {
  int statut;
  std::string sortie, erreurs;
};

Sortie Lance(const std::string& arguments) {
  const std::string base = ::testing::TempDir() + "solve_" + std::to_string(::getpid());
  const std::string commande = std::string(TIRVALDE_CLI) + " " + arguments + " >" + base + ".out 2>" + base + ".err";
  const int r = std::system(commande.c_str());
  auto lit = [](const std::string& f) {
    std::ifstream in(f);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  };
  return {WIFEXITED(r) ? WEXITSTATUS(r) : -1, lit(base + ".out"), lit(base + ".err")};
}

TEST(CommandeSolve, FormatDesResultatsSauves) {
  const auto sauvees = Fixture(1);
  const std::string fichier = ::testing::TempDir() + "une_donne.txt";
  std::ofstream(fichier) << sauvees[0].texte << "\n";
  const auto r = Lance("solve --threads 2 --input " + fichier);
  EXPECT_EQ(r.statut, 0) << r.erreurs;
  EXPECT_EQ(r.sortie, sauvees[0].ligne + "\n");
}

TEST(CommandeSolve, LigneFausseSignaleeLesAutresResolues) {
  const auto sauvees = Fixture(3);
  const std::string fichier = ::testing::TempDir() + "trois_donnes.txt";
  {
    std::ofstream f(fichier);
    f << "# three deals and a bad line\n" << sauvees[2].texte << "\n\n";
    f << "S:AK.QJ.T9.8765 xx\n";
    f << sauvees[0].texte << "\n" << sauvees[1].texte << "\n";
  }
  const auto r = Lance("solve --strains S,NT --declarers N,S --threads 2 --input " + fichier);
  EXPECT_EQ(r.statut, 2);
  EXPECT_NE(r.erreurs.find("line 4"), std::string::npos) << r.erreurs;
  std::ostringstream attendu;
  for (int k : {2, 0, 1}) {
    attendu << sauvees[k].texte;
    for (int c : {Pique, SansAtout})
      for (int d : {Sud, Nord}) attendu << ' ' << sauvees[k].levees[Index(c, d)];
    attendu << '\n';
  }
  EXPECT_EQ(r.sortie, attendu.str());
}

TEST(CommandeSolve, OptionFausse) { EXPECT_EQ(Lance("solve --strains X --input /dev/null").statut, 2); }

}  // namespace
}  // namespace tirvalde
