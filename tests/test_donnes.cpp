// The generator, the deal test and the composition phase.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <map>
#include <set>

#include "dealing/Alea.h"
#include "dealing/ComposeMains.h"
#include "model/NotationPbn.h"
#include "run/PhaseComposition.h"
#include "run/Tranches.h"
#include "tests/commun/OutilsTests.h"

using namespace tirvalde;

namespace {

// Inverse of one xorshift step, to place the generator just before a state.
uint64_t InverseXorDroite(uint64_t y, int k) {
  uint64_t x = y;
  for (int i = 0; i < 64 / k + 1; ++i) x = y ^ (x >> k);
  return x;
}
uint64_t InverseXorGauche(uint64_t y, int k) {
  uint64_t x = y;
  for (int i = 0; i < 64 / k + 1; ++i) x = y ^ (x << k);
  return x;
}
uint64_t EtatPrecedent(uint64_t x) { return InverseXorGauche(InverseXorDroite(InverseXorGauche(x, 17), 7), 13); }

// A deal where only South's hand matters: "spades.hearts.diamonds.clubs".
Tjeux MainSud(std::string_view main) {
  constexpr std::string_view Rangs = "23456789TJQKA";
  Tjeux jeu;
  int s = Pique;
  for (char c : main) {
    if (c == '.')
      --s;
    else
      jeu(Sud, s) |= static_cast<uint16_t>(1u << Rangs.find(c));
  }
  return jeu;
}

StockDonnes Compose(const ModeleContraintes& modele, int n, int threads, uint64_t graine, int declarant = Sud,
                    BilanComposition* bilan = nullptr) {
  StockDonnes stock;
  ReglagesComposition reglages;
  reglages.Declarant = declarant;
  reglages.NbDonnes = n;
  reglages.NbThreads = threads;
  reglages.Graine = graine;
  const auto resultat = PhaseComposition(modele, reglages, stock, {});
  if (bilan) *bilan = resultat;
  return stock;
}

}  // namespace

TEST(Alea, KnownVectors) {
  Alea alea(1);
  EXPECT_EQ(alea.Tire(52), 1u);
  EXPECT_EQ(alea.Tire(52), 29u);
  EXPECT_EQ(alea.Tire(52), 23u);
  EXPECT_GE(alea.Etat(), uint64_t{1} << 63);  // read as negative: its magnitude was taken

  Alea unique(12345);
  for (int64_t n : {1, 0, -5}) {
    const uint64_t avant = unique.Etat();
    EXPECT_EQ(unique.Tire(n), 0u);
    EXPECT_NE(unique.Etat(), avant);
  }

  Alea negatif(EtatPrecedent(~uint64_t{0} - 2));  // lands on 2^64 - 3, read as -3
  EXPECT_EQ(negatif.Tire(52), 3u);
  EXPECT_EQ(negatif.Etat(), ~uint64_t{0} - 2);
  Alea minimum(EtatPrecedent(uint64_t{1} << 63));  // -2^63: magnitude 2^63
  EXPECT_EQ(minimum.Tire(52), static_cast<uint32_t>((uint64_t{1} << 63) % 52));

  EXPECT_NE(Alea(0).Etat(), 0u);  // a zero state would repeat for ever
  for (int k = 0; k < 64; ++k) EXPECT_NE(SemeAlea(0, k), 0u);
  EXPECT_NE(SemeAlea(7, 0), SemeAlea(7, 1));
}

// The dealer's shuffle against the plain algorithm: the pack 0..51 in order,
// Fisher-Yates from the top with one draw per position, positions 0..12 to
// South, 13..25 West, 26..38 North, 39..51 East.
TEST(Dealer, ShuffleMatchesThePlainAlgorithm) {
  Alea rapide(SemeAlea(2026, 0)), simple(SemeAlea(2026, 0));
  for (int essai = 0; essai < 1000; ++essai) {
    Tjeux jeu;
    DistribueDonne(rapide, jeu);
    std::array<int, 52> paquet;
    for (int c = 0; c < 52; ++c) paquet[c] = c;
    for (int j = 52; j >= 2; --j) std::swap(paquet[j - 1], paquet[simple.Tire(j)]);
    Tjeux attendu;
    for (int position = 0; position < 52; ++position)
      attendu(position / 13 + 1, paquet[position] / 13 + 1) |= static_cast<uint16_t>(1u << (paquet[position] % 13));
    ASSERT_EQ(jeu, attendu) << essai;
  }
  EXPECT_EQ(rapide.Etat(), simple.Etat());
}

