// The consistency test, the shape narrowing and constraints written as text.
#include <gtest/gtest.h>

#include <bit>
#include <functional>
#include <map>
#include <string_view>

#include "constraints/LectureContraintes.h"
#include "dealing/Alea.h"
#include "dealing/ComposeMains.h"
#include "model/Contraintes.h"
#include "model/Tables.h"
#include "tests/commun/OutilsTests.h"

using namespace tirvalde;

// Feeds sets of bounds to Coherent and compares its verdict with what a real deal can do. The
// first suite, built from the rows below, sets bounds straight on a neutral model. The bound suite
// and the random deals go further: they finish the model with RestreintLongueursSud then
// CalculeDrapeaux, and first have the dealer's own test accept a deal for the same set, so a
// refusal by Coherent would be wrong for certain. The last tests look at South's narrowed lengths,
// at the flags and at the text settings, where a returned value means an error.
struct CasCoherent {
  const char* Nom;
  std::function<void(ModeleContraintes&)> Regle;
  bool Attendu;
};
class CoherentTest : public testing::TestWithParam<CasCoherent> {};
// Neither the narrowing nor the flags are run here, so these rows should stick to plain bounds. A
// row that ticks a shape belongs in BorneTest, where Modele does both.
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
                      // 4 x 10 = 40 is exactly the points of the pack, so equality must pass; the
                      // next row, at 9 + 10 + 10 + 10 = 39, leaves one point without a hand.
                      for (int p = 1; p <= 4; ++p) m.PHMax[p] = 10;
                    },
                    true},
        CasCoherent{"max points 9,10,10,10",
                    [](ModeleContraintes& m) { m.PHMax[1] = 9, m.PHMax[2] = m.PHMax[3] = m.PHMax[4] = 10; }, false},
        CasCoherent{"16 spades",
                    [](ModeleContraintes& m) {
                      // Each hand asks for only 4 cards, which it could hold; the refusal comes
                      // from adding the hands in one suit, 4 x 4 = 16 spades out of 13.
                      for (int p = 1; p <= 4; ++p) m.LongMin[p][Pique] = 4;
                    },
                    false},
        CasCoherent{"hand of 14 cards",
                    [](ModeleContraintes& m) {
                      // Here the sum runs over the suits of one hand: 4 x 4 = 16 cards wanted in a
                      // hand of 13, while each suit taken alone asks for only 4.
                      for (int s = 1; s <= 4; ++s) m.LongMin[Sud][s] = 4;
                    },
                    false},
        CasCoherent{"hand of 12 at most",
                    [](ModeleContraintes& m) {
                      // The opposite sum: 4 x 3 = 12 leaves the hand one card short of 13.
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
                      // One more than the 4 x 3 = 12 points that the suit maxima leave to this
                      // hand.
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
      // GoogleTest takes only letters, digits and underscores in these names, and they must differ
      // within a suite. Two rows whose names differ only in punctuation would collide once it has
      // been replaced.
      std::string nom = info.param.Nom;
      // The cast in the test below matters where char is signed: isalnum is undefined for a
      // negative value other than EOF.
      for (auto& c : nom)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      return nom;
    });

