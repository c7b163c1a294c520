// The consistency test, the shape narrowing and constraints written as text.
#include <gtest/gtest.h>

#include <functional>

#include "constraints/LectureContraintes.h"
#include "model/Contraintes.h"

using namespace tirvalde;

struct CasCoherent {
  const char* Nom;
  std::function<void(ModeleContraintes&)> Regle;
  bool Attendu;
};
class CoherentTest : public testing::TestWithParam<CasCoherent> {};
TEST_P(CoherentTest, Sums) {
  ModeleContraintes m = ModeleContraintes::Neutre();
  GetParam().Regle(m);
  EXPECT_EQ(Coherent(m), GetParam().Attendu);
}
INSTANTIATE_TEST_SUITE_P(
    Cas, CoherentTest,
    testing::Values(
        CasCoherent{"defaults", [](ModeleContraintes&) {}, true},
        CasCoherent{"min points 25 + 16", [](ModeleContraintes& m) { m.PHMin[Sud] = 25, m.PHMin[Nord] = 16; }, false},
        CasCoherent{"max points 4 x 10",
                    [](ModeleContraintes& m) {
                      for (int p = 1; p <= 4; ++p) m.PHMax[p] = 10;
                    },
                    true},
        CasCoherent{"max points 9,10,10,10",
                    [](ModeleContraintes& m) { m.PHMax[1] = 9, m.PHMax[2] = m.PHMax[3] = m.PHMax[4] = 10; }, false},
        CasCoherent{"16 spades",
                    [](ModeleContraintes& m) {
                      for (int p = 1; p <= 4; ++p) m.LongMin[p][Pique] = 4;
                    },
                    false},
        CasCoherent{"hand of 14 cards",
                    [](ModeleContraintes& m) {
                      for (int s = 1; s <= 4; ++s) m.LongMin[Sud][s] = 4;
                    },
                    false},
        CasCoherent{"hand of 12 at most",
                    [](ModeleContraintes& m) {
                      for (int s = 1; s <= 4; ++s) m.LongMax[Ouest][s] = 3;
                    },
                    false},
        CasCoherent{
            "suit points above the hand's maximum",
            [](ModeleContraintes& m) { m.Grille2Min[Sud][Pique] = 7, m.Grille2Min[Sud][Coeur] = 6, m.PHMax[Sud] = 12; },
            false},
        CasCoherent{
            "suit points fit the hand",
            [](ModeleContraintes& m) { m.Grille2Min[Sud][Pique] = 7, m.Grille2Min[Sud][Coeur] = 5, m.PHMax[Sud] = 12; },
            true},
        CasCoherent{"suit maxima below the hand's minimum",
                    [](ModeleContraintes& m) {
                      for (int s = 1; s <= 4; ++s) m.Grille2Max[Est][s] = 3;
                      m.PHMin[Est] = 13;
                    },
                    false},
        CasCoherent{"11 points in one suit",
                    [](ModeleContraintes& m) { m.Grille2Min[Sud][Pique] = 6, m.Grille2Min[Nord][Pique] = 5; }, false},
        CasCoherent{"length min above max",
                    [](ModeleContraintes& m) { m.LongMin[Nord][Coeur] = 6, m.LongMax[Nord][Coeur] = 5; }, false},
        CasCoherent{"points with length min above max",
                    [](ModeleContraintes& m) { m.PHLMin[Nord] = 20, m.PHLMax[Nord] = 19; }, false},
        CasCoherent{"aces min above max", [](ModeleContraintes& m) { m.AsMin[Ouest] = 3, m.AsMax[Ouest] = 2; }, false},
        CasCoherent{"tricks min above max", [](ModeleContraintes& m) { m.LeveesMin[Est] = 9, m.LeveesMax[Est] = 8; },
                    false},
        CasCoherent{"points min above max", [](ModeleContraintes& m) { m.PHMin[Sud] = 18, m.PHMax[Sud] = 17; }, false}),
    [](const auto& info) {
      std::string nom = info.param.Nom;
      for (auto& c : nom)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      return nom;
    });