TEST(Dealer, TrickEstimateAndPoints) {
  // AKQxx AKQ xxx xx: 450 + 300 = 7.5, rounded to 8.
  const Tjeux a = MainSud("AKQ32.AKQ.432.32");
  EXPECT_EQ(EstimeLevees(a, Sud), 8);
  EXPECT_EQ(PointsHonneurs(a, Sud), 18);
  EXPECT_EQ(PointsLongueur(a, Sud), 1);
  // AKQxx AKxx xx xx: 450 + 200 = 6.5, rounded to 6.
  const Tjeux b = MainSud("AKQ32.AK32.32.32");
  EXPECT_EQ(EstimeLevees(b, Sud), 6);
}

struct CasForme {
  std::array<int, 5> Longueurs;  // [0] unused, clubs..spades
  uint32_t Vraies;               // bit e set when entry e accepts the hand
};
class FormeTest : public testing::TestWithParam<CasForme> {};
TEST_P(FormeTest, EachEntry) {
  for (int e = 0; e < NbFormesSud; ++e)
    EXPECT_EQ(FormeValide(e, GetParam().Longueurs), ((GetParam().Vraies >> e) & 1) != 0) << "entry " << e;
  EXPECT_TRUE(FormeValide(-1, GetParam().Longueurs));
}
constexpr uint32_t Bit(int e) { return 1u << e; }
INSTANTIATE_TEST_SUITE_P(Formes, FormeTest,
                         testing::Values(
                             // 4-3-3-3 with four spades
                             CasForme{{0, 3, 3, 3, 4}, Bit(0) | Bit(4) | Bit(15)},
                             // 4-4-3-2, spades and hearts 4-4
                             CasForme{{0, 2, 3, 4, 4}, Bit(0) | Bit(1) | Bit(4) | Bit(16)},
                             // 5-3-3-2 with five spades
                             CasForme{{0, 3, 2, 3, 5}, Bit(0) | Bit(1) | Bit(2) | Bit(3) | Bit(4) | Bit(9) | Bit(15)},
                             // 5-3-3-2 with five clubs
                             CasForme{{0, 5, 3, 3, 2}, Bit(0) | Bit(1) | Bit(2) | Bit(4) | Bit(14)},
                             // 6-3-2-2 six spades
                             CasForme{{0, 2, 2, 3, 6}, Bit(0) | Bit(5) | Bit(6) | Bit(15)},
                             // 5-5-2-1 hearts and spades (the balanced entry relies on the
                             // narrowed lengths to refuse the singleton)
                             CasForme{{0, 1, 2, 5, 5}, Bit(0) | Bit(1) | Bit(3) | Bit(7) | Bit(11) | Bit(16)},
                             // 5-5-3-0
                             CasForme{{0, 0, 3, 5, 5}, Bit(0) | Bit(8) | Bit(11) | Bit(16)},
                             // 5-4-2-2: not a 55, and two doubletons are not balanced
                             CasForme{{0, 2, 2, 4, 5}, Bit(0) | Bit(9) | Bit(10) | Bit(15)},
                             // 6-4-3-0 diamonds and clubs
                             CasForme{{0, 4, 6, 3, 0}, Bit(0) | Bit(4) | Bit(8) | Bit(12) | Bit(14)},
                             // 6-5-1-1
                             CasForme{{0, 1, 1, 6, 5}, Bit(0) | Bit(4) | Bit(5) | Bit(9) | Bit(13) | Bit(14)}));