namespace {

using Regle = std::function<void(ModeleContraintes&)>;

// A deal from the hands given ("spades.hearts.diamonds.clubs", ranks
// AKQJT98765432); the cards left go to the other players in order.
Tjeux DonneAvec(const std::map<int, std::string_view>& mains) {
  // The position in this string is the bit of the card in a holding: the 2 is bit 0, the ace bit
  // 12. The text may hold only these ranks and dots, since another character has no position to
  // shift by.
  constexpr std::string_view Rangs = "23456789TJQKA";
  Tjeux jeu;
  // One bit per card of the pack, numbered (suit - 1) * 13 + rank, to know later which cards are
  // left to give out.
  uint64_t prises = 0;
  for (const auto& [p, main] : mains) {
    int s = Pique;
    for (char c : main) {
      if (c == '.') {
        // Suits go from spades, 4, down to clubs, 1. A void is just two dots in a row or a dot at
        // the end: in "..AKQJT98.A65432" the first two steps pass spades and hearts without a
        // card.
        --s;
        continue;
      }
      const int rang = static_cast<int>(Rangs.find(c));
      jeu(p, s) |= static_cast<uint16_t>(1u << rang);
      // The ace of spades gives (4 - 1) * 13 + 12 = 51, which is why the shifted 1 has to be 64
      // bits wide.
      prises |= uint64_t{1} << ((s - 1) * 13 + rang);
    }
  }
  // The player being filled only moves forward, and starts outside the card loop so that a full
  // hand is not looked at again.
  int p = 1;
  for (int carte = 0; carte < 52; ++carte) {
    // When all four hands are given, every card stops here and the search for a player below never
    // runs.
    if ((prises >> carte) & 1) continue;
    // Given hands are skipped whatever their size, so each must hold exactly 13 cards and share
    // none with another. Otherwise the cards left outnumber the free places and p runs past the
    // fourth player.
    while (mains.count(p) ||
           NbCartes(jeu(p, 1)) + NbCartes(jeu(p, 2)) + NbCartes(jeu(p, 3)) + NbCartes(jeu(p, 4)) == 13)
      ++p;
    // Undoes the numbering used above: card 51 gives suit 51 / 13 + 1 = 4 and rank 51 % 13 = 12.
    jeu(p, carte / 13 + 1) |= static_cast<uint16_t>(1u << (carte % 13));
  }
  return jeu;
}

// Order matters: the rule may tick a shape, the narrowing then replaces South's lengths, and the
// flags are worked out last, on the final bounds.
ModeleContraintes Modele(const Regle& regle) {
  ModeleContraintes m = ModeleContraintes::Neutre();
  regle(m);
  RestreintLongueursSud(m);
  m.CalculeDrapeaux();
  return m;
}

// True when the dealer's own test takes the deal, whoever declares.
bool DealerAccepte(const ModeleContraintes& m, const Tjeux& jeu) {
  // The dealer's test writes points and passes here; only its verdict is used. Players are
  // numbered from 1, so entry 0 is idle.
  std::array<uint16_t, 5> points{}, pointsLongueur{};
  std::array<uint64_t, 5> passages{};
  // The declarer only fixes which player is tested first. A kept deal must pass all four hands, so
  // starting from South does not change the verdict.
  return TestDonne(m, Sud).DonneAcceptable(jeu, points, pointsLongueur, passages);
}

}  // namespace

