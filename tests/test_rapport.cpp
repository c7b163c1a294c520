// The report, the constraint table, the listing, the histogram and the PBN file.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <sstream>

#include "model/NotationPbn.h"
#include "results/Histogramme.h"
#include "results/Listing.h"
#include "results/Pbn.h"
#include "results/Rapport.h"
#include "run/PhaseComposition.h"

using namespace tirvalde;

namespace {

StockDonnes StockExemple() {
  StockDonnes stock;
  stock.NbEssais = 1234567;
  stock.NbPassages = {0, 400000, 300000, 100000, 90000};  // S, W, N, E (declarer South tested first)
  return stock;
}

}  // namespace

TEST(Rapport, DeclarerSouthOpponentsFree) {
  const std::array<bool, 5> libres{};
  const auto en = RenseigneMemo(StockExemple(), Sud, libres, "0:00:03", Langue::Anglais);
  ASSERT_EQ(en.size(), 6u);
  EXPECT_EQ(en[0], "");
  EXPECT_EQ(en[1], " Number of generated deals = 1 234 567");
  auto cadre = [](const std::string& gauche) { return gauche + std::string(26 - gauche.size(), ' ') + " = "; };
  EXPECT_EQ(en[2], cadre(" P of South") + "0.32400023");
  EXPECT_EQ(en[3], cadre(" P of North knowing South") + "0.25");
  EXPECT_EQ(en[4], cadre(" P of South+North") + "0.08100005");
  EXPECT_EQ(en[5], cadre(" Time") + "0:00:03");
  for (size_t i = 2; i < en.size(); ++i) EXPECT_EQ(en[i].find(" = "), 26u) << en[i];

  const auto fr = RenseigneMemo(StockExemple(), Sud, libres, "0:00:03", Langue::Francais);
  ASSERT_EQ(fr.size(), 6u);
  EXPECT_EQ(fr[1], " Nombre de donnes générées = 1 234 567");
  EXPECT_EQ(fr[2], cadre(" P de  Sud  ") + "0,32400023");
  // " P de  Nord  sachant  Sud  " is 27 bytes: fitted to 26.
  EXPECT_EQ(fr[3], " P de  Nord  sachant  Sud  = 0,25");
  EXPECT_EQ(fr[4], cadre(" P de  Sud  + Nord ") + "0,08100005");
  EXPECT_EQ(fr[5], cadre(" Temps") + "0:00:03");
}

TEST(Rapport, WarningsWhenOpponentsAreConstrained) {
  std::array<bool, 5> ouest{};
  ouest[Ouest] = true;
  const auto mort = RenseigneMemo(StockExemple(), Sud, ouest, "0:00:01", Langue::Anglais);
  ASSERT_EQ(mort.size(), 5u);
  EXPECT_EQ(mort[3],
            " The constraints on the hands of the opponents do not allow a correct assessment of the "
            "probability of the hand of the Dummy");
  EXPECT_EQ(mort[4].substr(0, 5), " Time");

  std::array<bool, 5> est{};
  est[Est] = true;
  const auto conjoint = RenseigneMemo(StockExemple(), Sud, est, "0:00:01", Langue::Anglais);
  ASSERT_EQ(conjoint.size(), 6u);
  EXPECT_EQ(conjoint[3], " P of North knowing South = 0.25");  // not padded
  EXPECT_EQ(conjoint[4].substr(0, 45), " The constraints on the hand of an opponent d");

  // Declarer East: the player after him is South, before him North.
  std::array<bool, 5> sud{};
  sud[Sud] = true;
  EXPECT_EQ(RenseigneMemo(StockExemple(), Est, sud, "x", Langue::Anglais).size(), 5u);
}

namespace {

double Combinaisons(int n, int k) {
  return std::exp(std::lgamma(n + 1.0) - std::lgamma(k + 1.0) - std::lgamma(n - k + 1.0));
}
const double Mains = Combinaisons(52, 13);
// A hand exactly 4-3-3-3.
const double P4333 = 4 * Combinaisons(13, 4) * std::pow(Combinaisons(13, 3), 3) / Mains;
// More hearts than spades.
const double PCoeursPlusLongs = [] {
  double egales = 0;
  for (int k = 0; k <= 6; ++k) egales += Combinaisons(13, k) * Combinaisons(13, k) * Combinaisons(26, 13 - 2 * k);
  return (1 - egales / Mains) / 2;
}();
// No ace.
const double PSansAs = Combinaisons(48, 13) / Mains;
constexpr double Avertissement = -1;  // the line is the warning

double Valeur(const std::string& ligne) { return std::stod(ligne.substr(ligne.rfind(" = ") + 3)); }

}  // namespace