TEST(Dealer, TestOrderFromTheDeclarer) {
  // Only North is constrained: every player tested before North passes every
  // drawn deal, North and those after him only the accepted ones.
  ModeleContraintes modele = ModeleContraintes::Neutre();
  modele.LongMin[Nord][Pique] = 5;
  modele.CalculeDrapeaux();
  for (const auto& [declarant, avant] :
       std::map<int, std::vector<int>>{{Sud, {Sud, Ouest}}, {Est, {Est, Sud, Ouest}}}) {
    const StockDonnes stock = Compose(modele, 300, 1, 99, declarant);
    EXPECT_GT(stock.NbEssais, 300u);
    for (int p = 1; p <= 4; ++p) {
      const bool testeAvant = std::find(avant.begin(), avant.end(), p) != avant.end();
      EXPECT_EQ(stock.NbPassages[p], testeAvant ? stock.NbEssais : 300u) << "declarer " << declarant << " player " << p;
    }
  }
}

TEST(Dealer, NeutralConstraintsAcceptEveryDraw) {
  const StockDonnes stock = Compose(ModeleContraintes::Neutre(), 500, 2, 5);
  EXPECT_EQ(stock.NbEssais, 500u);
}

// Every deal holds 52 distinct cards, 13 a hand, and meets every constraint,
// checked here independently of the dealer's own test.
TEST(Dealer, EveryDealMeetsEveryConstraint) {
  ModeleContraintes m = ModeleContraintes::Neutre();
  m.PHMin[Sud] = 15, m.PHMax[Sud] = 17;
  m.FormesSud[4] = true;  // balanced
  m.LongMin[Ouest][Pique] = 5;
  m.Grille2Min[Nord][Coeur] = 3;
  m.PHLMin[Nord] = 8, m.PHLMax[Nord] = 14;
  m.AsMin[Est] = 1, m.AsMax[Est] = 1;
  m.LeveesMin[Ouest] = 2, m.LeveesMax[Ouest] = 5;
  RestreintLongueursSud(m);
  m.CalculeDrapeaux();
  ASSERT_TRUE(Coherent(m));
  const StockDonnes stock = Compose(m, 400, 2, 2024);
  for (int d = 1; d <= 400; ++d) {
    const Tjeux& jeu = stock.Donnes[d];
    ASSERT_TRUE(DonneComplete(jeu)) << d;
    for (int p = 1; p <= 4; ++p) {
      int ph = 0, longueur = 0, as = 0;
      std::array<int, 5> longueurs{};
      for (int s = 1; s <= 4; ++s) {
        const uint32_t h = jeu(p, s);
        const int ps = 4 * ((h >> 12) & 1) + 3 * ((h >> 11) & 1) + 2 * ((h >> 10) & 1) + ((h >> 9) & 1);
        longueurs[s] = std::popcount(h);
        EXPECT_GE(longueurs[s], m.LongMin[p][s]);
        EXPECT_LE(longueurs[s], m.LongMax[p][s]);
        EXPECT_GE(ps, m.Grille2Min[p][s]);
        EXPECT_LE(ps, m.Grille2Max[p][s]);
        ph += ps;
        longueur += std::max(0, longueurs[s] - 4);
        as += (h >> 12) & 1;
      }
      EXPECT_GE(ph, m.PHMin[p]);
      EXPECT_LE(ph, m.PHMax[p]);
      EXPECT_GE(ph + longueur, m.PHLMin[p]);
      EXPECT_LE(ph + longueur, m.PHLMax[p]);
      EXPECT_GE(as, m.AsMin[p]);
      EXPECT_LE(as, m.AsMax[p]);
      EXPECT_EQ(stock.PointsH[d][p], ph);
      EXPECT_EQ(stock.PointsHL[d][p], ph + longueur);
      if (p == Sud) {
        std::multiset<int> forme(longueurs.begin() + 1, longueurs.end());
        EXPECT_TRUE(forme == std::multiset<int>({3, 3, 3, 4}) || forme == std::multiset<int>({2, 3, 4, 4}) ||
                    forme == std::multiset<int>({2, 3, 3, 5}))
            << d;
      }
      if (p == Ouest) {
        const int t = EstimeLevees(jeu, p);
        EXPECT_GE(t, 2);
        EXPECT_LE(t, 5);
      }
    }
  }
}

