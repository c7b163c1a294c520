// Tables, text forms and the language table.
#include <gtest/gtest.h>

#include "model/Cartes.h"
#include "model/Langue.h"
#include "model/NotationPbn.h"
#include "model/Tables.h"
#include "model/Textes.h"

using namespace tirvalde;

namespace {
// Mask of a holding written with the ranks AKQJT98765432.
uint32_t Masque(std::string_view cartes) {
  constexpr std::string_view Rangs = "23456789TJQKA";
  uint32_t m = 0;
  for (char c : cartes) m |= 1u << Rangs.find(c);
  return m;
}
}  // namespace

TEST(Tables, CountsAndHighCardPoints) {
  EXPECT_EQ(Tables().NbCartes[0], 0);
  EXPECT_EQ(Tables().NbCartes[8191], 13);
  EXPECT_EQ(Tables().ValeurMain[0][7680], 10);
  EXPECT_EQ(PointsCouleur(Masque("AKQJT98")), 10);
  EXPECT_EQ(PointsCouleur(Masque("KJ2")), 4);
  EXPECT_EQ(Tables().Bits[13], 4096u);
  EXPECT_EQ(Tables().Bits[17 + 12], 4096u);
  EXPECT_EQ(Tables().Bits64[61], uint64_t{1} << 60);
  EXPECT_EQ(Tables().Bits64[58], 0u);
}

struct CasLevees {
  const char* Cartes;
  int Centiemes;
};
class ValeurLeveesTest : public testing::TestWithParam<CasLevees> {};
TEST_P(ValeurLeveesTest, PlayingTrickValue) {
  EXPECT_EQ(ValeurLevees(Masque(GetParam().Cartes)), GetParam().Centiemes) << GetParam().Cartes;
}
INSTANTIATE_TEST_SUITE_P(Table, ValeurLeveesTest,
                         testing::Values(CasLevees{"A", 10}, CasLevees{"A2", 0}, CasLevees{"A32", 0}, CasLevees{"K", 0},
                                         CasLevees{"AK", 200}, CasLevees{"AKQ32", 450}, CasLevees{"AK32", 200},
                                         CasLevees{"QT98", 50}, CasLevees{"765432", 250},
                                         // ten cards and more use the table of eight
                                         CasLevees{"AKQJT98765", 800}, CasLevees{"T98765432", 450}, CasLevees{"", 0}));

TEST(Tables, RoundingHalvesToEven) {
  EXPECT_EQ(ArrondiCentiemes(750), 8);
  EXPECT_EQ(ArrondiCentiemes(650), 6);
  EXPECT_EQ(ArrondiCentiemes(250), 2);
  EXPECT_EQ(ArrondiCentiemes(350), 4);
  EXPECT_EQ(ArrondiCentiemes(351), 4);
  EXPECT_EQ(ArrondiCentiemes(249), 2);
}

TEST(Textes, LettersAndNames) {
  EXPECT_EQ(LettreRang(8, Langue::Anglais), 'T');
  EXPECT_EQ(LettreRang(8, Langue::Francais), 'X');
  EXPECT_EQ(LettreRang(11, Langue::Francais), 'R');
  EXPECT_EQ(LettreRang(-1, Langue::Anglais), '-');
  EXPECT_EQ(LettreRang(13, Langue::Anglais), '\0');
  EXPECT_EQ(LettresCouleur(5, Langue::Francais), "SA");
  EXPECT_EQ(LettresCouleur(0, Langue::Francais), "SA");
  EXPECT_EQ(LettresCouleur(4, Langue::Anglais), "S");
  EXPECT_EQ(LettresCouleur(6, Langue::Anglais), "");
  EXPECT_EQ(NomJoueur(1, Langue::Anglais), "South");
  EXPECT_EQ(NomJoueur(2, Langue::Francais), " Ouest");
  EXPECT_EQ(NomJoueur(4, Langue::Francais), " Est  ");
}

TEST(Textes, NumberFormats) {
  EXPECT_EQ(Cadre("12345678901", 26), "12345678901" + std::string(15, ' '));
  EXPECT_EQ(Cadre(std::string(30, 'x'), 26), std::string(26, 'x'));
  EXPECT_EQ(Cadre(" Sud é", 7), " Sud é");  // bytes: the accent counts twice
  EXPECT_EQ(Aligne(7, 6), "     7");
  EXPECT_EQ(Aligne(1234567, 6), "1234567");
  EXPECT_EQ(Groupe3(1234567), "1 234 567");
  EXPECT_EQ(Groupe3(123456), " 123 456");
  EXPECT_EQ(Groupe3(12), "12");
}