// The report's figures on a real sample, against their exact values within
// the binomial error; each hand's figure holds only the tests of that hand
// (South's shape is South's, wherever South sits), and aces are a constraint.
struct CasProbabilite {
  const char* Nom;
  std::function<void(ModeleContraintes&)> Regle;
  int Declarant;
  double Declarant_, MortSachant, Conjointe;  // Avertissement where the report warns instead
};
class ProbabiliteTest : public testing::TestWithParam<CasProbabilite> {};
TEST_P(ProbabiliteTest, LinesAgainstExactValues) {
  const CasProbabilite& cas = GetParam();
  ModeleContraintes m = ModeleContraintes::Neutre();
  cas.Regle(m);
  RestreintLongueursSud(m);
  m.CalculeDrapeaux();
  ReglagesComposition reglages;
  reglages.Declarant = cas.Declarant;
  reglages.NbDonnes = 3000;
  reglages.NbThreads = 2;
  reglages.Graine = 1789;
  StockDonnes stock;
  ASSERT_EQ(PhaseComposition(m, reglages, stock, {}).Fin, FinPhase::Terminee);
  const auto lignes = RenseigneMemo(stock, cas.Declarant, m.JoueurContraint, "0:00:00", Langue::Anglais);
  const int d = cas.Declarant;
  auto proche = [](const std::string& ligne, double attendu, uint64_t denominateur) {
    const double ecart = 4.5 * std::sqrt(attendu * (1 - attendu) / static_cast<double>(denominateur)) + 1e-12;
    EXPECT_NEAR(Valeur(ligne), attendu, ecart) << ligne;
  };
  ASSERT_GE(lignes.size(), 5u);
  proche(lignes[2], cas.Declarant_, stock.NbEssais);
  const std::string mort = " The constraints on the hands of the opponents";
  if (cas.MortSachant == Avertissement) {
    ASSERT_EQ(lignes.size(), 5u);
    EXPECT_EQ(lignes[3].substr(0, mort.size()), mort);
    return;
  }
  ASSERT_EQ(lignes.size(), 6u);
  proche(lignes[3], cas.MortSachant, stock.NbPassages[d]);
  if (cas.Conjointe == Avertissement)
    EXPECT_EQ(lignes[4].substr(0, 45), " The constraints on the hand of an opponent d");
  else
    proche(lignes[4], cas.Conjointe, stock.NbEssais);
}
INSTANTIATE_TEST_SUITE_P(
    Cas, ProbabiliteTest,
    testing::Values(
        CasProbabilite{"free hands", [](ModeleContraintes&) {}, Sud, 1, 1, 1},
        CasProbabilite{"South 4333, South declares", [](ModeleContraintes& m) { m.FormesSud[0] = true; }, Sud, P4333, 1,
                       P4333},
        CasProbabilite{"South 4333, North declares", [](ModeleContraintes& m) { m.FormesSud[0] = true; }, Nord, 1,
                       P4333, P4333},
        CasProbabilite{"more hearts than spades, North declares", [](ModeleContraintes& m) { m.FormesSud[14] = true; },
                       Nord, 1, PCoeursPlusLongs, PCoeursPlusLongs},
        CasProbabilite{"more hearts than spades, East declares", [](ModeleContraintes& m) { m.FormesSud[14] = true; },
                       Est, 1, Avertissement, Avertissement},
        CasProbabilite{"South without aces, North declares", [](ModeleContraintes& m) { m.AsMax[Sud] = 0; }, Nord, 1,
                       PSansAs, PSansAs},
        CasProbabilite{"West without aces, South declares", [](ModeleContraintes& m) { m.AsMax[Ouest] = 0; }, Sud, 1,
                       Avertissement, Avertissement},
        CasProbabilite{"South without aces, West declares", [](ModeleContraintes& m) { m.AsMax[Sud] = 0; }, Ouest, 1, 1,
                       Avertissement}),
    [](const auto& info) {
      std::string nom = info.param.Nom;
      for (auto& c : nom)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      return nom;
    });