// The dealer's test checks the four suits of a hand at once; here each bound
// is checked alone.  Every bound is on what the deal holds or neutral, and in
// one deal of two one bound is moved a step inwards, so that each bound is met
// exactly and crossed, from below and from above: the same verdict, the same
// passes, and for a kept deal the same points.
TEST(Dealer, TestAgreesWithEachBoundCheckedAlone) {
  Alea alea(4242);
  const int nbDonnes = TestsReduits() ? 3000 : 30000;
  for (int n = 0; n < nbDonnes; ++n) {
    Tjeux jeu;
    DistribueDonne(alea, jeu);
    // One deal in two, bound number `franchie` of the 88 moves a step inwards.
    const int franchie = static_cast<int>(alea.Tire(2 * 88));
    int numero = 0;
    auto pres = [&](int v, int neutre) {
      const bool min = numero % 2 == 0;
      const int borne = alea.Tire(2) == 0 ? v : neutre;
      return numero++ == franchie ? borne + (min ? 1 : -1) : borne;
    };
    ModeleContraintes m = ModeleContraintes::Neutre();
    std::array<int, 5> ph{}, phl{}, as{};
    std::array<std::array<int, 5>, 5> longueur{}, points{};
    for (int p = 1; p <= 4; ++p) {
      for (int s = 1; s <= 4; ++s) {
        const uint32_t h = jeu(p, s);
        longueur[p][s] = std::popcount(h);
        points[p][s] = 4 * ((h >> 12) & 1) + 3 * ((h >> 11) & 1) + 2 * ((h >> 10) & 1) + ((h >> 9) & 1);
        m.LongMin[p][s] = pres(longueur[p][s], 0), m.LongMax[p][s] = pres(longueur[p][s], LongNeutreMax);
        m.Grille2Min[p][s] = pres(points[p][s], 0), m.Grille2Max[p][s] = pres(points[p][s], Grille2NeutreMax);
        ph[p] += points[p][s];
        phl[p] += points[p][s] + std::max(0, longueur[p][s] - 4);
        as[p] += (h >> 12) & 1;
      }
      m.PHMin[p] = pres(ph[p], 0), m.PHMax[p] = pres(ph[p], PHNeutreMax);
      m.PHLMin[p] = pres(phl[p], 0), m.PHLMax[p] = pres(phl[p], PHLNeutreMax);
      m.AsMin[p] = pres(as[p], 0), m.AsMax[p] = pres(as[p], AsNeutreMax);
    }
    m.CalculeDrapeaux();
    const int declarant = 1 + static_cast<int>(alea.Tire(4));
    std::array<uint64_t, 5> attendus{};
    bool garde = true;
    for (int tour = 0, p = declarant; tour < 4 && garde; ++tour, p = Suivant[p]) {
      for (int s = 1; s <= 4; ++s)
        garde = garde && longueur[p][s] >= m.LongMin[p][s] && longueur[p][s] <= m.LongMax[p][s] &&
                points[p][s] >= m.Grille2Min[p][s] && points[p][s] <= m.Grille2Max[p][s];
      garde = garde && ph[p] >= m.PHMin[p] && ph[p] <= m.PHMax[p] && phl[p] >= m.PHLMin[p] && phl[p] <= m.PHLMax[p] &&
              as[p] >= m.AsMin[p] && as[p] <= m.AsMax[p];
      if (garde) ++attendus[p];
    }
    std::array<uint16_t, 5> pointsH{}, pointsHL{};
    std::array<uint64_t, 5> passages{};
    ASSERT_EQ(TestDonne(m, declarant).DonneAcceptable(jeu, pointsH, pointsHL, passages), garde) << n;
    ASSERT_EQ(passages, attendus) << n;
    for (int p = 1; garde && p <= 4; ++p) {
      EXPECT_EQ(pointsH[p], ph[p]) << n;
      EXPECT_EQ(pointsHL[p], phl[p]) << n;
    }
  }
}