TEST(Textes, ProbabilityIsCutWhateverTheSeparator) {
  EXPECT_EQ(FormateProba(8, 1.0 / 3.0, Langue::Francais), "0,33333333");
  EXPECT_EQ(FormateProba(8, 1.0 / 3.0, Langue::Anglais), "0.33333333");
  EXPECT_EQ(FormateProba(1, 62.5, Langue::Francais), "62,5");
  EXPECT_EQ(FormateProba(1, 100.0, Langue::Anglais), "100");
  EXPECT_EQ(FormateProba(1, 200.0 / 3.0, Langue::Anglais), "66.6");
  EXPECT_EQ(FormateProba(8, 0.25, Langue::Anglais), "0.25");
  // A tiny probability keeps its exponent.
  EXPECT_EQ(FormateProba(8, 1.0 / 3.0 * 1e-7, Langue::Anglais), "3.33333333E-8");
}

TEST(Textes, DurationAndPlaceholders) {
  EXPECT_EQ(FormateDuree(7.4), "0:00:07");
  EXPECT_EQ(FormateDuree(3725), "1:02:05");
  EXPECT_EQ(Remplit("from {} to {}.", {"1", "5"}), "from 1 to 5.");
}

TEST(Langue, FrenchForAnythingButAnglais) {
  EXPECT_EQ(LangueDepuisTexte("francais"), Langue::Francais);
  EXPECT_EQ(LangueDepuisTexte("français"), Langue::Francais);
  EXPECT_EQ(LangueDepuisTexte("anglais"), Langue::Anglais);
  const auto& anglaise = RemplitLangue(Langue::Anglais);
  EXPECT_EQ(anglaise.FormesSud.front(), "Hand 4333");
  EXPECT_EQ(anglaise.FormesSud.back(), "As many Spades as Hearts");
  EXPECT_EQ(RemplitLangue(Langue::Francais).BoutonCalculer, "CALCULER");
}

TEST(NotationPbn, RoundTripAndErrors) {
  const std::string texte = "S:A97652.T5.3.JT98 K83.KQ432.K64.32 Q.9876.AJ82.Q764 JT4.AJ.QT975.AK5";
  const auto lu = LitDonnePbn(texte);
  ASSERT_TRUE(std::holds_alternative<Tjeux>(lu)) << std::get<std::string>(lu);
  const Tjeux& jeu = std::get<Tjeux>(lu);
  EXPECT_TRUE(DonneComplete(jeu));
  EXPECT_EQ(jeu(Sud, Pique), Masque("A97652"));
  EXPECT_EQ(jeu(Ouest, Coeur), Masque("KQ432"));
  EXPECT_EQ(jeu(Est, Trefle), Masque("AK5"));
  EXPECT_EQ(DonneEnPbn(jeu, Sud), texte);
  // Another first seat gives the same deal.
  const auto depuisNord = LitDonnePbn(DonneEnPbn(jeu, Nord));
  ASSERT_TRUE(std::holds_alternative<Tjeux>(depuisNord));
  EXPECT_EQ(std::get<Tjeux>(depuisNord), jeu);

  for (const char* faux : {"S:A97652.T5.3.JT98 K83.KQ432.K64.32 Q.9876.AJ82.Q764",                   // three hands
                           "S:A97652.T5.3.JT9 K83.KQ432.K64.32 Q.9876.AJ82.Q764 JT4.AJ.QT975.AK5",   // 12 cards
                           "S:A97652.T5.3.JT98 K83.KQ432.K64.32 Q.9876.AJ82.Q764 JT4.AJ.QT975.AK2",  // card twice
                           "S:A97652.T5.3.JT9X K83.KQ432.K64.32 Q.9876.AJ82.Q764 JT4.AJ.QT975.AK5",  // bad char
                           "X:A97652.T5.3.JT98 K83.KQ432.K64.32 Q.9876.AJ82.Q764 JT4.AJ.QT975.AK5", ""}) {
    EXPECT_TRUE(std::holds_alternative<std::string>(LitDonnePbn(faux))) << faux;
  }
}
