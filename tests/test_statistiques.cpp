// The sample statistics of a study and the comparison of two scores.
#include <gtest/gtest.h>

#include <initializer_list>

#include "model/Cartes.h"
#include "results/BilanEntames.h"
#include "results/Statistiques.h"

namespace tirvalde {
namespace {

struct CasWilson {
  uint64_t succes, n;
  double bas, haut;
};

TEST(Statistiques, IntervalleWilson) {
  // Values of the textbook formula at z = 1.96 (0 of 10 and 50 of 100 are
  // the usual worked examples).
  const CasWilson cas[] = {
      {173, 1000, 0.150819, 0.197683}, {0, 10, 0.0, 0.277533},        {10, 10, 0.722467, 1.0},
      {1, 2, 0.094531, 0.905469},      {50, 100, 0.403832, 0.596168},
  };
  for (const auto& c : cas) {
    const auto [bas, haut] = IntervalleWilson(c.succes, c.n);
    EXPECT_NEAR(bas, c.bas, 1e-6) << c.succes << "/" << c.n;
    EXPECT_NEAR(haut, c.haut, 1e-6) << c.succes << "/" << c.n;
  }
  EXPECT_EQ(IntervalleWilson(0, 0), std::make_pair(0.0, 1.0));
  EXPECT_EQ(IntervalleWilson(10, 10).second, 1.0);
  EXPECT_EQ(IntervalleWilson(0, 10).first, 0.0);
}

TEST(Statistiques, ErreurType) {
  EXPECT_DOUBLE_EQ(ErreurType(0.5, 100), 0.05);
  EXPECT_DOUBLE_EQ(ErreurType(1.0, 100), 0.0);
  EXPECT_DOUBLE_EQ(ErreurType(0.3, 0), 0.0);
}

TEST(Statistiques, EchelleDesImps) {
  // Both ends of every step that a usual difference falls on, and the sign.
  const std::pair<int, int> cas[] = {
      {0, 0},     {10, 0},    {20, 1},    {40, 1},    {50, 2},    {80, 2},   {90, 3},     {200, 5},     {420, 9},
      {430, 10},  {490, 10},  {500, 11},  {620, 12},  {740, 12},  {750, 13}, {1090, 14},  {1100, 15},   {1440, 16},
      {2240, 19}, {2990, 21}, {3990, 23}, {4000, 24}, {7600, 24}, {-50, -2}, {-620, -12}, {-4000, -24},
  };
  for (const auto& [ecart, imps] : cas) EXPECT_EQ(Imps(ecart), imps) << ecart;
}

TEST(Statistiques, MatchPoints) {
  EXPECT_EQ(PartMatchPoints(430, 420), 1.0);
  EXPECT_EQ(PartMatchPoints(-50, -50), 0.5);
  EXPECT_EQ(PartMatchPoints(-100, 140), 0.0);
}

unsigned Places(std::initializer_list<PlaceCarte> places) {
  unsigned m = 0;
  for (PlaceCarte p : places) m |= 1u << static_cast<int>(p);
  return m;
}

TEST(Entames, PlacesDeCarte) {
  // Ranks: 12 ace ... 0 two.  K9742 of a suit, a doubleton Q5, a singleton.
  const uint16_t k9742 = 1 << 11 | 1 << 7 | 1 << 5 | 1 << 2 | 1 << 0, q5 = 1 << 10 | 1 << 3;
  EXPECT_EQ(PlacesDeCarte(k9742, 11), Places({PlaceCarte::Tete}));
  EXPECT_EQ(PlacesDeCarte(k9742, 7), Places({PlaceCarte::Deuxieme}));
  EXPECT_EQ(PlacesDeCarte(k9742, 5), 0u);
  EXPECT_EQ(PlacesDeCarte(k9742, 2), Places({PlaceCarte::Quatrieme}));
  EXPECT_EQ(PlacesDeCarte(k9742, 0), Places({PlaceCarte::PlusBasse}));
  EXPECT_EQ(PlacesDeCarte(q5, 10), Places({PlaceCarte::Tete}));
  EXPECT_EQ(PlacesDeCarte(q5, 3), Places({PlaceCarte::Deuxieme, PlaceCarte::PlusBasse}));
  EXPECT_EQ(PlacesDeCarte(1 << 6, 6), Places({PlaceCarte::Singleton}));
}

TEST(Entames, BilanDUneDonneEtFusion) {
  // Leader: spades AK72, hearts Q (singleton), diamonds J93, clubs 86542;
  // against 4 of a major (10 tricks).  Only the heart queen and the club
  // eight beat it.
  std::array<uint16_t, 5> main{};
  main[Pique] = 1 << 12 | 1 << 11 | 1 << 5 | 1 << 0;
  main[Coeur] = 1 << 10;
  main[Carreau] = 1 << 9 | 1 << 7 | 1 << 1;
  main[Trefle] = 1 << 6 | 1 << 4 | 1 << 3 | 1 << 2 | 1 << 0;
  ValeursEntames v{};
  for (auto& couleur : v) couleur.fill(-1);
  for (int s = 1; s <= 4; ++s)
    for (int r = 0; r < 13; ++r)
      if (main[s] >> r & 1) v[s][r] = 10;
  v[Coeur][10] = 9;
  v[Trefle][6] = 9;
  v[Trefle][0] = 11;
  BilanEntames b;
  b.Ajoute(main, v, 10);
  EXPECT_EQ(b.Donnes, 1u);
  EXPECT_EQ(b.Battables, 1u);
  EXPECT_EQ(b.ParCouleur[Coeur].Chutes, 1u);
  EXPECT_EQ(b.ParCouleur[Pique].Chutes, 0u);
  EXPECT_EQ(b.ParCouleur[Pique].PlisDefense, 3u);
  EXPECT_EQ(b.ParCouleur[Trefle].PlisDefense, 4u);  // its best card, the eight
  // Longest clubs, then spades, diamonds, and the heart singleton last.
  EXPECT_EQ(b.ParRangLongueur[0].Chutes, 1u);
  EXPECT_EQ(b.ParRangLongueur[1].Chutes, 0u);
  EXPECT_EQ(b.ParRangLongueur[3].Chutes, 1u);
  // Tops: spade ace, diamond jack, club eight (the queen is a singleton).
  EXPECT_EQ(b.ParPlace[static_cast<int>(PlaceCarte::Tete)].Donnes, 3u);
  EXPECT_EQ(b.ParPlace[static_cast<int>(PlaceCarte::Tete)].Chutes, 1u);
  EXPECT_EQ(b.ParPlace[static_cast<int>(PlaceCarte::Singleton)].Chutes, 1u);
  EXPECT_EQ(b.ParPlace[static_cast<int>(PlaceCarte::PlusBasse)].PlisDefense, 3u + 3u + 2u);

  BilanEntames deux;
  deux.Fusionne(b);
  deux.Fusionne(b);
  EXPECT_EQ(deux.Donnes, 2u);
  EXPECT_DOUBLE_EQ(deux.ParCouleur[Trefle].PartChutes(), 1.0);
  EXPECT_DOUBLE_EQ(deux.ParCouleur[Pique].MoyenneDefense(), 3.0);
}

}  // namespace
}  // namespace tirvalde