TEST(Dealer, PatternFrequenciesAndMeanPoints) {
  const int n = 100000;
  const StockDonnes stock = Compose(ModeleContraintes::Neutre(), n, 2, 314159);
  std::map<std::string, int> motifs;
  double points = 0;
  for (int d = 1; d <= n; ++d) {
    std::array<int, 4> l{};
    for (int s = 1; s <= 4; ++s) l[s - 1] = std::popcount(static_cast<unsigned>(stock.Donnes[d](Sud, s)));
    std::sort(l.rbegin(), l.rend());
    ++motifs[std::to_string(l[0]) + std::to_string(l[1]) + std::to_string(l[2]) + std::to_string(l[3])];
    points += stock.PointsH[d][Sud];
  }
  for (const auto& [motif, p] :
       std::map<std::string, double>{{"4432", 0.2155}, {"5332", 0.1552}, {"5431", 0.1293}, {"4333", 0.1054}}) {
    const double erreurType = std::sqrt(p * (1 - p) / n);
    EXPECT_NEAR(motifs[motif] / static_cast<double>(n), p, 4 * erreurType) << motif;
  }
  // Standard deviation of a hand's points is about 4.13.
  EXPECT_NEAR(points / n, 10.0, 4 * 4.13 / std::sqrt(n));
}

// Deal i depends only on the seed and i: whatever the thread count, the same
// deals, attempts and passes, rejected deals included; another seed, another
// sample.
TEST(Dealer, SeedAndThreadsReproduceTheSample) {
  ModeleContraintes m = ModeleContraintes::Neutre();
  m.PHMin[Sud] = 12;
  m.PHMax[Sud] = 14;
  m.PHMin[Nord] = 10;
  m.CalculeDrapeaux();
  const int n = 1000;  // the last block is not full
  ASSERT_NE(n % TailleBloc, 0);
  const auto a = Compose(m, n, 1, 77);
  EXPECT_GT(a.NbEssais, 5u * n);
  for (int threads : {2, 3, 5, 64}) {
    const auto b = Compose(m, n, threads, 77);
    EXPECT_EQ(b.Donnes, a.Donnes) << threads;
    EXPECT_EQ(b.PointsH, a.PointsH) << threads;
    EXPECT_EQ(b.NbEssais, a.NbEssais) << threads;
    EXPECT_EQ(b.NbPassages, a.NbPassages) << threads;
  }
  EXPECT_NE(Compose(m, n, 3, 78).Donnes, a.Donnes);
  // Each block draws its own stream: no deal comes twice in the sample.
  std::set<std::string> vues;
  for (int d = 1; d <= n; ++d) vues.insert(DonneEnPbn(a.Donnes[d], Sud));
  EXPECT_EQ(vues.size(), static_cast<size_t>(n));
}

TEST(Dealer, StopsAtTheCapAndOnCancel) {
  ModeleContraintes m = ModeleContraintes::Neutre();
  m.LongMin[Sud][Pique] = 13;  // one deal in 635 013 559 600
  m.CalculeDrapeaux();
  StockDonnes stock;
  ReglagesComposition reglages;
  reglages.NbDonnes = 10;
  reglages.NbThreads = 2;
  reglages.MaxEssais = 200000;
  auto bilan = PhaseComposition(m, reglages, stock, {});
  EXPECT_EQ(bilan.Fin, FinPhase::LimiteEssais);
  EXPECT_EQ(bilan.DonnesFaites, 0);
  EXPECT_EQ(stock.NbEssais, 200000u);

  std::atomic<bool> annule{true};
  reglages.MaxEssais = MaxEssaisParDefaut;
  StockDonnes autre;
  bilan = PhaseComposition(m, reglages, autre, ControlePhase{&annule, {}, {}});
  EXPECT_EQ(bilan.Fin, FinPhase::Annulee);
}