TEST(Rapport, ConstraintTable) {
  ModeleContraintes m = ModeleContraintes::Neutre();
  m.FormesSud[0] = true;
  RestreintLongueursSud(m);
  const auto en = RenseigneSG(m, Langue::Anglais);
  EXPECT_EQ(en[0][1], "South");
  EXPECT_EQ(en[1][0], "CL");
  EXPECT_EQ(en[1][1], " 3-4");
  EXPECT_EQ(en[1][2], " 0-13");
  EXPECT_EQ(en[5][3], " 0-10");
  EXPECT_EQ(en[9][0], "HCP");
  EXPECT_EQ(en[12][4], " 0-13");
  const auto fr = RenseigneSG(m, Langue::Francais);
  EXPECT_EQ(fr[0][2], "Ouest");
  EXPECT_EQ(fr[4][0], "LP");
  EXPECT_EQ(fr[12][0], "Levées");
}

TEST(Listing, LinesOfTheDeals) {
  StockDonnes stock;
  EXPECT_EQ(AfficheMains(stock, Langue::Anglais), "");  // before any study
  // South: spades AK5, hearts QJT92, diamonds 84, clubs K73; West has the
  // spade void.
  const Tjeux jeu =
      std::get<Tjeux>(LitDonnePbn("S:AK5.QJT92.84.K73 .AK8765.AKQJ.AQ2 QJT98.43.T9763.J 76432..52.T98654"));
  stock.Donnes = {Tjeux{}, jeu};
  stock.PointsH = {{}, {0, 13, 23, 4, 0}};
  stock.PointsHL = {{}, {0, 14, 25, 5, 2}};
  stock.NbEssais = 1;
  const std::string en = AfficheMains(stock, Langue::Anglais);
  std::istringstream lignes(en);
  std::string entete, vide, ligne;
  std::getline(lignes, entete);
  std::getline(lignes, vide);
  std::getline(lignes, ligne);
  EXPECT_EQ(entete, "   " + std::string(15, ' ') + "South" + std::string(15, ' ') + "West" + std::string(15, ' ') +
                        "North" + std::string(15, ' ') + "East");
  EXPECT_EQ(vide, "");
  EXPECT_EQ(ligne,
            "         1  K73.84.QJT92.AK5 [13][14] AQ2.AKQJ.AK8765. [23][25] J.T9763.43.QJT98 [ 4][ 5] "
            "T98654.52..76432 [ 0][ 2] ");
  EXPECT_EQ(en.substr(en.size() - 8), "   \n   \n");
  const std::string fr = AfficheMains(stock, Langue::Francais);
  EXPECT_NE(fr.find("R73.84.DVX92.AR5"), std::string::npos);
}

struct CasHistogramme {
  std::array<int32_t, 14> Comptes;
  int Couleur;
  int Largeur;
  int LargeurBarre, Gauche;  // expected bar width and left margin
  std::vector<bool> Faites;  // per bar
  const char* Pourcent;
};
class HistogrammeTest : public testing::TestWithParam<CasHistogramme> {};
TEST_P(HistogrammeTest, Geometry) {
  const auto& c = GetParam();
  const Tea tea = PrepareHistogramme(c.Comptes, c.Couleur, Sud, Langue::Anglais);
  const auto barres = GeometrieHistogramme(tea, c.Largeur, 300);
  ASSERT_EQ(barres.size(), c.Faites.size());
  int64_t total = 0, plusHaute = 0;
  for (size_t i = 0; i < barres.size(); ++i) {
    EXPECT_EQ(barres[i].Droite - barres[i].Gauche, c.LargeurBarre);
    EXPECT_EQ(barres[i].Gauche, c.Gauche + static_cast<int>(i) * c.LargeurBarre);
    EXPECT_EQ(barres[i].Faite, c.Faites[i]) << i;
    EXPECT_EQ(barres[i].Bas, 300);
    total += barres[i].Compte;
    plusHaute = std::max<int64_t>(plusHaute, barres[i].Bas - barres[i].Haut);
  }
  EXPECT_EQ(plusHaute, 300);  // the largest count fills the height
  const std::string titre = TitreHistogramme(tea, total, "0:00:02", Langue::Anglais);
  EXPECT_EQ(titre.substr(0, titre.find('%')), c.Pourcent) << titre;
}
INSTANTIATE_TEST_SUITE_P(
    Cas, HistogrammeTest,
    testing::Values(
        // 3NT, every deal 9 tricks: one green bar centred
        CasHistogramme{{0, 0, 0, 0, 0, 0, 0, 0, 0, 200, 0, 0, 0, 0}, 5, 500, 100, 200, {true}, "100"},
        // 4S with 7..10 tricks: red, red, red, green; even count of bars
        CasHistogramme{
            {0, 0, 0, 0, 0, 0, 0, 10, 20, 30, 40, 0, 0, 0}, 4, 800, 100, 200, {false, false, false, true}, "40"},
        // 5C: 11 is the first made count; 10 bars would be odd... three bars here
        CasHistogramme{{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 5, 3, 0, 0}, 1, 600, 100, 200, {false, true}, "37.5"},
        CasHistogramme{{0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 0, 0}, 2, 700, 100, 200, {false, false, true}, "33.3"}));

