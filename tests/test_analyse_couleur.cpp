// Single-suit analysis: counts checked by hand on classic holdings, and on
// random holdings against a plain search of the suit, including every layout
// of the small cards the count claims not to depend on.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "solver/SolveurDM.h"

namespace tirvalde {
namespace {

using Mains = std::array<uint32_t, 5>;

// "AK" -> mask of ranks (2 = index 0 .. A = index 12).
uint32_t H(const std::string& cartes) {
  static const std::string rangs = "23456789TJQKA";
  uint32_t m = 0;
  for (char c : cartes) m |= 1u << rangs.find(c);
  return m;
}

struct CasMain {
  const char* nom;
  Mains mains;  // South, West, North, East
  int joueur, plafond, carteFixee;
  int levees;
  int fin;  // -1: not checked
};

class CompteCouleurCas : public ::testing::TestWithParam<CasMain> {};

TEST_P(CompteCouleurCas, Levees) {
  const CasMain& c = GetParam();
  auto solveur = std::make_unique<TListeSDM>();
  const auto r = solveur->CompteCouleur(c.mains, c.joueur, c.plafond, c.carteFixee);
  EXPECT_EQ(r.Levees, c.levees);
  if (c.fin >= 0) {
    EXPECT_EQ(r.Fin, c.fin);
  }
  if (r.Levees == 0) {
    EXPECT_EQ(r.Rang, 13);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Mains, CompteCouleurCas,
    ::testing::Values(
        // AK doubleton opposite three small, the queen with the defence: the
        // run stops when the doubleton is gone.
        CasMain{"AKDoubleton", {0, H("AK"), H("QJ9"), H("432"), H("T8765")}, Sud, 7, -1, 2, 1},
        CasMain{"AKDoubletonDepuisLeNord", {0, H("AK"), H("QJ9"), H("432"), H("T8765")}, Nord, 7, -1, 2, 2},
        // Five cards to the ace, nobody else in the suit.
        CasMain{"SeulDansLaCouleur", {0, H("A5432"), 0, 0, 0}, Sud, 7, -1, 5, 1},
        CasMain{"SeulPlafond3", {0, H("A5432"), 0, 0, 0}, Sud, 3, -1, 3, 1},
        // The bare ace against KQJ: one trick.
        CasMain{"AsSec", {0, H("A"), H("KQJ"), 0, H("T9")}, Sud, 7, -1, 1, 1},
        CasMain{"PlafondZero", {0, H("AKQ"), H("2"), 0, H("3")}, Sud, 0, -1, 0, 0},
        // The defence holds the top card: nothing.
        CasMain{"TeteAdverse", {0, H("KQJ"), H("A"), 0, 0}, Sud, 7, -1, 0, 0},
        CasMain{"SansCarte", {0, 0, H("2"), H("AKQ"), H("3")}, Sud, 7, -1, 0, 0},
        // A low card to partner's winners, then partner goes on.
        CasMain{"VersLePartenaire", {0, H("2"), H("543"), H("AKQ"), H("876")}, Sud, 7, -1, 3, 2},
        // AQ over the king: the finesse is not a sure trick, the ace is.
        CasMain{"FourchetteSansImpasse", {0, H("AQ"), H("K3"), H("54"), H("76")}, Sud, 7, -1, 1, 1},
        // West has led the king into North's AQ: North's side makes both.
        CasMain{"CarteSurLaTable", {0, H("32"), H("54"), H("AQ"), H("76")}, Nord, 7, 11, 2, 1},
        // West has led the ace: North's side cannot take that trick.
        CasMain{"AsEntame", {0, H("KQ"), H("54"), H("J2"), H("76")}, Nord, 7, 12, 0, 0},
        // After the queen, two tricks end in either hand as West covers or
        // not, but three end in South's hand whatever he does.
        CasMain{"TroisPlisQuandDeuxFinissentAuHasard", {0, H("QT7"), H("K8"), H("A63"), H("94")}, Sud, 7, -1, 3, 1}),
    [](const auto& info) { return std::string(info.param.nom); });

TEST(CompteCouleur, SecondAppelSansRecherche) {
  // Solving the same layout twice gives the same answer.
  auto solveur = std::make_unique<TListeSDM>();
  const Mains m{0, H("QJ9"), H("AK"), H("T8765"), H("432")};
  const auto a = solveur->CompteCouleur(m, Nord, 7);
  const auto b = solveur->CompteCouleur(m, Nord, 7);
  EXPECT_EQ(a.Levees, b.Levees);
  EXPECT_EQ(a.Rang, b.Rang);
  EXPECT_EQ(a.Fin, b.Fin);
}

// ---------------------------------------------------------------------------
// Plain search of one suit: can the side of `m` (on lead, or playing to a
// trick whose first card `fixee` the player before him led) take `k` tricks
// in a row, the k-th won in a hand of `fin` (bit 1 = m, bit 2 = partner)?
// Every card of every player is tried; the side may stop leading when it
// likes, a run ends at the first lost trick or when the winner is out of the
// suit.

struct Recherche1 {
  Mains h{};
  int m = 0, cap = 7;

  bool Peut(int meneur, int faits, int k, int fin, int fixee) {
    if (faits >= k) return false;  // handled at the end of the trick
    int cartes[4];
    return Joue(0, meneur, cartes, faits, k, fin, fixee);
  }

  // Position `place` of the trick led by `meneur` (with a fixed card, `meneur`
  // is m and the fixed card comes last, played by the player before him).
  bool Joue(int place, int meneur, int* cartes, int faits, int k, int fin, int fixee) {
    if (place >= 4) return FinPli(meneur, cartes, faits, k, fin);
    int x = meneur;
    for (int i = 0; i < place; ++i) x = Suivant[x];
    const bool camp = (x & 1) == (m & 1);
    if (place == 3 && fixee >= 0) {
      cartes[3] = fixee;
      return FinPli(meneur, cartes, faits, k, fin, fixee);
    }
    if (h[x] == 0) {
      if (place == 0 && fixee < 0) return false;  // nothing to lead
      cartes[place] = -1;
      return Joue(place + 1, meneur, cartes, faits, k, fin, fixee);
    }
    bool tous = true, un = false;
    for (int r = 0; r < 13; ++r) {
      if (!(h[x] >> r & 1)) continue;
      h[x] &= ~(1u << r);
      cartes[place] = r;
      const bool v = Joue(place + 1, meneur, cartes, faits, k, fin, fixee);
      h[x] |= 1u << r;
      un = un || v;
      tous = tous && v;
      if (camp && un) return true;
      if (!camp && !tous) return false;
    }
    return camp ? un : tous;
  }

  bool FinPli(int meneur, const int* cartes, int faits, int k, int fin, int fixee = -1) {
    int gagnant = 0, meilleure = -1;
    for (int i = 0, x = meneur; i < 4; ++i, x = Suivant[x]) {
      const int joueur = (fixee >= 0 && i == 3) ? Precedent[m] : x;
      if (cartes[i] > meilleure) meilleure = cartes[i], gagnant = joueur;
    }
    if ((gagnant & 1) != (m & 1)) return false;
    ++faits;
    if (faits >= k) return (fin & (gagnant == m ? 1 : 2)) != 0;
    if (faits >= cap || h[gagnant] == 0) return false;
    return Peut(gagnant, faits, k, fin, -1);
  }
};

std::string Texte(const Mains& m) {
  std::ostringstream o;
  for (int p = 1; p <= 4; ++p) o << std::hex << m[p] << " ";
  return o.str();
}

// Random holdings of one suit: the count is one the side can make (ending
// in each hand it claims), and stays so in every layout that keeps the
// owners of the cards at or above the rank it says mattered.
TEST(CompteCouleur, BorneSureDansToutesLesDispositions) {
  std::mt19937 alea(7);
  auto solveur = std::make_unique<TListeSDM>();
  int compteurs = 0;
  for (int essai = 0; essai < 4000; ++essai) {
    const int nb = 2 + essai % 10;  // cards in the suit
    std::vector<int> rangs(13);
    for (int i = 0; i < 13; ++i) rangs[i] = i;
    std::shuffle(rangs.begin(), rangs.end(), alea);
    Mains m{};
    for (int i = 0; i < nb; ++i) m[1 + alea() % 4] |= 1u << rangs[i];
    const int p = 1 + essai % 4;
    const int cap = essai % 3 == 0 ? 2 + essai % 5 : 7;
    int fixee = -1;
    if (essai % 4 == 1 && m[Precedent[p]] != 0) {
      // The player before p has led one of his cards.
      const uint32_t h = m[Precedent[p]];
      int r = 0;
      for (int j = static_cast<int>(alea() % 13);; j = (j + 1) % 13)
        if (h >> j & 1) {
          r = j;
          break;
        }
      fixee = r;
      m[Precedent[p]] &= ~(1u << r);
    }
    const auto c = solveur->CompteCouleur(m, p, cap, fixee);
    if (c.Levees == 0) continue;
    ++compteurs;
    // Every layout with the same lengths and the same owners of the cards
    // at or above c.Rang: the small cards are dealt again.
    const uint32_t tous = m[1] | m[2] | m[3] | m[4] | (fixee >= 0 ? 1u << fixee : 0);
    const uint32_t petites = tous & ((1u << c.Rang) - 1);
    for (int autre = 0; autre < 6; ++autre) {
      Mains n = m;
      std::vector<int> places;  // one entry per small card: its holder
      for (int x = 1; x <= 4; ++x)
        for (int r = 0; r < 13; ++r)
          if ((m[x] & petites) >> r & 1) places.push_back(x);
      std::vector<int> cartes;
      for (int r = 0; r < 13; ++r)
        if ((petites >> r & 1) && r != fixee) cartes.push_back(r);
      if (autre > 0) std::shuffle(cartes.begin(), cartes.end(), alea);
      if (fixee >= 0 && fixee < c.Rang) {
        // The fixed card is a small card too: it may be any small card of
        // the leader's (its place among the small cards is what matters).
        continue;
      }
      for (int x = 1; x <= 4; ++x) n[x] &= ~petites;
      for (size_t i = 0; i < cartes.size(); ++i) n[places[i]] |= 1u << cartes[i];
      Recherche1 r{n, p, cap};
      // Each end it claims; with none, the run ends where the defence likes.
      for (int b : {1, 2, 3})
        if ((c.Fin == 0 && b == 3) || (b != 3 && (c.Fin & b))) {
          int pli[4] = {};
          const bool reussi = fixee >= 0 ? r.Joue(0, p, pli, 0, c.Levees, b, fixee) : r.Peut(p, 0, c.Levees, b, -1);
          ASSERT_TRUE(reussi) << "holdings " << Texte(m) << "layout " << Texte(n) << "player " << p << " cap " << cap
                              << " fixed " << fixee << ": count " << c.Levees << " rank " << c.Rang << " end " << c.Fin;
        }
    }
  }
  EXPECT_GT(compteurs, 300);
}

}  // namespace
}  // namespace tirvalde