// The cap counts every random deal drawn, accepted or not, over all threads,
// and dealing stops exactly there; while no deal at all has passed, the
// lower rare-set cap applies.
struct CasPlafond {
  const char* Nom;
  bool Rare;  // thirteen spades for South, else no constraint
  int NbDonnes, NbThreads;
  uint64_t MaxEssais, SeuilSansDonne;
  FinPhase Fin;
  uint64_t Essais;  // drawn deals expected
  int Faites;
};
class PlafondTest : public testing::TestWithParam<CasPlafond> {};
TEST_P(PlafondTest, CountsEveryDrawAndStopsThere) {
  const CasPlafond& cas = GetParam();
  ModeleContraintes m = ModeleContraintes::Neutre();
  if (cas.Rare) m.LongMin[Sud][Pique] = 13;
  m.CalculeDrapeaux();
  ReglagesComposition reglages;
  reglages.NbDonnes = cas.NbDonnes;
  reglages.NbThreads = cas.NbThreads;
  reglages.Graine = 11;
  reglages.MaxEssais = cas.MaxEssais;
  reglages.SeuilSansDonne = cas.SeuilSansDonne;
  std::vector<AvancementComposition> avancements;
  ControlePhase controle;
  controle.ProgressionTirage = [&](const AvancementComposition& a) { avancements.push_back(a); };
  StockDonnes stock;
  const BilanComposition bilan = PhaseComposition(m, reglages, stock, controle);
  EXPECT_EQ(bilan.Fin, cas.Fin);
  EXPECT_EQ(stock.NbEssais, cas.Essais);
  EXPECT_EQ(bilan.DonnesFaites, cas.Faites);
  // The last progress report gives the final counts.
  ASSERT_FALSE(avancements.empty());
  EXPECT_EQ(avancements.back().Tirees, stock.NbEssais);
  EXPECT_EQ(avancements.back().Faites, bilan.DonnesFaites);
  EXPECT_EQ(avancements.back().Total, cas.NbDonnes);
}
INSTANTIATE_TEST_SUITE_P(
    Cas, PlafondTest,
    testing::Values(
        CasPlafond{"one attempt", false, 1000, 1, 1, SeuilSansDonneParDefaut, FinPhase::LimiteEssais, 1, 1},
        CasPlafond{"one attempt four threads", false, 1000, 4, 1, SeuilSansDonneParDefaut, FinPhase::LimiteEssais, 1,
                   1},
        CasPlafond{"cap one short", false, 1000, 3, 999, SeuilSansDonneParDefaut, FinPhase::LimiteEssais, 999, 999},
        CasPlafond{"cap met by the last deal", false, 1000, 3, 1000, SeuilSansDonneParDefaut, FinPhase::Terminee, 1000,
                   1000},
        CasPlafond{"rare set, cap 1", true, 10, 2, 1, SeuilSansDonneParDefaut, FinPhase::LimiteEssais, 1, 0},
        CasPlafond{"rare set, cap 100000", true, 10, 3, 100000, SeuilSansDonneParDefaut, FinPhase::LimiteEssais, 100000,
                   0},
        CasPlafond{"more threads than deals", false, 3, 8, 2, SeuilSansDonneParDefaut, FinPhase::LimiteEssais, 2, 2},
        CasPlafond{"rare set, eight threads", true, 10, 8, 10000, SeuilSansDonneParDefaut, FinPhase::LimiteEssais,
                   10000, 0},
        CasPlafond{"rare set, not one deal", true, 10, 2, MaxEssaisParDefaut, 50000, FinPhase::LimiteEssais, 50000, 0},
        CasPlafond{"a deal lifts the rare-set cap", false, 20000, 2, MaxEssaisParDefaut, 1, FinPhase::Terminee, 20000,
                   20000}),
    [](const auto& info) {
      std::string nom = info.param.Nom;
      for (auto& c : nom)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      return nom;
    });

TEST(Dealer, ProgressText) {
  EXPECT_EQ(TexteAvancement({12, 200, 1234567, 0.5}, Langue::Anglais),
            "1 234 567 random deals drawn, 12 accepted, 2 469 134 a second");
  EXPECT_EQ(TexteAvancement({0, 200, 0, 0}, Langue::Francais),
            "0 donnes aléatoires tirées, 0 acceptées, 0 par seconde");
}