TEST(Formes, NarrowingReplacesSouthLengths) {
  ModeleContraintes m = ModeleContraintes::Neutre();
  m.LongMin[Sud][Pique] = 0, m.LongMax[Sud][Pique] = 3;
  m.FormesSud[3] = true;  // 5332 with five spades
  RestreintLongueursSud(m);
  EXPECT_EQ(m.LongMin[Sud][Pique], 5);
  EXPECT_EQ(m.LongMax[Sud][Pique], 5);
  EXPECT_EQ(m.LongMin[Sud][Trefle], 2);

  ModeleContraintes singleton = ModeleContraintes::Neutre();
  singleton.LongMax[Sud][Coeur] = 7;
  singleton.FormesSud[7] = true;  // minimums to 1, maximums unchanged
  RestreintLongueursSud(singleton);
  EXPECT_EQ(singleton.LongMin[Sud][Coeur], 1);
  EXPECT_EQ(singleton.LongMax[Sud][Coeur], 7);

  ModeleContraintes plus = ModeleContraintes::Neutre();
  plus.FormesSud[14] = true;  // more hearts than spades: no narrowing
  RestreintLongueursSud(plus);
  EXPECT_EQ(plus.LongMax[Sud][Pique], 13);
  EXPECT_EQ(FormeCochee(plus), 14);
}

TEST(Formes, ConstrainedPlayers) {
  ModeleContraintes m = ModeleContraintes::Neutre();
  m.AsMin[Ouest] = 1;  // aces do not count
  m.LeveesMax[Est] = 9;
  m.Grille2Max[Nord][Trefle] = 4;
  m.CalculeDrapeaux();
  EXPECT_FALSE(m.JoueurContraint[Sud]);
  EXPECT_FALSE(m.JoueurContraint[Ouest]);
  EXPECT_TRUE(m.JoueurContraint[Nord]);
  EXPECT_TRUE(m.JoueurContraint[Est]);
  EXPECT_TRUE(m.LeveesActif[Est]);
  EXPECT_FALSE(m.LeveesActif[Sud]);
}

TEST(Lecture, SettingsAndErrors) {
  ModeleContraintes m = ModeleContraintes::Neutre();
  EXPECT_FALSE(AppliqueReglage(m, "length", "S.H=5-13"));
  EXPECT_EQ(m.LongMin[Sud][Coeur], 5);
  EXPECT_FALSE(AppliqueReglage(m, "suit-points", "n.s=4-10"));
  EXPECT_EQ(m.Grille2Min[Nord][Pique], 4);
  EXPECT_FALSE(AppliqueReglage(m, "hcp", "O=12"));
  EXPECT_EQ(m.PHMin[Ouest], 12);
  EXPECT_EQ(m.PHMax[Ouest], 12);
  EXPECT_FALSE(AppliqueReglage(m, "length", "E.T=2-3"));
  EXPECT_EQ(m.LongMax[Est][Trefle], 3);
  EXPECT_FALSE(AppliqueReglage(m, "shape", "balanced hand [4432 + 4333 + 5332]"));
  EXPECT_EQ(FormeCochee(m), 4);
  EXPECT_FALSE(AppliqueReglage(m, "shape", "11"));
  EXPECT_EQ(FormeCochee(m), 11);

  for (const auto& [genre, valeur, cite] :
       std::vector<std::tuple<const char*, const char*, const char*>>{{"hcp", "X=1-3", "X"},
                                                                      {"length", "S.X=1-3", "S.X"},
                                                                      {"length", "S=1-3", "S"},
                                                                      {"hcp", "S=1-40", "1-40"},
                                                                      {"aces", "N=5", "5"},
                                                                      {"tricks", "S=a-b", "a-b"},
                                                                      {"shape", "17", "17"},
                                                                      {"colour", "S=1", "colour"},
                                                                      {"pcs", "S15", "S15"}}) {
    const auto erreur = AppliqueReglage(m, genre, valeur);
    ASSERT_TRUE(erreur) << genre << " " << valeur;
    EXPECT_NE(erreur->find(cite), std::string::npos) << *erreur;
  }

  ModeleContraintes f = ModeleContraintes::Neutre();
  EXPECT_FALSE(AppliqueFichier(f, "# 1NT opening\nhcp S=15-17\n\nshape 4   # balanced\n"));
  EXPECT_EQ(f.PHMin[Sud], 15);
  EXPECT_EQ(FormeCochee(f), 4);
  const auto erreur = AppliqueFichier(f, "hcp S=15-17\nhcp Q=1\n");
  ASSERT_TRUE(erreur);
  EXPECT_NE(erreur->find("line 2"), std::string::npos);
}
