// The solver against a plain minimax on small endings, and against saved
// results of full deals.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdlib>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "model/NotationPbn.h"
#include "solver/SolveurDM.h"
#include "tests/commun/AideSolveur.h"
#include "tests/commun/OutilsTests.h"

namespace tirvalde {
namespace {

using namespace essais;

struct CasFins {
  int nbPlis;
  int nombre;  // endings tried (fewer under the sanitizers)
};

class SolveurContreMinimax : public ::testing::TestWithParam<CasFins> {};

TEST_P(SolveurContreMinimax, MemesLevees) {
  const auto [nbPlis, nombre] = GetParam();
  const int n = TestsReduits() ? nombre / 5 : nombre;
  std::mt19937 alea(1234 + nbPlis);
  auto solveur = std::make_unique<TListeSDM>();
  for (int i = 0; i < n; ++i) {
    const int denomination = i % 5 + 1, entameur = (i / 5) % 4 + 1, jouees = (i / 20) % 4;
    Fin f = FinAleatoire(alea, nbPlis, denomination, entameur, jouees);
    auto pli = f.pli;
    const int attendu = Minimax(f.partie, f.joueur, pli, entameur);
    ASSERT_EQ(solveur->Resout(f.donne), attendu) << Decrit(f);
  }
}

INSTANTIATE_TEST_SUITE_P(Fins, SolveurContreMinimax,
                         ::testing::Values(CasFins{1, 400}, CasFins{2, 2000}, CasFins{3, 2000}, CasFins{4, 1000},
                                           CasFins{5, 40}),
                         [](const auto& info) { return std::to_string(info.param.nbPlis) + "Plis"; });

// Endings where a count of sure tricks chains a second suit after rounds a
// hand of the counting side cannot follow: that hand throws cards there,
// maybe one the second suit's count relied on.  West's AJT2 of diamonds
// against South's K85 and East's 964 make three tricks in three rounds only
// while West keeps all four.  Every strain and leader, against the minimax;
// the last ones were found by random endings.
TEST(SolveurContreMinimax, DefaussesForcees) {
  struct Cas {
    const char* mains;  // N E S W, suits S.H.D.C as in a PBN deal
    std::vector<std::pair<int, int>> jouees;
    int entameur;      // 0: every leader
    int denomination;  // 0: every strain
  };
  const std::vector<Cas> cas = {
      {"J872... K..964. 3..K85. ..AJT2.", {}, 0, 0},
      {"J872... .2.964. 3..K85. ..AJT2.", {}, 0, 0},
      {"J87.2.. .A.964. .3.K85. ..AJT2.", {}, 0, 0},
      {"J872... .2.964. ..K853. ..AJT2.", {}, 0, 0},
      {".J64.Q8. 96.K7..6 Q83.9..Q AJT72...", {}, Sud, Trefle},
      {".J64.Q8. 96.K7..6 Q83.9..Q AJT72...", {}, Sud, SansAtout},
      // East has led the queen of spades.
      {"AK965..4. J73..92. 842..K85. T..AJT63.", {{Pique, 10}}, Est, Coeur},
      // West may throw his three of diamonds on the spades only if his
      // diamonds are counted again without it.
      {"AQ872... KT..964. 3..K875. 6..AJT3.", {}, Ouest, SansAtout},
  };
  const std::string rangs = "23456789TJQKA";
  for (const Cas& c : cas) {
    // The minimax takes seconds past four cards a hand.
    if (TestsReduits() && c.entameur != 0) continue;
    Partie partie;
    std::istringstream texte(c.mains);
    for (int p : {Nord, Est, Sud, Ouest}) {
      std::string main;
      texte >> main;
      int s = Pique;
      for (const char carte : main) {
        if (carte == '.')
          --s;
        else
          partie.mains[p][s] |= static_cast<uint16_t>(1u << rangs.find(carte));
      }
    }
    for (int denomination = 1; denomination <= 5; ++denomination)
      for (int entameur = 1; entameur <= 4; ++entameur) {
        if ((c.entameur != 0 && entameur != c.entameur) || (c.denomination != 0 && denomination != c.denomination))
          continue;
        partie.atout = denomination % 5;
        TdonneDM d;
        d.Denomination = static_cast<uint8_t>(denomination);
        d.Entameur = static_cast<uint8_t>(entameur);
        for (int p = 1; p <= 4; ++p)
          for (int s = 1; s <= 4; ++s) d.Mains(p, s) = partie.mains[p][s];
        int joueur = entameur;
        for (size_t i = 0; i < c.jouees.size(); ++i, joueur = Suivant[joueur]) {
          d.CouleursJouees[i] = static_cast<uint8_t>(c.jouees[i].first);
          d.RangsJoues[i] = static_cast<int8_t>(c.jouees[i].second);
        }
        auto pli = c.jouees;
        auto solveur = std::make_unique<TListeSDM>();
        EXPECT_EQ(solveur->Resout(d), Minimax(partie, joueur, pli, entameur))
            << c.mains << ", strain " << denomination << ", leader " << entameur;
      }
  }
}

// ---------------------------------------------------------------------------
// Saved results of full deals: 20 results per deal (strains C D H S NT, then
// declarers S W N E), tricks of the declaring side with the lead on its left.

// Every saved result, the deals shared out among the processors.
TEST(SolveurFixture, DonnesSauvees) {
  const auto donnes = LitDonnesSauvees(NbDonnesFixture());
  ASSERT_FALSE(donnes.empty());
  std::vector<std::array<int, 20>> trouves(donnes.size());
  std::atomic<size_t> prochaine{0};
  auto travail = [&] {
    auto solveur = std::make_unique<TListeSDM>();
    for (size_t k; (k = prochaine.fetch_add(1)) < donnes.size();) {
      int i = 0;
      for (int couleur = 1; couleur <= 5; ++couleur)
        for (int declarant = 1; declarant <= 4; ++declarant, ++i)
          trouves[k][i] = 13 - solveur->Resout(DonneDM(donnes[k].jeu, couleur, Suivant[declarant]));
    }
  };
  std::vector<std::thread> threads;
  const unsigned n = std::max(1u, std::min(4u, std::thread::hardware_concurrency()));
  for (unsigned t = 0; t < n; ++t) threads.emplace_back(travail);
  for (auto& th : threads) th.join();
  for (size_t k = 0; k < donnes.size(); ++k)
    for (int i = 0; i < 20; ++i)
      EXPECT_EQ(trouves[k][i], donnes[k].levees[i])
          << donnes[k].texte << " strain " << i / 4 + 1 << " declarer " << i % 4 + 1;
}

// ---------------------------------------------------------------------------
// Edge cases of the driver.

Tjeux Main(std::initializer_list<std::tuple<int, int, uint16_t>> cartes) {
  Tjeux j;
  for (auto [p, s, m] : cartes) j(p, s) = m;
  return j;
}

struct CasBord {
  const char* nom;
  TdonneDM donne;
  int plis;  // expected Plis[0]
};

TdonneDM Avec(Tjeux jeu, int denomination, int entameur, std::vector<std::pair<int, int>> jouees = {}) {
  TdonneDM d = DonneDM(jeu, denomination, entameur);
  for (size_t i = 0; i < jouees.size(); ++i) {
    d.CouleursJouees[i] = static_cast<uint8_t>(jouees[i].first);
    d.RangsJoues[i] = static_cast<int8_t>(jouees[i].second);
  }
  return d;
}

// A full deal with `entameur` on lead; the expected count is that of his side.
TdonneDM Pbn(const char* texte, int denomination, int entameur) {
  return DonneDM(std::get<Tjeux>(LitDonnePbn(texte)), denomination, entameur);
}

std::vector<CasBord> CasDeBord() {
  const uint16_t tout = 0x1FFF;
  // West holds every heart, North every spade, East every diamond, South every club.
  const Tjeux couleursEntieres =
      Main({{Ouest, Coeur, tout}, {Nord, Pique, tout}, {Est, Carreau, tout}, {Sud, Trefle, tout}});
  return {
      // West leads his ace of hearts in notrump and keeps the lead: 13 tricks.
      {"Treize", Avec(couleursEntieres, SansAtout, Ouest), 13},
      // Spades are trumps: North ruffs the first heart and draws nothing: 0.
      {"Zero", Avec(couleursEntieres, Pique, Ouest), 0},
      // One trick: West's ace of spades beats North's king; East has a club.
      {"UnPli",
       Avec(Main({{Ouest, Pique, 1 << 12}, {Nord, Pique, 1 << 11}, {Est, Trefle, 1}, {Sud, Coeur, 1}}), SansAtout,
            Ouest),
       1},
      // One trick, hearts trumps: South ruffs West's ace of spades.
      {"UnPliCoupe",
       Avec(Main({{Ouest, Pique, 1 << 12}, {Nord, Pique, 1 << 11}, {Est, Trefle, 1}, {Sud, Coeur, 1}}), Coeur, Ouest),
       0},
      // A hand with a card more than the others.
      {"MainsInegales",
       Avec(Main({{Ouest, Pique, 3}, {Nord, Pique, 4}, {Est, Trefle, 1}, {Sud, Coeur, 1}}), SansAtout, Ouest), -1},
      // No card at all.
      {"Vide", Avec(Tjeux{}, SansAtout, Ouest), -1},
      // A card played to the trick that is still in a hand.
      {"CarteJoueeEnMain",
       Avec(Main({{Ouest, Pique, 1 << 12}, {Nord, Pique, 1 << 11}, {Est, Trefle, 1}, {Sud, Coeur, 1}}), SansAtout,
            Ouest, {{Pique, 12}}),
       -1},
      // A card played to the trick with an impossible rank.
      {"RangImpossible",
       Avec(Main({{Nord, Pique, 1 << 11}, {Est, Trefle, 1}, {Sud, Coeur, 1}}), SansAtout, Ouest, {{Pique, 13}}), -1},
      // North showed out of spades while holding one: not a legal trick.
      {"Renonce",
       Avec(Main({{Ouest, Carreau, 1}, {Nord, Pique, 1 << 11}, {Est, Trefle, 3 << 3}, {Sud, Coeur, 3}}), SansAtout,
            Ouest, {{Pique, 12}, {Trefle, 0}}),
       -1},
      {"DenominationImpossible", Avec(couleursEntieres, 6, Ouest), -1},
      // North led the eight of hearts and East followed with the four; South
      // is to play.  East holds the jack, the highest heart out, but the trick
      // is North's: a count after the lead that lets East play his top heart
      // here would give East's side a trick.  North-South take both.
      {"ApresEntameCartesFixees",
       Avec(Main({{Sud, Pique, 1 << 5},
                  {Sud, Trefle, 1 << 7},
                  {Ouest, Pique, (1 << 7) | 1},
                  {Nord, Coeur, 1 << 12},
                  {Est, Coeur, 1 << 9}}),
            SansAtout, Nord, {{Coeur, 6}, {Coeur, 2}}),
       2},
      // West led the ace of hearts (one card played): North, to play, gets
      // nothing of the 13 tricks in notrump.
      // Full deals where a count after a lead once took the leader's side's
      // higher cards of the suit led for the opponent's (the leader led low
      // from a holding headed by cards above the opponent's).
      {"EntameSousHonneurTrefle",
       Pbn("S:A95.A653.J.AK986 K.KJ8.AK96.QT432 JT8642.T2.5432.J Q73.Q974.QT87.75", Trefle, Nord), 6},
      {"EntameSousHonneurSansAtoutA",
       Pbn("S:J6.QJ85.K.AK9752 A9742.K764.95.T8 KT853.932.QJT3.3 Q.AT.A87642.QJ64", SansAtout, Nord), 8},
      {"EntameSousHonneurSansAtoutB",
       Pbn("S:Q865.J95.Q.JT642 KJ32.86.AJ632.KQ A974.KQ4.KT5.873 T.AT732.9874.A95", SansAtout, Nord), 5},
      {"EntameSousHonneurSansAtoutC",
       Pbn("S:AQ8543.8.954.KQ6 .KT976432.JT87.J 72.AQJ5.AK6.9853 KJT96..Q32.AT742", SansAtout, Ouest), 4},
      {"CarteDejaJouee",
       Avec(Main({{Ouest, Coeur, tout & ~(1 << 12)}, {Nord, Pique, tout}, {Est, Carreau, tout}, {Sud, Trefle, tout}}),
            SansAtout, Ouest, {{Coeur, 12}}),
       0},
  };
}

class SolveurBords : public ::testing::TestWithParam<CasBord> {};

TEST_P(SolveurBords, Resultat) {
  auto solveur = std::make_unique<TListeSDM>();
  TfutursPlis f;
  ASSERT_TRUE(solveur->SolveDonne(GetParam().donne, f));
  EXPECT_EQ(f.Plis[0], GetParam().plis);
  EXPECT_EQ(f.Issue, GetParam().plis < 0 ? IssueDonne::DonneInvalide : IssueDonne::Resolue);
}

INSTANTIATE_TEST_SUITE_P(Cas, SolveurBords, ::testing::ValuesIn(CasDeBord()),
                         [](const auto& info) { return std::string(info.param.nom); });

TEST(SolveurBords, UnPliDonneLaCarteDuJoueur) {
  auto solveur = std::make_unique<TListeSDM>();
  TfutursPlis f;
  // North is to play after West's ace of spades; his only card is the king.
  const TdonneDM d =
      Avec(Main({{Nord, Pique, 1 << 11}, {Est, Trefle, 1}, {Sud, Coeur, 1}}), SansAtout, Ouest, {{Pique, 12}});
  ASSERT_TRUE(solveur->SolveDonne(d, f));
  EXPECT_EQ(f.Joueur, Nord);
  EXPECT_EQ(f.Plis[0], 0);
  EXPECT_EQ(f.Couleurs[0], Pique);
  EXPECT_EQ(f.Rangs[0], 11);
}

// Past the arena bound a deal is rejected, and the next deal is solved again.
TEST(SolveurBords, BorneDeLaTable) {
  const auto donnes = LitDonnesSauvees(1);
  OptionsSolveur petite;
  petite.LimiteArene = 1;  // less than one block: no record at all
  auto solveur = std::make_unique<TListeSDM>(petite);
  TfutursPlis f;
  EXPECT_TRUE(solveur->SolveDonne(DonneDM(donnes[0].jeu, SansAtout, Ouest), f));
  EXPECT_EQ(f.Plis[0], -1);
  EXPECT_EQ(f.Issue, IssueDonne::MemoireAtteinte);
  EXPECT_EQ(solveur->Resout(DonneDM(donnes[0].jeu, SansAtout, Ouest)), -1);
  const Tjeux fin = Main({{Ouest, Pique, 1 << 12}, {Nord, Pique, 1 << 11}, {Est, Trefle, 1}, {Sud, Coeur, 1}});
  EXPECT_TRUE(solveur->SolveDonne(DonneDM(fin, SansAtout, Ouest), f));
  EXPECT_EQ(f.Plis[0], 1);
  EXPECT_EQ(f.Issue, IssueDonne::Resolue);
}

// Cancelling stops a search and says so.
TEST(SolveurBords, Annulation) {
  const auto donnes = LitDonnesSauvees(1);
  auto solveur = std::make_unique<TListeSDM>();
  std::atomic<bool> annule{true};
  solveur->Annule = &annule;
  TfutursPlis f;
  EXPECT_FALSE(solveur->SolveDonne(DonneDM(donnes[0].jeu, SansAtout, Ouest), f));
  EXPECT_EQ(f.Issue, IssueDonne::Annulee);
  EXPECT_EQ(f.Plis[0], -1);
}

// ---------------------------------------------------------------------------
// Every speed device off in turn gives the same counts as all on.

struct CasDispositif {
  const char* nom;
  OptionsSolveur options;
};

OptionsSolveur Sans(bool OptionsSolveur::*champ) {
  OptionsSolveur o;
  o.*champ = false;
  return o;
}

class SolveurEquivalence : public ::testing::TestWithParam<CasDispositif> {};

TEST_P(SolveurEquivalence, MemesLevees) {
  auto complet = std::make_unique<TListeSDM>();
  auto reduit = std::make_unique<TListeSDM>(GetParam().options);
  std::mt19937 alea(99);
  int n = TestsReduits() ? 40 : 300;
  if (const char* v = std::getenv("TIRVALDE_FINS_EQUIVALENCE")) n = std::atoi(v);
  for (int i = 0; i < n; ++i) {
    const int nbPlis = 5 + i % 6;
    const Fin f = FinAleatoire(alea, nbPlis, i % 5 + 1, (i / 5) % 4 + 1, (i / 20) % 4);
    ASSERT_EQ(reduit->Resout(f.donne), complet->Resout(f.donne)) << Decrit(f);
  }
}

INSTANTIATE_TEST_SUITE_P(Dispositifs, SolveurEquivalence,
                         ::testing::Values(CasDispositif{"SansOrdre", Sans(&OptionsSolveur::OrdreCoups)},
                                           CasDispositif{"SansAnalyse", Sans(&OptionsSolveur::AnalyseCouleur)},
                                           CasDispositif{"SansApresEntame", Sans(&OptionsSolveur::CoupuresApresEntame)},
                                           CasDispositif{"SansTable", Sans(&OptionsSolveur::TableTransposition)}),
                         [](const auto& info) { return std::string(info.param.nom); });

}  // namespace
}  // namespace tirvalde
