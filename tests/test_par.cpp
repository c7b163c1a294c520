// Duplicate scoring and par from hand-made tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "model/Marque.h"
#include "results/Par.h"

namespace tirvalde {
namespace {

struct CasMarque {
  const char* contrat;  // level, strain, X or XX
  bool vulnerable;
  int levees;
  int marque;
};

int Marque(const CasMarque& c) {
  const std::string t = c.contrat;
  const int niveau = t[0] - '0';
  const std::string reste = t.substr(1);
  const int contre = static_cast<int>(std::count(reste.begin(), reste.end(), 'X'));
  const std::string nom = reste.substr(0, reste.size() - contre);
  const int d = nom == "C" ? Trefle : nom == "D" ? Carreau : nom == "H" ? Coeur : nom == "S" ? Pique : SansAtout;
  return MarqueContrat(niveau, d, contre, c.vulnerable, c.levees);
}

class Marques : public ::testing::TestWithParam<CasMarque> {};

TEST_P(Marques, Duplicate) { EXPECT_EQ(Marque(GetParam()), GetParam().marque); }

INSTANTIATE_TEST_SUITE_P(
    Cas, Marques,
    ::testing::Values(
        // Part scores, games, overtricks.
        CasMarque{"1NT", false, 7, 90}, CasMarque{"2C", false, 9, 110}, CasMarque{"3NT", false, 9, 400},
        CasMarque{"3NT", true, 10, 630}, CasMarque{"4S", false, 10, 420}, CasMarque{"4H", true, 11, 650},
        CasMarque{"5D", false, 11, 400}, CasMarque{"4C", false, 11, 150},
        // Slams.
        CasMarque{"6S", true, 12, 1430}, CasMarque{"6C", false, 13, 940}, CasMarque{"7NT", false, 13, 1520},
        CasMarque{"7NT", true, 13, 2220},
        // Doubled and redoubled contracts made: a doubled part score can be a game.
        CasMarque{"1CX", false, 7, 140}, CasMarque{"1CX", true, 8, 340}, CasMarque{"2HX", false, 8, 470},
        CasMarque{"2HX", true, 8, 670}, CasMarque{"1NTXX", false, 7, 560}, CasMarque{"1NTXX", false, 8, 760},
        // Undertricks: 50 / 100 undoubled; doubled 100, 300, 500, 800, 1100
        // not vulnerable, 200, 500, 800, 1100 vulnerable; twice that redoubled.
        CasMarque{"4S", false, 8, -100}, CasMarque{"4S", true, 8, -200}, CasMarque{"4SX", false, 9, -100},
        CasMarque{"4SX", false, 8, -300}, CasMarque{"4SX", false, 7, -500}, CasMarque{"4SX", false, 6, -800},
        CasMarque{"4SX", false, 5, -1100}, CasMarque{"4SX", true, 9, -200}, CasMarque{"4SX", true, 8, -500},
        CasMarque{"4SX", true, 7, -800}, CasMarque{"4SX", true, 6, -1100}, CasMarque{"7NTX", true, 0, -3800},
        CasMarque{"3NTXX", false, 7, -600}, CasMarque{"3NTXX", true, 8, -400}),
    [](const auto& info) {
      std::string nom =
          std::string(info.param.contrat) + (info.param.vulnerable ? "V" : "NV") + std::to_string(info.param.levees);
      return nom;
    });

// ---------------------------------------------------------------------------
// Par.  A table is written strain by strain (C D H S NT), each with the
// tricks of declarers S W N E.

TtableDM Table(std::array<std::array<int, 4>, 5> lignes) {
  TtableDM t;
  for (int d = 1; d <= 5; ++d)
    for (int j = 1; j <= 4; ++j) t.Levees[d][j] = static_cast<int8_t>(lignes[d - 1][j - 1]);
  return t;
}

// North-South make 4S (10 tricks each); East-West take 9 tricks in hearts
// with West, 8 with East, and little else.
const TtableDM Sacrifice = Table({{{8, 4, 8, 4}, {7, 5, 7, 5}, {4, 9, 4, 8}, {10, 3, 10, 3}, {8, 5, 8, 5}}});

struct CasPar {
  const char* nom;
  TtableDM table;
  int donneur;
  Vulnerabilite vul;
  int score;
  std::vector<std::string> contrats;
};

class Pars : public ::testing::TestWithParam<CasPar> {};

TEST_P(Pars, ScoreEtContrats) {
  const CasPar& c = GetParam();
  const TparDM par = CalculePar(c.table, c.donneur, c.vul);
  EXPECT_EQ(par.Score, c.score);
  std::vector<std::string> contrats;
  for (const TcontratPar& k : par.Contrats) contrats.push_back(TexteContrat(k));
  EXPECT_EQ(contrats, c.contrats);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, Pars,
    ::testing::Values(
        // Nobody makes anything: passed out.
        CasPar{"Passee",
               Table({{{6, 6, 6, 6}, {6, 6, 6, 6}, {6, 6, 6, 6}, {6, 6, 6, 6}, {6, 6, 6, 6}}}),
               Nord,
               Vulnerabilite::Tous,
               0,
               {}},
        // 5H doubled two down (300) costs East-West less than 4S (420).
        CasPar{"SacrificeContre", Sacrifice, Nord, Vulnerabilite::Aucune, 300, {"5HX-W"}},
        CasPar{"SacrificeContreDonneurEst", Sacrifice, Est, Vulnerabilite::Aucune, 300, {"5HX-W"}},
        // A part-score sacrifice: 3H doubled one down (100) against 2S (110),
        // whoever deals.
        CasPar{"SacrificePartielle",
               Table({{{6, 5, 6, 5}, {6, 5, 6, 5}, {5, 8, 5, 8}, {8, 5, 8, 5}, {6, 6, 6, 6}}}),
               Nord,
               Vulnerabilite::Aucune,
               100,
               {"3HX-E", "3HX-W"}},
        CasPar{"SacrificePartielleDonneurEst",
               Table({{{6, 5, 6, 5}, {6, 5, 6, 5}, {5, 8, 5, 8}, {8, 5, 8, 5}, {6, 6, 6, 6}}}),
               Est,
               Vulnerabilite::Aucune,
               100,
               {"3HX-E", "3HX-W"}},
        // Vulnerable, the same sacrifice costs 500: East-West let 4S play.
        CasPar{"SacrificeTropCher", Sacrifice, Nord, Vulnerabilite::EstOuest, 420, {"4S-N", "4S-S"}},
        // Both sides make 1NT and nothing else: the dealer's side plays it.
        CasPar{"MemeContratDonneurNord",
               Table({{{6, 6, 6, 6}, {6, 6, 6, 6}, {6, 6, 6, 6}, {6, 6, 6, 6}, {7, 7, 6, 6}}}),
               Nord,
               Vulnerabilite::Aucune,
               90,
               {"1NT-S"}},
        CasPar{"MemeContratDonneurOuest",
               Table({{{6, 6, 6, 6}, {6, 6, 6, 6}, {6, 6, 6, 6}, {6, 6, 6, 6}, {7, 7, 6, 6}}}),
               Ouest,
               Vulnerabilite::Aucune,
               -90,
               {"1NT-W"}},
        // A grand slam in no trump beats the one in spades.
        CasPar{"GrandChelem",
               Table({{{9, 2, 9, 2}, {9, 2, 9, 2}, {10, 3, 10, 3}, {13, 0, 13, 0}, {13, 0, 13, 0}}}),
               Sud,
               Vulnerabilite::Tous,
               2220,
               {"7NT-N", "7NT-S"}},
        // 4H by South and 4S by either score 420 alike.
        CasPar{"ContratsEgaux",
               Table({{{8, 4, 8, 4}, {7, 5, 7, 5}, {10, 3, 9, 3}, {10, 3, 10, 3}, {8, 5, 8, 5}}}),
               Est,
               Vulnerabilite::Aucune,
               420,
               {"4H-S", "4S-N", "4S-S"}},
        // East-West's 3NT, both making nine tricks: the example of the
        // command line's JSON, East first as in a PBN deal.
        CasPar{"DeuxDeclarants",
               Table({{{4, 8, 4, 8}, {4, 8, 4, 8}, {3, 8, 3, 8}, {3, 8, 3, 8}, {3, 9, 3, 9}}}),
               Nord,
               Vulnerabilite::Aucune,
               -400,
               {"3NT-E", "3NT-W"}}),
    [](const auto& info) { return std::string(info.param.nom); });

TEST(Vulnerabilites, TextesLus) {
  struct Cas {
    const char* texte;
    std::optional<Vulnerabilite> vul;
  };
  for (const Cas& c :
       {Cas{"None", Vulnerabilite::Aucune}, Cas{"Love", Vulnerabilite::Aucune}, Cas{"-", Vulnerabilite::Aucune},
        Cas{"ns", Vulnerabilite::NordSud}, Cas{"EW", Vulnerabilite::EstOuest}, Cas{"Both", Vulnerabilite::Tous},
        Cas{"All", Vulnerabilite::Tous}, Cas{"NE", std::nullopt}, Cas{"", std::nullopt}})
    EXPECT_EQ(LitVulnerabilite(c.texte), c.vul) << c.texte;
  EXPECT_TRUE(Vulnerable(Vulnerabilite::NordSud, Nord));
  EXPECT_FALSE(Vulnerable(Vulnerabilite::NordSud, Est));
  EXPECT_TRUE(Vulnerable(Vulnerabilite::EstOuest, Ouest));
}

}  // namespace
}  // namespace tirvalde