// Each row: a set no deal can meet, refused at once, and the same kind of set
// sitting exactly on the bound, with a deal that meets it (checked by the
// dealer's test), which must pass.
struct CasBorne {
  const char* Nom;
  // Each rule starts from its own neutral model. Accepte does not build on Refuse and has to
  // repeat the bounds they share.
  Regle Refuse, Accepte;
  // Only the hands that matter are listed, 13 cards each; DonneAvec deals the rest. They must meet
  // Accepte, not Refuse.
  std::map<int, std::string_view> Mains;
};
class BorneTest : public testing::TestWithParam<CasBorne> {};
TEST_P(BorneTest, RefusedBeyondAndKeptOnTheBound) {
  const CasBorne& cas = GetParam();
  EXPECT_FALSE(Coherent(Modele(cas.Refuse)));
  const ModeleContraintes accepte = Modele(cas.Accepte);
  const Tjeux jeu = DonneAvec(cas.Mains);
  // These two assertions check the row itself. A mistyped hand or a deal outside the bounds stops
  // the test here, before Coherent is blamed for a set that nothing has shown to be possible.
  ASSERT_TRUE(DonneComplete(jeu));
  ASSERT_TRUE(DealerAccepte(accepte, jeu));
  EXPECT_TRUE(Coherent(accepte));
}
INSTANTIATE_TEST_SUITE_P(
    Cas, BorneTest,
    testing::Values(
        CasBorne{"aces S 3 and N 3",
                 [](ModeleContraintes& m) { m.AsMin[Sud] = 3, m.AsMin[Nord] = 3; },
                 [](ModeleContraintes& m) { m.AsMin[Sud] = 3, m.AsMin[Nord] = 1; },
                 {{Sud, "A432.A432.A43.32"}, {Nord, "5.5.5.AKQJT98765"}}},
        CasBorne{"aces S 4 and N 1",
                 [](ModeleContraintes& m) { m.AsMin[Sud] = 4, m.AsMin[Nord] = 1; },
                 [](ModeleContraintes& m) { m.AsMin[Sud] = 4, m.AsMax[Nord] = 0; },
                 {{Sud, "A.A.A.AKQJT98765"}}},
        CasBorne{"aces every hand",
                 [](ModeleContraintes& m) {
                   // 4 x 2 = 8 aces wanted out of four.
                   for (int p = 1; p <= 4; ++p) m.AsMin[p] = 2;
                 },
                 [](ModeleContraintes& m) {
                   // Minimum and maximum are both pinned to 1, so the four aces are used up
                   // exactly, one in each hand.
                   for (int p = 1; p <= 4; ++p) m.AsMin[p] = m.AsMax[p] = 1;
                 },
                 {{Sud, "AKQJT98765432..."},
                  {Ouest, ".AKQJT98765432.."},
                  {Nord, "..AKQJT98765432."},
                  {Est, "...AKQJT98765432"}}},
        CasBorne{"aces against voids",
                 [](ModeleContraintes& m) { m.LongMax[Sud][Pique] = m.LongMax[Sud][Coeur] = 0, m.AsMin[Sud] = 3; },
                 [](ModeleContraintes& m) { m.LongMax[Sud][Pique] = m.LongMax[Sud][Coeur] = 0, m.AsMin[Sud] = 2; },
                 {{Sud, "..AKQJT98.A65432"}}},
        CasBorne{"aces against suit points",
                 [](ModeleContraintes& m) {
                   // An ace counts 4 points, so a maximum of 3 rules it out of the suit. Only the
                   // ace of clubs is left to South.
                   for (int s : {Pique, Coeur, Carreau}) m.Grille2Max[Sud][s] = 3;
                   m.AsMin[Sud] = 2;
                 },
                 [](ModeleContraintes& m) {
                   for (int s : {Pique, Coeur, Carreau}) m.Grille2Max[Sud][s] = 3;
                   m.AsMin[Sud] = 1;
                 },
                 {{Sud, "432.432.432.A543"}}},
        CasBorne{"aces against points",
                 [](ModeleContraintes& m) { m.AsMin[Sud] = 3, m.PHMax[Sud] = 11; },
                 [](ModeleContraintes& m) { m.AsMin[Sud] = 3, m.PHMax[Sud] = 12; },
                 {{Sud, "A432.A432.A43.32"}}},
        CasBorne{"points left by another hand's aces",
                 [](ModeleContraintes& m) { m.AsMin[Nord] = 4, m.PHMin[Sud] = 25; },
                 [](ModeleContraintes& m) { m.AsMin[Nord] = 4, m.PHMin[Sud] = 24; },
                 {{Sud, "KQJ2.KQJ.KQJ.KQJ"}, {Nord, "A543.A543.A54.A5"}}},
        CasBorne{"the ace of a suit wanted by two hands",
                 [](ModeleContraintes& m) {
                   // Both hands can find their ace in spades only. Neither hand is impossible
                   // alone and two aces out of four is a fair total: the clash shows only when
                   // aces are matched to hands.
                   for (int p : {Sud, Nord}) {
                     for (int s : {Coeur, Carreau, Trefle}) m.Grille2Max[p][s] = 3;
                     m.AsMin[p] = 1;
                   }
                 },
                 [](ModeleContraintes& m) {
                   // Now South can hold only the ace of spades and North only the ace of hearts,
                   // so the two wishes no longer meet.
                   for (int s : {Coeur, Carreau, Trefle}) m.Grille2Max[Sud][s] = 3;
                   for (int s : {Pique, Carreau, Trefle}) m.Grille2Max[Nord][s] = 3;
                   m.AsMin[Sud] = m.AsMin[Nord] = 1;
                 },
                 {{Sud, "A5432.5432.5432."}, {Nord, "76.A876.876.8765"}}},
        // (the points with length of a hand are at least its points: the
        // neutral maximum of 36 would refuse a 37-point hand)
        CasBorne{"high-card points of one hand",
                 [](ModeleContraintes& m) { m.PHMin[Sud] = 38, m.PHMax[Sud] = m.PHLMax[Sud] = 40; },
                 [](ModeleContraintes& m) { m.PHMin[Sud] = 37, m.PHMax[Sud] = m.PHLMax[Sud] = 40; },
                 {{Sud, "AKQJ.AKQ.AKQ.AKQ"}}},
        CasBorne{"neutral points with length against points",
                 [](ModeleContraintes& m) { m.PHMin[Sud] = 37, m.PHMax[Sud] = 40; },
                 [](ModeleContraintes& m) { m.PHMin[Sud] = 36, m.PHMax[Sud] = 40; },
                 {{Sud, "AKQJ.AKQ.AKQ.AKJ"}}},
        CasBorne{"points with length of one hand",
                 [](ModeleContraintes& m) { m.PHLMin[Sud] = 38, m.PHLMax[Sud] = m.PHMax[Sud] = 40; },
                 [](ModeleContraintes& m) { m.PHLMin[Sud] = 37, m.PHLMax[Sud] = m.PHMax[Sud] = 40; },
                 {{Sud, "AKQJ.AKQ.AKQ.AKQ"}}},
        CasBorne{"points against two voids",
                 [](ModeleContraintes& m) { m.LongMax[Sud][Pique] = m.LongMax[Sud][Coeur] = 0, m.PHMin[Sud] = 21; },
                 [](ModeleContraintes& m) { m.LongMax[Sud][Pique] = m.LongMax[Sud][Coeur] = 0, m.PHMin[Sud] = 20; },
                 {{Sud, "..AKQJ5432.AKQJ5"}}},
        CasBorne{"void with suit points",
                 [](ModeleContraintes& m) { m.LongMax[Sud][Pique] = 0, m.Grille2Min[Sud][Pique] = 1; },
                 [](ModeleContraintes& m) { m.LongMax[Sud][Pique] = 0, m.Grille2Max[Sud][Pique] = 0; },
                 {{Sud, ".AKQJ65432.5432."}}},
        CasBorne{"singleton with 5 points",
                 [](ModeleContraintes& m) { m.LongMax[Sud][Pique] = 1, m.Grille2Min[Sud][Pique] = 5; },
                 [](ModeleContraintes& m) { m.LongMax[Sud][Pique] = 1, m.Grille2Min[Sud][Pique] = 4; },
                 {{Sud, "A.5432.5432.5432"}}},
        CasBorne{"doubleton with 8 points",
                 [](ModeleContraintes& m) { m.LongMax[Sud][Pique] = 2, m.Grille2Min[Sud][Pique] = 8; },
                 [](ModeleContraintes& m) { m.LongMax[Sud][Pique] = 2, m.Grille2Min[Sud][Pique] = 7; },
                 {{Sud, "AK.5432.5432.432"}}},
        CasBorne{"three cards with 10 points",
                 [](ModeleContraintes& m) { m.LongMax[Sud][Pique] = 3, m.Grille2Min[Sud][Pique] = 10; },
                 [](ModeleContraintes& m) { m.LongMax[Sud][Pique] = 3, m.Grille2Min[Sud][Pique] = 9; },
                 {{Sud, "AKQ.5432.5432.32"}}},
        CasBorne{"points with length below points",
                 [](ModeleContraintes& m) { m.PHMin[Sud] = 20, m.PHLMax[Sud] = 19; },
                 [](ModeleContraintes& m) { m.PHMin[Sud] = 20, m.PHLMax[Sud] = 20; },
                 {{Sud, "AKQJ.AKQ.J32.432"}}},
        CasBorne{"length points without honours",
                 [](ModeleContraintes& m) { m.PHMax[Sud] = 0, m.PHLMin[Sud] = 6; },
                 [](ModeleContraintes& m) { m.PHMax[Sud] = 0, m.PHLMin[Sud] = 5; },
                 {{Sud, "T98765432.T987.."}}},
        CasBorne{"playing tricks without points",
                 [](ModeleContraintes& m) { m.PHMax[Sud] = 0, m.LeveesMin[Sud] = 13; },
                 [](ModeleContraintes& m) { m.PHMax[Sud] = 0, m.LeveesMin[Sud] = 6; },
                 {{Sud, "T987654.T98765.."}}},
        CasBorne{"playing tricks of a weak hand",
                 [](ModeleContraintes& m) { m.PHMax[Sud] = 0, m.LeveesMin[Sud] = 7; },
                 [](ModeleContraintes& m) { m.PHMax[Sud] = 0, m.LeveesMin[Sud] = 6, m.LeveesMax[Sud] = 6; },
                 {{Sud, "T987654.T98765.."}}},
        CasBorne{"more hearts than spades without hearts",
                 [](ModeleContraintes& m) { m.FormesSud[14] = true, m.LongMax[Sud][Coeur] = 0; },
                 [](ModeleContraintes& m) { m.FormesSud[14] = true, m.LongMax[Sud][Coeur] = 1; },
                 {{Sud, ".5.AKQJT98.76543"}}},
        CasBorne{"the 4-3-3-3 shape against a long suit",
                 [](ModeleContraintes& m) { m.FormesSud[0] = true, m.LongMin[Ouest][Pique] = 11; },
                 [](ModeleContraintes& m) { m.FormesSud[0] = true, m.LongMin[Ouest][Pique] = 10; },
                 {{Sud, "543.5432.543.543"}, {Ouest, "AKQJT98762.A.A.A"}}},
        CasBorne{"an honour wanted beside thirteen cards",
                 [](ModeleContraintes& m) { m.LongMin[Sud][Pique] = 13, m.Grille2Min[Nord][Pique] = 1; },
                 [](ModeleContraintes& m) { m.LongMin[Sud][Pique] = 12, m.Grille2Min[Nord][Pique] = 1; },
                 {{Sud, "AKQT98765432.2.."}, {Nord, "J..AKQJT98765.AK"}}},
        CasBorne{
            "an ace wanted in a suit the others fill",
            [](ModeleContraintes& m) { m.LongMin[Ouest][Coeur] = 7, m.LongMin[Est][Coeur] = 6, m.AsMin[Nord] = 4; },
            [](ModeleContraintes& m) { m.LongMin[Ouest][Coeur] = 7, m.LongMin[Est][Coeur] = 5, m.AsMin[Nord] = 4; },
            {{Ouest, ".KQJT987.KQJ.KQJ"}, {Est, "KQJT9876.65432.."}, {Nord, "A5432.A.A5432.A5"}}},
        CasBorne{"two hands with one jack each in a suit",
                 [](ModeleContraintes& m) {
                   // Exactly 1 point in a suit means the jack and no other honour, and there is
                   // one jack of spades. The totals alone look possible: 1 + 1 points out of 10.
                   m.Grille2Min[Sud][Pique] = m.Grille2Max[Sud][Pique] = 1;
                   m.Grille2Min[Nord][Pique] = m.Grille2Max[Nord][Pique] = 1;
                 },
                 [](ModeleContraintes& m) {
                   m.Grille2Min[Sud][Pique] = m.Grille2Max[Sud][Pique] = 1;
                   // With exactly 2 points North needs the queen of spades alone, which leaves the
                   // jack to South.
                   m.Grille2Min[Nord][Pique] = m.Grille2Max[Nord][Pique] = 2;
                 },
                 {{Sud, "J5432.5432.5432."}, {Nord, "Q7.AKQJ.AKQJ.AKQ"}}}),
    [](const auto& info) {
      std::string nom = info.param.Nom;
      for (auto& c : nom)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      return nom;
    });

