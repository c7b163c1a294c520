// The whole double-dummy table and the value of every card against saved
// results and the plain minimax.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "solver/Entames.h"
#include "solver/SolveurDM.h"
#include "solver/TableDM.h"
#include "tests/commun/AideSolveur.h"

namespace tirvalde {
namespace {

using namespace essais;

// The tables of saved deals, shared out among the processors, against the
// saved results.
void CompareTables(const std::vector<DonneSauvee>& donnes) {
  ASSERT_FALSE(donnes.empty());
  std::vector<TtableDM> tables(donnes.size());
  std::atomic<size_t> prochaine{0};
  auto travail = [&] {
    auto solveur = std::make_unique<TListeSDM>();
    for (size_t k; (k = prochaine.fetch_add(1)) < donnes.size();) CalculeTable(*solveur, donnes[k].jeu, tables[k]);
  };
  std::vector<std::thread> threads;
  const unsigned n = std::max(1u, std::min(4u, std::thread::hardware_concurrency()));
  for (unsigned t = 0; t < n; ++t) threads.emplace_back(travail);
  for (auto& th : threads) th.join();
  for (size_t k = 0; k < donnes.size(); ++k)
    for (int i = 0; i < 20; ++i)
      EXPECT_EQ(tables[k](i / 4 + 1, i % 4 + 1), donnes[k].levees[i])
          << donnes[k].texte << " strain " << i / 4 + 1 << " declarer " << i % 4 + 1;
}

// Every saved result of every deal, through the table.
TEST(TableFixture, VingtResultatsParDonne) { CompareTables(LitDonnesSauvees(NbDonnesFixture())); }

// The extreme shapes (7-6, 6-5-2-0, 5-5-3-0 and 4-4-4-1 in every hand), where
// the search is largest and the table holds the most records: every result
// of the 30 deals (three of the first four are the longest tables, so the
// threads end close together).  Under the sanitizers three of the cheaper
// tables: two 7-6 deals and a 4-4-4-1 one.
TEST(TableFixture, DonnesExtremes) {
  auto donnes = LitDonnesSauvees(30, "dd_hard_30.txt");
  ASSERT_EQ(donnes.size(), 30u);
  if (TestsReduits()) donnes = {donnes[4], donnes[7], donnes[26]};
  CompareTables(donnes);
}

// A small arena bound: a call that fills it on bounds kept from the calls
// before starts again from the deal's position (the search it abandoned
// left the hands half played), so every result is the saved one or given
// up, never another.
TEST(TableFixture, BorneDeLArene) {
  const auto donnes = LitDonnesSauvees(TestsReduits() ? 2 : 8);
  for (const size_t mio : {1, 2, 4}) {
    OptionsSolveur options;
    options.LimiteArene = mio << 20;
    auto solveur = std::make_unique<TListeSDM>(options);
    int resolus = 0;
    for (const DonneSauvee& donne : donnes) {
      TtableDM table;
      CalculeTable(*solveur, donne.jeu, table);
      for (int i = 0; i < 20; ++i) {
        const int levees = table(i / 4 + 1, i % 4 + 1);
        if (levees < 0) continue;
        ++resolus;
        EXPECT_EQ(levees, donne.levees[i]) << donne.texte << " " << mio << " MiB, result " << i;
      }
    }
    EXPECT_GT(resolus, 0) << mio << " MiB";
  }
}

// Only the results asked are solved; the others stay unknown.
TEST(TableFixture, PartieDemandee) {
  const auto donnes = LitDonnesSauvees(1);
  auto solveur = std::make_unique<TListeSDM>();
  TtableDM table;
  ASSERT_TRUE(CalculeTable(*solveur, donnes[0].jeu, table, BitTable(Coeur, Ouest) | BitTable(SansAtout, Nord)));
  for (int d = 1; d <= 5; ++d)
    for (int j = 1; j <= 4; ++j) {
      const bool demande = (d == Coeur && j == Ouest) || (d == SansAtout && j == Nord);
      EXPECT_EQ(table(d, j), demande ? donnes[0].levees[(d - 1) * 4 + j - 1] : -1) << d << " " << j;
    }
  EXPECT_FALSE(table.Complete());
}

// ---------------------------------------------------------------------------
// The value of every card of the player to play, in random endings with 0 to
// 3 cards already on the table, against the minimax after that card.

struct CasCartes {
  int nbPlis;
  int nombre;  // endings tried (fewer under the sanitizers)
};

class ValeursContreMinimax : public ::testing::TestWithParam<CasCartes> {};

TEST_P(ValeursContreMinimax, ChaqueCarte) {
  const auto [nbPlis, nombre] = GetParam();
  const int n = TestsReduits() ? nombre / 5 : nombre;
  std::mt19937 alea(777 + nbPlis);
  auto solveur = std::make_unique<TListeSDM>();
  for (int i = 0; i < n; ++i) {
    const int denomination = i % 5 + 1, entameur = (i / 5) % 4 + 1, jouees = (i / 20) % 4;
    Fin f = FinAleatoire(alea, nbPlis, denomination, entameur, jouees);
    TvaleursCartes v;
    ASSERT_TRUE(ValeursCartes(*solveur, f.donne, v));
    EXPECT_EQ(v.Joueur, f.joueur) << Decrit(f);
    // Every legal card once, spades to clubs and from the ace down.
    const int entame = f.pli.empty() ? 0 : f.pli[0].first;
    const bool fournit = entame && f.partie.mains[f.joueur][entame];
    int k = 0;
    for (int s = 4; s >= 1; --s)
      for (int r = 12; r >= 0; --r) {
        if (!(f.partie.mains[f.joueur][s] & (1u << r)) || (fournit && s != entame)) continue;
        ASSERT_LT(k, v.Nombre) << Decrit(f);
        ASSERT_EQ(v.Couleurs[k], s) << Decrit(f);
        ASSERT_EQ(v.Rangs[k], r) << Decrit(f);
        Partie p = f.partie;
        p.mains[f.joueur][s] &= static_cast<uint16_t>(~(1u << r));
        auto pli = f.pli;
        pli.emplace_back(s, r);
        const int ns = MinimaxNS(p, pli, entameur);
        const int attendu = f.joueur % 2 == 1 ? ns : nbPlis - ns;
        EXPECT_EQ(v.Levees[k], attendu) << Decrit(f) << ", card " << s << "/" << r;
        ++k;
      }
    EXPECT_EQ(v.Nombre, k) << Decrit(f);
    EXPECT_LE(v.NbResolues, v.Nombre);
    // The position's value handed in as the caller's guess and bounds (on
    // the player's side) changes no card's value.
    TdonneDM bornee = f.donne;
    bornee.Estimation = bornee.PlisMin = bornee.PlisMax = *std::max_element(v.Levees.begin(), v.Levees.begin() + k);
    TvaleursCartes w;
    ASSERT_TRUE(ValeursCartes(*solveur, bornee, w));
    for (int i = 0; i < k; ++i) EXPECT_EQ(w.Levees[i], v.Levees[i]) << Decrit(f) << ", bounded, card " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Fins, ValeursContreMinimax,
                         ::testing::Values(CasCartes{1, 200}, CasCartes{2, 600}, CasCartes{3, 600}, CasCartes{4, 300}),
                         [](const auto& info) { return std::to_string(info.param.nbPlis) + "Plis"; });

// Cards that touch once the other hands are considered are solved once.
// South leads in no trump from the AK of spades (one run), the J and 9 of
// hearts with West's ten between them (two runs) and the 8 and 6 of
// diamonds, the seven having gone earlier (one run).
TEST(ValeursCartes, UneRechercheParSuite) {
  Tjeux j;
  j(Sud, Pique) = (1 << 12) | (1 << 11);
  j(Sud, Coeur) = (1 << 9) | (1 << 7);
  j(Sud, Carreau) = (1 << 6) | (1 << 4);
  j(Ouest, Coeur) = 1 << 8;
  j(Ouest, Trefle) = 0x001F;  // 2..6
  j(Nord, Trefle) = 0x07E0;   // 7..Q
  j(Est, Trefle) = 0x1800;    // K A
  j(Est, Pique) = 0x0780;     // J T 9 8
  auto solveur = std::make_unique<TListeSDM>();
  TvaleursCartes v;
  ASSERT_TRUE(ValeursCartes(*solveur, DonneDM(j, SansAtout, Sud), v));
  EXPECT_EQ(v.Nombre, 6);
  EXPECT_EQ(v.NbResolues, 4);
  std::vector<int> levees(v.Levees.begin(), v.Levees.begin() + v.Nombre);
  EXPECT_EQ(levees[0], levees[1]);  // A K of spades
  EXPECT_EQ(levees[4], levees[5]);  // 8 6 of diamonds
}

// ---------------------------------------------------------------------------
// Every opening lead of full deals: the smallest equals the saved result.

TEST(EntamesFixture, MinimumEgalTable) {
  const int n = TestsReduits() ? 3 : 20;
  const auto donnes = LitDonnesSauvees(n);
  auto solveur = std::make_unique<TListeSDM>();
  for (int k = 0; k < static_cast<int>(donnes.size()); ++k) {
    const int denomination = k % 5 + 1, declarant = (k / 5) % 4 + 1;
    TvaleursCartes e;
    ASSERT_TRUE(CalculeEntames(*solveur, donnes[k].jeu, denomination, declarant, e));
    ASSERT_EQ(e.Nombre, 13) << donnes[k].texte;
    EXPECT_EQ(e.Joueur, Suivant[declarant]);
    const int minimum = *std::min_element(e.Levees.begin(), e.Levees.end());
    EXPECT_EQ(minimum, donnes[k].levees[(denomination - 1) * 4 + declarant - 1])
        << donnes[k].texte << " strain " << denomination << " declarer " << declarant;
    EXPECT_LT(e.NbResolues, 13);
  }
}

// ---------------------------------------------------------------------------
// Work shared between the calls on one set of cards (bounds kept between the
// declarers and the leads, single-suit answers kept, first guesses and bounds
// from results already known) changes no result: the tables and every lead
// of random endings, one solver going from ending to ending, equal those of a
// solver sharing nothing.

struct CasPartage {
  const char* nom;
  bool OptionsSolveur::*champ;  // the device switched off; nullptr: all on
};

class PartageEquivalence : public ::testing::TestWithParam<CasPartage> {};

TEST_P(PartageEquivalence, MemesResultats) {
  OptionsSolveur sansPartage;
  sansPartage.TableGardee = sansPartage.CouleursGardees = sansPartage.BornesAppelant = false;
  OptionsSolveur options;
  if (GetParam().champ) options.*GetParam().champ = false;
  auto reference = std::make_unique<TListeSDM>(sansPartage);
  auto solveur = std::make_unique<TListeSDM>(options);
  std::mt19937 alea(2027);
  const int n = TestsReduits() ? 6 : 40;
  for (int i = 0; i < n; ++i) {
    const Fin f = FinAleatoire(alea, 6 + i % 4, SansAtout, Ouest, 0);
    const Tjeux& jeu = f.donne.Mains;
    TtableDM attendue, table;
    ASSERT_TRUE(CalculeTable(*reference, jeu, attendue));
    ASSERT_TRUE(CalculeTable(*solveur, jeu, table));
    EXPECT_EQ(table, attendue) << Decrit(f);
    // The leads after the table, on the bounds it left.
    for (int d = 1; d <= 5; ++d) {
      const int j = (i + d) % 4 + 1;
      TvaleursCartes e, eAttendues;
      ASSERT_TRUE(CalculeEntames(*reference, jeu, d, j, eAttendues));
      ASSERT_TRUE(CalculeEntames(*solveur, jeu, d, j, e));
      ASSERT_EQ(e.Nombre, eAttendues.Nombre);
      for (int c = 0; c < e.Nombre; ++c)
        EXPECT_EQ(e.Levees[c], eAttendues.Levees[c]) << Decrit(f) << " strain " << d << " declarer " << j;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Partage, PartageEquivalence,
                         ::testing::Values(CasPartage{"ToutActif", nullptr},
                                           CasPartage{"SansTableGardee", &OptionsSolveur::TableGardee},
                                           CasPartage{"SansCouleursGardees", &OptionsSolveur::CouleursGardees},
                                           CasPartage{"SansBornesAppelant", &OptionsSolveur::BornesAppelant}),
                         [](const auto& info) { return std::string(info.param.nom); });

}  // namespace
}  // namespace tirvalde