// The dealer's stop at its cap, the same sentence in the report and the
// window: counts of three digits and more grouped, with no space before.
TEST(Dealer, CapText) {
  EXPECT_EQ(TexteLimiteEssais(100000000, 0, 10, Langue::Anglais),
            "No deal met the constraints after 100 000 000 random deals.");
  EXPECT_EQ(TexteLimiteEssais(2000000000, 12, 100, Langue::Francais),
            "Arrêt après 2 000 000 000 donnes aléatoires : 12 donnes sur 100 respectent les contraintes.");
}

TEST(Tranches, EqualShares) {
  auto t = TranchesEgales(200, 2);
  EXPECT_EQ(t[0].Premiere, 1);
  EXPECT_EQ(t[0].Derniere, 100);
  EXPECT_EQ(t[1].Premiere, 101);
  EXPECT_EQ(t[1].Derniere, 200);
  t = TranchesEgales(1, 4);  // thread 1 gets the deal, the others nothing
  EXPECT_EQ(t[0].Taille(), 1);
  for (int k = 1; k < 4; ++k) EXPECT_EQ(t[k].Taille(), 0);
  t = TranchesEgales(3, 4);  // thread 1 deal 1, the last thread 2..3
  EXPECT_EQ(t[0].Taille(), 1);
  EXPECT_EQ(t[1].Taille() + t[2].Taille(), 0);
  EXPECT_EQ(t[3].Premiere, 2);
  EXPECT_EQ(t[3].Derniere, 3);
  for (const auto& vide : TranchesEgales(0, 3)) EXPECT_EQ(vide.Taille(), 0);
  for (const auto& vide : TranchesParCout({0}, 3)) EXPECT_EQ(vide.Taille(), 0);
  t = TranchesEgales(10, 3);
  EXPECT_EQ(t[0].Taille() + t[1].Taille() + t[2].Taille(), 10);
}

TEST(Tranches, ByCost) {
  std::vector<int64_t> cumul(201);
  for (int d = 1; d <= 200; ++d) cumul[d] = cumul[d - 1] + 50;
  auto t = TranchesParCout(cumul, 2);
  EXPECT_EQ(t[0].Derniere, 100);
  EXPECT_EQ(t[1].Premiere, 101);
  EXPECT_EQ(t[1].Derniere, 200);
  // One deal, four threads: deal 1 to thread 1, nothing lost or doubled.
  t = TranchesParCout({0, 60}, 4);
  EXPECT_EQ(t[0].Premiere, 1);
  EXPECT_EQ(t[0].Derniere, 1);
  for (int k = 1; k < 4; ++k) EXPECT_EQ(t[k].Taille(), 0);
  // One heavy deal takes the thresholds of several threads.
  t = TranchesParCout({0, 10, 1000, 1010, 1020}, 3);
  int total = 0, attendu = 1;
  for (const auto& tranche : t) {
    if (tranche.Taille() > 0) {
      EXPECT_EQ(tranche.Premiere, attendu);
    }
    attendu += tranche.Taille();
    total += tranche.Taille();
  }
  EXPECT_EQ(total, 4);
}

TEST(Processeurs, ThreadsFromTheProcessorCount) {
  for (const auto& [processeurs, threads] :
       std::map<int, int>{{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 2}, {16, 14}, {258, 256}, {100000, 256}})
    EXPECT_EQ(NbThreadsPour(processeurs), threads) << processeurs;
  setenv("NUMBER_OF_PROCESSORS", "16", 1);
  EXPECT_EQ(NbThreadsParDefaut(), 14);
  setenv("NUMBER_OF_PROCESSORS", "100000", 1);
  EXPECT_EQ(NbThreadsParDefaut(), MaxThreads);
  setenv("NUMBER_OF_PROCESSORS", "huit", 1);
  EXPECT_GE(NbThreadsParDefaut(), 1);
  unsetenv("NUMBER_OF_PROCESSORS");
}