// Whatever a random deal holds, the set of bounds it meets must pass: every
// bound of some hands set to exactly what the deal gives them (the others left
// free or widened), with a shape South's hand fits when one does.
TEST(CoherentDeals, EveryBoundMetByADealPasses) {
  // The seed is fixed, so the deal number printed on a failure leads back to the same deal. A
  // reduced run covers the first 300 deals of the full one.
  Alea alea(20261217);
  const int nbDonnes = TestsReduits() ? 300 : 3000;
  for (int n = 0; n < nbDonnes; ++n) {
    Tjeux jeu;
    DistribueDonne(alea, jeu);
    ModeleContraintes m = ModeleContraintes::Neutre();
    // One draw decides for the four hands, six bits each: 24 of the 30 bits are used.
    const uint32_t choix = alea.Tire(1 << 30);
    for (int p = 1; p <= 4; ++p) {
      // The bits of the later hands stay above the sixth; they do no harm because only the low six
      // are tested.
      const uint32_t c = choix >> (6 * (p - 1));
      if ((c & 1) == 0) continue;  // a free hand
      // A margin of 0 or 1. It loosens one side only: the minimum of a length and the maximum of a
      // suit's points.
      const int marge = (c >> 1) & 1;
      int as = 0;
      for (int s = 1; s <= 4; ++s) {
        const int l = NbCartes(jeu(p, s)), pc = PointsCouleur(jeu(p, s));
        // Five cards with a margin of 1 give 4-5, with none 5-5. The floor at 0 keeps a void from
        // asking for -1 cards.
        if (c & 4) m.LongMin[p][s] = std::max(0, l - marge), m.LongMax[p][s] = l;
        // A suit holds 10 points in all, so AKQJ with a margin stays at 10 and does not become 11.
        if (c & 8) m.Grille2Min[p][s] = pc, m.Grille2Max[p][s] = std::min(10, pc + marge);
        as += (jeu(p, s) >> 12) & 1;
      }
      const int ph = PointsHonneurs(jeu, p), phl = ph + PointsLongueur(jeu, p), t = EstimeLevees(jeu, p);
      // Points and aces are pinned for every hand that is not free; points with length and tricks
      // only when their own bit is set.
      m.PHMin[p] = m.PHMax[p] = ph;
      if (c & 16) m.PHLMin[p] = m.PHLMax[p] = phl;
      m.AsMin[p] = m.AsMax[p] = as;
      if (c & 32) m.LeveesMin[p] = m.LeveesMax[p] = t;
    }
    // The shape is tried on a copy because most of what it changes could not be undone: the
    // narrowing overwrites South's lengths, including those just taken from the deal.
    ModeleContraintes avecForme = m;
    avecForme.FormesSud[alea.Tire(NbFormesSud)] = true;
    RestreintLongueursSud(avecForme);
    avecForme.CalculeDrapeaux();
    // The shape is drawn without looking at the deal, so it may not fit South's hand. It is kept
    // only if the dealer still takes the deal.
    if (DealerAccepte(avecForme, jeu)) m = avecForme;
    // Needed when the shape was dropped: m has not had its flags worked out yet.
    m.CalculeDrapeaux();
    // Checks the premise first: if the dealer refused the deal, a refusal by Coherent would prove
    // nothing.
    ASSERT_TRUE(DealerAccepte(m, jeu)) << n;
    // The choice bits are enough to see which bounds were set. std::hex stays in force, so the
    // shape number is printed in hexadecimal too: 14 shows as e.
    ASSERT_TRUE(Coherent(m)) << n << " " << std::hex << choix << " shape " << FormeCochee(m);
  }
}