TEST(Histogramme, TitleAndContract) {
  std::array<int32_t, 14> comptes{};
  comptes[10] = 3;
  comptes[9] = 1;
  const Tea tea = PrepareHistogramme(comptes, 3, Est, Langue::Francais);
  EXPECT_EQ(tea.Contrat, "4C");
  EXPECT_EQ(TitreHistogramme(tea, 4, "0:00:01", Langue::Francais),
            "75%  pour 4C par  Est   sur un échantillon de 4 donnes aléatoires    Temps = 0:00:01");
  const Tea en = PrepareHistogramme(comptes, 5, Nord, Langue::Anglais);
  EXPECT_EQ(TitreHistogramme(en, 4, "0:00:01", Langue::Anglais),
            "100%  for 3NT by North on a sample of 4 random deals    Time = 0:00:01");
}

TEST(Pbn, ExportFile) {
  const Tjeux jeu =
      std::get<Tjeux>(LitDonnePbn("S:A97652.T5.3.JT98 K83.KQ432.K64.32 Q.9876.AJ82.Q764 JT4.AJ.QT975.AK5"));
  std::vector<Tjeux> donnes{Tjeux{}, jeu, jeu};
  std::vector<int8_t> levees{-1, 9, -1};
  OptionsPbn options;
  options.Declarant = Sud;
  options.CouleurEtudiee = 5;
  options.Date = "2026.12.16";
  options.LeveesDeclarant = &levees;
  std::ostringstream sortie;
  EcritPbn(sortie, donnes, options);
  const std::string texte = sortie.str();
  EXPECT_EQ(texte.rfind("% PBN 2.1\r\n% EXPORT\r\n", 0), 0u);
  const std::string premier =
      "[Event \"Tirvalde study\"]\r\n[Site \"\"]\r\n[Date \"2026.12.16\"]\r\n[Board \"1\"]\r\n[West \"\"]\r\n"
      "[North \"\"]\r\n[East \"\"]\r\n[South \"\"]\r\n[Dealer \"N\"]\r\n[Vulnerable \"None\"]\r\n"
      "[Deal \"N:Q.9876.AJ82.Q764 JT4.AJ.QT975.AK5 A97652.T5.3.JT98 K83.KQ432.K64.32\"]\r\n[Scoring \"\"]\r\n"
      "[Declarer \"S\"]\r\n[Contract \"3NT\"]\r\n[Result \"\"]\r\n"
      "[OptimumResultTable \"Declarer;Denomination\\2R;Result\\2R\"]\r\nS NT 9\r\n\r\n";
  EXPECT_NE(texte.find(premier), std::string::npos) << texte;
  EXPECT_NE(texte.find("[Board \"2\"]\r\n"), std::string::npos);
  EXPECT_NE(texte.find("[Dealer \"E\"]\r\n[Vulnerable \"NS\"]\r\n[Deal \"E:JT4"), std::string::npos);
  EXPECT_EQ(texte.find("OptimumResultTable", texte.find("[Board \"2\"]")), std::string::npos);
}
