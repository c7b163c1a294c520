// Tables, text forms, the language table, and reading what users type.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>

#include "model/Cartes.h"
#include "model/Langue.h"
#include "model/LectureLignes.h"
#include "model/NotationPbn.h"
#include "model/Saisies.h"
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

// Means and percentages are ratios of counts: an exact half rounds up
// however the binary value falls (1753/200 is held below 8.765, 1295/200
// below 6.475), and a figure that rounds to zero is not negative.
TEST(Textes, RatiosRoundHalvesAwayFromZero) {
  struct Cas {
    double x;
    int decimales;
    double attendu;
  };
  for (const Cas& c :
       {Cas{1753.0 / 200, 2, 8.77}, Cas{1227.0 / 200, 2, 6.14}, Cas{1295.0 / 200, 2, 6.48}, Cas{1273.0 / 200, 2, 6.37},
        Cas{2105.0 / 200, 2, 10.53}, Cas{100.0 * 1 / 8, 1, 12.5}, Cas{100.0 * 1 / 16, 1, 6.3},
        Cas{-1753.0 / 200, 2, -8.77}, Cas{200.0 / 3, 2, 66.67}, Cas{8.764, 2, 8.76}, Cas{13.0, 2, 13.0}}) {
    EXPECT_EQ(ArrondiDecimales(c.x, c.decimales), c.attendu) << c.x;
  }
  EXPECT_FALSE(std::signbit(ArrondiDecimales(-0.004, 2)));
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

// Bad input quoted for a one-line message: control bytes and bytes that are
// not UTF-8 escaped, well-formed UTF-8 kept, long text cut.
TEST(Saisies, CiteEscapesAndCuts) {
  const std::vector<std::pair<std::string, std::string>> cas = {
      {"abc", "\"abc\""},
      {"a\tb\r\n", "\"a\\tb\\r\\n\""},
      {std::string("a\0b", 3), "\"a\\x00b\""},
      {"\x7F\x1B", "\"\\x7F\\x1B\""},
      {"Tr\xC3\xA8"
       "fle \xE2\x99\xA0",
       "\"Tr\xC3\xA8"
       "fle \xE2\x99\xA0\""},                   // è and a spade sign kept
      {"\xC0\x80", "\"\\xC0\\x80\""},           // overlong NUL
      {"\xED\xA0\x80", "\"\\xED\\xA0\\x80\""},  // a surrogate
      {"\xE2\x99", "\"\\xE2\\x99\""},           // cut short
      {"\xFF"
       "a",
       "\"\\xFFa\""},
      {std::string(100, 'x'), "\"" + std::string(80, 'x') + "...\""},
      {std::string(80, 'x'), "\"" + std::string(80, 'x') + "\""},
  };
  for (const auto& [texte, attendu] : cas) EXPECT_EQ(Cite(texte), attendu) << attendu;
}

// Strains and declarers: one set of spellings, any case.
TEST(Saisies, StrainsAndDeclarers) {
  for (const auto& [texte, couleur] : std::vector<std::pair<std::string, int>>{{"C", Trefle},
                                                                               {"t", Trefle},
                                                                               {"D", Carreau},
                                                                               {"k", Carreau},
                                                                               {"h", Coeur},
                                                                               {"S", Pique},
                                                                               {"P", Pique},
                                                                               {"NT", SansAtout},
                                                                               {"nt", SansAtout},
                                                                               {"N", SansAtout},
                                                                               {"SA", SansAtout},
                                                                               {"", 0},
                                                                               {"X", 0},
                                                                               {"NTT", 0}})
    EXPECT_EQ(DenominationDeTexte(texte), couleur) << texte;
  for (const auto& [texte, joueur] : std::vector<std::pair<std::string, int>>{
           {"S", Sud}, {"w", Ouest}, {"O", Ouest}, {"n", Nord}, {"E", Est}, {"", 0}, {"SS", 0}, {"Q", 0}})
    EXPECT_EQ(JoueurDeTexte(texte), joueur) << texte;
}

// Text files as people write them, and files that are no text.
struct CasLignes {
  const char* Nom;
  std::string Contenu;
  std::vector<std::string> Lignes;  // read before the end or the error
  int LigneTropLongue;              // 0: none
};
class LectureLignes : public testing::TestWithParam<CasLignes> {};
TEST_P(LectureLignes, LignesLues) {
  const std::string chemin = testing::TempDir() + "lignes_" + GetParam().Nom;
  std::ofstream(chemin, std::ios::binary) << GetParam().Contenu;
  LecteurLignes lecteur(chemin);
  std::vector<std::string> lues;
  for (std::string ligne; lecteur.Suivante(ligne);) lues.push_back(ligne);
  EXPECT_EQ(lues, GetParam().Lignes);
  if (GetParam().LigneTropLongue == 0) {
    EXPECT_FALSE(lecteur.Erreur().has_value());
  } else {
    ASSERT_TRUE(lecteur.Erreur().has_value());
    EXPECT_EQ(lecteur.Erreur()->Nature, ErreurLecture::Genre::LigneTropLongue);
    EXPECT_EQ(lecteur.Erreur()->Ligne, GetParam().LigneTropLongue);
  }
  std::remove(chemin.c_str());
}
std::vector<CasLignes> CasDeLignes() {
  // A CR LF split across two blocks of the reader (65,536 bytes).
  std::string frontiere;
  std::vector<std::string> lignesFrontiere;
  while (frontiere.size() < 65532) {
    frontiere += "abc\n";
    lignesFrontiere.push_back("abc");
  }
  frontiere += "xyz\r\nfin";
  lignesFrontiere.insert(lignesFrontiere.end(), {"xyz", "fin"});
  return {
      {"Lf", "a\nb\n", {"a", "b"}, 0},
      {"CrLf", "a\r\nb\r\n", {"a", "b"}, 0},
      {"CrSeul", "a\rb", {"a", "b"}, 0},
      {"Vides", "\n\r\n\r", {"", "", ""}, 0},
      {"Bom",
       "\xEF\xBB\xBF"
       "a\n",
       {"a"},
       0},
      {"BomSeul", "\xEF\xBB\xBF", {}, 0},
      {"BomPlusLoin",
       "a\n\xEF\xBB\xBF"
       "b",
       {"a",
        "\xEF\xBB\xBF"
        "b"},
       0},
      {"Frontiere", frontiere, lignesFrontiere, 0},
      {"LongueurMax", std::string(LongueurLigneMax, 'x') + "\n", {std::string(LongueurLigneMax, 'x')}, 0},
      {"TropLongue", "a\nb\n" + std::string(LongueurLigneMax + 1, 'x') + "\nc\n", {"a", "b"}, 3},
      {"TropLongueSansFin", std::string(100000, '\0'), {}, 1},
  };
}
INSTANTIATE_TEST_SUITE_P(Cas, LectureLignes, testing::ValuesIn(CasDeLignes()),
                         [](const auto& info) { return std::string(info.param.Nom); });

TEST(LectureLignes, CheminIllisible) {
  for (const char* chemin : {"/nonexistent/f.txt", "/tmp"}) {
    LecteurLignes lecteur(chemin);
    std::string ligne;
    EXPECT_FALSE(lecteur.Suivante(ligne)) << chemin;
    ASSERT_TRUE(lecteur.Erreur().has_value()) << chemin;
    EXPECT_EQ(lecteur.Erreur()->Nature, ErreurLecture::Genre::Illisible);
    EXPECT_FALSE(lecteur.Erreur()->Systeme.empty());
  }
}