TEST(Formes, NarrowingReplacesSouthLengths) {
  ModeleContraintes m = ModeleContraintes::Neutre();
  // At most three spades contradicts the shape ticked next. The 5-5 expected afterwards shows that
  // the old bounds are replaced, not intersected.
  m.LongMin[Sud][Pique] = 0, m.LongMax[Sud][Pique] = 3;
  m.FormesSud[3] = true;  // 5332 with five spades
  RestreintLongueursSud(m);
  EXPECT_EQ(m.LongMin[Sud][Pique], 5);
  EXPECT_EQ(m.LongMax[Sud][Pique], 5);
  EXPECT_EQ(m.LongMin[Sud][Trefle], 2);

  ModeleContraintes singleton = ModeleContraintes::Neutre();
  // 7 differs from the neutral 13, so a maximum reset by mistake would be seen.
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
  // Each of three players gets a single bound of a different kind, and South none, so a kind that
  // failed to raise the flag would show by itself.
  m.AsMin[Ouest] = 1;  // aces count
  m.LeveesMax[Est] = 9;
  m.Grille2Max[Nord][Trefle] = 4;
  m.CalculeDrapeaux();
  EXPECT_FALSE(m.JoueurContraint[Sud]);
  EXPECT_TRUE(m.JoueurContraint[Ouest]);
  EXPECT_TRUE(m.JoueurContraint[Nord]);
  EXPECT_TRUE(m.JoueurContraint[Est]);
  EXPECT_TRUE(m.LeveesActif[Est]);
  EXPECT_FALSE(m.LeveesActif[Sud]);
  // A shape that narrows no length still constrains South.
  m.FormesSud[16] = true;
  // The flags are set by this call, not by ticking the shape, so it has to be run again after the
  // change.
  m.CalculeDrapeaux();
  EXPECT_TRUE(m.JoueurContraint[Sud]);
}

