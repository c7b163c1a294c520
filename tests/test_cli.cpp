// The command line of `deal` and `study`: results, exit statuses and the
// messages that name the bad input.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "tests/commun/OutilsTests.h"

using tirvalde::LanceCli;
using tirvalde::SortieCli;

struct CasMauvais {
  const char* Arguments;
  const char* Cite;  // the text the message must name
};
class CliMauvaiseEntree : public testing::TestWithParam<CasMauvais> {};
TEST_P(CliMauvaiseEntree, ExitTwoNamingTheText) {
  const SortieCli s = LanceCli(std::string("deal --threads 1 ") + GetParam().Arguments);
  EXPECT_EQ(s.Statut, 2) << s.Texte;
  EXPECT_NE(s.Texte.find(GetParam().Cite), std::string::npos) << s.Texte;
  EXPECT_EQ(std::count(s.Texte.begin(), s.Texte.end(), '\n'), 1) << s.Texte;
}
INSTANTIATE_TEST_SUITE_P(
    Cas, CliMauvaiseEntree,
    testing::Values(CasMauvais{"--frobnicate", "--frobnicate"}, CasMauvais{"--deals 0", "0"},
                    CasMauvais{"--deals 10000001", "10000001"}, CasMauvais{"--deals dix", "dix"},
                    CasMauvais{"--declarer X", "X"}, CasMauvais{"--strain Z", "Z"}, CasMauvais{"--hcp S=15-", "15-"},
                    CasMauvais{"--hcp Q=15-17", "Q"}, CasMauvais{"--length S.X=5-13", "S.X"},
                    CasMauvais{"--length S=5", "S"}, CasMauvais{"--aces N=0-5", "0-5"},
                    CasMauvais{"--suit-points N.S=4-11", "4-11"}, CasMauvais{"--shape 17", "17"},
                    CasMauvais{"--shape 'Hand 7777'", "Hand 7777"}, CasMauvais{"--lang de", "de"},
                    CasMauvais{"--constraints /nonexistent/c.txt", "/nonexistent/c.txt"},
                    CasMauvais{"--hcp S=25 --hcp N=16", "inconsistent"}, CasMauvais{"--hcp S=18-17", "inconsistent"},
                    // refused at once, where the dealer would draw up to the cap
                    CasMauvais{"--aces S=3-4 --aces N=3-4", "inconsistent"},
                    CasMauvais{"--pcs S=38-40", "inconsistent"}, CasMauvais{"--tricks S=13 --hcp S=0", "inconsistent"},
                    CasMauvais{"--shape 14 --length S.H=0", "inconsistent"}));

TEST(Cli, InconsistentInFrench) {
  const SortieCli s = LanceCli("deal --lang fr --length S.S=7 --length N.S=7");
  EXPECT_EQ(s.Statut, 2);
  EXPECT_EQ(s.Texte, "Vos paramètres sont incohérents. Recommencez SVP.\n");
}

TEST(Cli, SeededDealIsReproducibleAndListed) {
  const std::string arguments =
      "deal --deals 50 --seed 42 --threads 2 --hcp S=15-17 --shape 'Balanced hand [4432 + 4333 + 5332]' --list";
  const SortieCli a = LanceCli(arguments), b = LanceCli(arguments);
  ASSERT_EQ(a.Statut, 0) << a.Texte;
  const auto sansTemps = [](std::string texte) { return texte.substr(texte.find("North")); };
  EXPECT_EQ(sansTemps(a.Texte), sansTemps(b.Texte));
  EXPECT_NE(a.Texte.find(" Number of generated deals = "), std::string::npos);
  EXPECT_NE(a.Texte.find("        50  "), std::string::npos);
}

TEST(Cli, JsonAndPbn) {
  const auto fichier = std::filesystem::temp_directory_path() / "tirvalde_test_cli.pbn";
  const SortieCli s = LanceCli("deal --deals 20 --seed 3 --declarer N --json --list --pbn " + fichier.string());
  ASSERT_EQ(s.Statut, 0) << s.Texte;
  const auto j = nlohmann::json::parse(s.Texte);
  EXPECT_EQ(j["deals"], 20);
  EXPECT_EQ(j["declarer"], "N");
  EXPECT_EQ(j["attempts"], 20);
  EXPECT_EQ(j["deals_pbn"].size(), 20u);
  EXPECT_EQ(j["probabilities"]["declarer"], 1.0);
  std::ifstream pbn(fichier);
  std::string contenu((std::istreambuf_iterator<char>(pbn)), std::istreambuf_iterator<char>());
  EXPECT_EQ(contenu.rfind("% PBN 2.1\r\n% EXPORT\r\n", 0), 0u);
  EXPECT_NE(contenu.find("[Board \"20\"]"), std::string::npos);
  EXPECT_NE(contenu.find("[Deal \"" + j["deals_pbn"][19].get<std::string>().substr(0, 2)), std::string::npos);
  std::filesystem::remove(fichier);
}

TEST(Cli, ConstraintFile) {
  const auto fichier = std::filesystem::temp_directory_path() / "tirvalde_test_contraintes.txt";
  std::ofstream(fichier) << "# strong two\nhcp S=22-24\nshape 4\naces N=0\n";
  const SortieCli s = LanceCli("deal --deals 5 --seed 8 --json --constraints " + fichier.string());
  ASSERT_EQ(s.Statut, 0) << s.Texte;
  EXPECT_GT(nlohmann::json::parse(s.Texte)["attempts"].get<int>(), 5);
  std::ofstream(fichier) << "hcp S=22-24\nhcp S:22\n";
  const SortieCli faux = LanceCli("deal --constraints " + fichier.string());
  EXPECT_EQ(faux.Statut, 2);
  EXPECT_NE(faux.Texte.find("line 2"), std::string::npos) << faux.Texte;
  std::filesystem::remove(fichier);
}

TEST(Cli, CapOnAttemptsStopsWithStatusThree) {
  const SortieCli s = LanceCli("deal --deals 3 --threads 2 --length S.S=13 --max-attempts 100000");
  EXPECT_EQ(s.Statut, 3) << s.Texte;
  EXPECT_NE(s.Texte.find("No deal met the constraints after 100 000 random deals."), std::string::npos) << s.Texte;
  // Accepted deals count as attempts: the cap of one stops after the first.
  const SortieCli un = LanceCli("deal --deals 1000 --threads 2 --max-attempts 1");
  EXPECT_EQ(un.Statut, 3) << un.Texte;
  EXPECT_NE(un.Texte.find("Stopped after 1 random deals: 1 of 1000 deals"), std::string::npos) << un.Texte;
}