TEST(Lecture, SettingsAndErrors) {
  ModeleContraintes m = ModeleContraintes::Neutre();
  // The result is an optional error, so false means the setting was taken.
  EXPECT_FALSE(AppliqueReglage(m, "length", "S.H=5-13"));
  EXPECT_EQ(m.LongMin[Sud][Coeur], 5);
  // Player and suit letters are read in lower case as well.
  EXPECT_FALSE(AppliqueReglage(m, "suit-points", "n.s=4-10"));
  EXPECT_EQ(m.Grille2Min[Nord][Pique], 4);
  // A single value sets both ends. O stands for West here, and T for clubs further down, beside
  // the English H for hearts.
  EXPECT_FALSE(AppliqueReglage(m, "hcp", "O=12"));
  EXPECT_EQ(m.PHMin[Ouest], 12);
  EXPECT_EQ(m.PHMax[Ouest], 12);
  EXPECT_FALSE(AppliqueReglage(m, "length", "E.T=2-3"));
  EXPECT_EQ(m.LongMax[Est][Trefle], 3);
  EXPECT_FALSE(AppliqueReglage(m, "shape", "balanced hand [4432 + 4333 + 5332]"));
  EXPECT_EQ(FormeCochee(m), 4);
  // A second shape takes the place of the first: the ticked one must now be 11, no longer 4.
  EXPECT_FALSE(AppliqueReglage(m, "shape", "11"));
  EXPECT_EQ(FormeCochee(m), 11);

  // The third text is the part the message must quote, which is the piece at fault and not the
  // whole setting: "S=1-3" for a length is blamed on "S", which names no suit, and "colour" on the
  // kind itself.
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
    // An assertion, not an expectation, because the next line reads through the optional, which
    // must not be empty.
    ASSERT_TRUE(erreur) << genre << " " << valeur;
    EXPECT_NE(erreur->find(cite), std::string::npos) << *erreur;
  }

  ModeleContraintes f = ModeleContraintes::Neutre();
  // Covers a whole-line comment, an empty line and a comment after a setting; none of them may
  // count as an error.
  EXPECT_FALSE(AppliqueFichier(f, "# 1NT opening\nhcp S=15-17\n\nshape 4   # balanced\n"));
  EXPECT_EQ(f.PHMin[Sud], 15);
  EXPECT_EQ(FormeCochee(f), 4);
  // The first line is valid, so the error has to name the second: lines are counted from 1.
  const auto erreur = AppliqueFichier(f, "hcp S=15-17\nhcp Q=1\n");
  ASSERT_TRUE(erreur);
  EXPECT_NE(erreur->find("line 2"), std::string::npos);
}
