#include "model/Contraintes.h"

#include <algorithm>
#include <bit>
#include <vector>

#include "model/Tables.h"

namespace tirvalde {

ModeleContraintes ModeleContraintes::Neutre() {
  ModeleContraintes m;
  for (int p = 1; p <= 4; ++p) {
    for (int s = 1; s <= 4; ++s) {
      m.LongMax[p][s] = LongNeutreMax;
      m.Grille2Max[p][s] = Grille2NeutreMax;
    }
    m.PHMax[p] = PHNeutreMax;
    m.PHLMax[p] = PHLNeutreMax;
    m.AsMax[p] = AsNeutreMax;
    m.LeveesMax[p] = LeveesNeutreMax;
  }
  return m;
}

void ModeleContraintes::CalculeDrapeaux() {
  for (int p = 1; p <= 4; ++p) {
    LeveesActif[p] = LeveesMin[p] > 0 || LeveesMax[p] < LeveesNeutreMax;
    bool contraint = PHMin[p] != 0 || PHMax[p] != PHNeutreMax || PHLMin[p] != 0 || PHLMax[p] != PHLNeutreMax ||
                     LeveesMin[p] != 0 || LeveesMax[p] != LeveesNeutreMax;
    for (int s = 1; s <= 4; ++s)
      contraint = contraint || LongMin[p][s] != 0 || LongMax[p][s] != LongNeutreMax || Grille2Min[p][s] != 0 ||
                  Grille2Max[p][s] != Grille2NeutreMax;
    JoueurContraint[p] = contraint || AsMin[p] != 0 || AsMax[p] != AsNeutreMax || (p == Sud && FormeCochee(*this) >= 0);
  }
}

int FormeCochee(const ModeleContraintes& modele) {
  for (int i = 0; i < NbFormesSud; ++i)
    if (modele.FormesSud[i]) return i;
  return -1;
}

void RestreintLongueursSud(ModeleContraintes& modele) {
  // South's lengths per entry, clubs..spades; -1 leaves the bound unchanged.
  struct Bornes {
    std::array<int, 4> Min, Max;
  };
  static constexpr std::array<Bornes, 14> ParForme{{
      {{3, 3, 3, 3}, {4, 4, 4, 4}},
      {{2, 2, 2, 2}, {4, 4, 4, 4}},
      {{2, 2, 2, 2}, {5, 5, 5, 5}},
      {{2, 2, 2, 5}, {5, 5, 5, 5}},
      {{2, 2, 2, 2}, {5, 5, 5, 5}},
      {{2, 2, 2, 2}, {6, 6, 6, 6}},
      {{2, 2, 2, 6}, {6, 6, 6, 6}},
      {{1, 1, 1, 1}, {-1, -1, -1, -1}},
      {{0, 0, 0, 0}, {-1, -1, -1, -1}},
      {{-1, -1, -1, -1}, {5, 5, 5, 5}},
      {{-1, -1, -1, -1}, {5, 5, 5, 5}},
      {{-1, -1, -1, -1}, {5, 5, 5, 5}},
      {{-1, -1, -1, -1}, {6, 6, 6, 6}},
      {{-1, -1, -1, -1}, {6, 6, 6, 6}},
  }};
  const int forme = FormeCochee(modele);
  if (forme < 0 || forme >= static_cast<int>(ParForme.size())) return;
  for (int s = 1; s <= 4; ++s) {
    if (ParForme[forme].Min[s - 1] >= 0) modele.LongMin[Sud][s] = ParForme[forme].Min[s - 1];
    if (ParForme[forme].Max[s - 1] >= 0) modele.LongMax[Sud][s] = ParForme[forme].Max[s - 1];
  }
}

bool FormeValide(int forme, const std::array<int, 5>& L) {
  if (forme < 0) return true;
  std::array<int, 14> suites{};  // number of suits of each length
  for (int s = 1; s <= 4; ++s) ++suites[L[s]];
  switch (forme) {
    case 0:
      return true;  // the narrowed lengths already force 4-3-3-3
    case 1:
      return suites[2] == 1;
    case 2:
      return suites[2] == 1 && suites[5] == 1;
    case 3:
      return suites[2] == 1 && L[Pique] == 5;
    case 4:
      return suites[2] <= 1 && suites[5] <= 1;
    case 5:
      return suites[4] == 0 && suites[6] == 1;
    case 6:
      return suites[4] == 0 && L[Pique] == 6;
    case 7:
      return suites[1] == 1;
    case 8:
      return suites[0] == 1;
    case 9:
      return (L[Coeur] == 5) != (L[Pique] == 5);
    case 10:
      return suites[5] == 1 && suites[4] == 1;
    case 11:
      return suites[5] == 2;
    case 12:
      return suites[6] == 1 && suites[4] == 1;
    case 13:
      return suites[6] == 1 && suites[5] == 1;
    case 14:
      return L[Coeur] > L[Pique];
    case 15:
      return L[Pique] > L[Coeur];
    case 16:
      return L[Coeur] == L[Pique];
  }
  return true;
}

namespace {

// What one hand can hold under its own bounds, found by going through every
// suit length pattern the bounds allow and every holding of honours in each
// suit: Possible[h][a] is true when some hand meets every bound of the player
// with h high-card points and a aces.  The trick estimate is followed as the
// lowest and highest sum of hundredths reachable, which is enough to refuse a
// bound it can never meet.
struct PossiblesMain {
  std::array<std::array<bool, 5>, 41> Possible{};
};

// One holding of a suit as far as the bounds see it.
struct Tenue {
  int Points, As, Centiemes;
  bool operator==(const Tenue&) const = default;
};

// The trick estimate's range over the holdings reached, per points and aces.
struct Plage {
  int Min = 1 << 20, Max = -1;
};
using Plages = std::array<std::array<Plage, 5>, 41>;

// The distinct holdings of `longueur` cards whose high-card points fit the
// second grid of (p, s): every set of A K Q J T the length can carry, the
// other cards small (there are eight cards below the ten).
std::vector<Tenue> TenuesPossibles(const ModeleContraintes& m, int p, int s, int longueur) {
  std::vector<Tenue> tenues;
  for (uint32_t honneurs = 0; honneurs < 32; ++honneurs) {
    const int nbHonneurs = std::popcount(honneurs);
    if (nbHonneurs > longueur || longueur - nbHonneurs > 8) continue;
    const uint32_t masque = (honneurs << 8) | ((1u << (longueur - nbHonneurs)) - 1);
    const Tenue t{PointsCouleur(masque), static_cast<int>((masque >> 12) & 1), ValeurLevees(masque)};
    if (t.Points < m.Grille2Min[p][s] || t.Points > m.Grille2Max[p][s]) continue;
    if (std::find(tenues.begin(), tenues.end(), t) == tenues.end()) tenues.push_back(t);
  }
  return tenues;
}

class AnalyseMain {
 public:
  AnalyseMain(const ModeleContraintes& m, int p) : M(m), P(p), Forme(p == Sud ? FormeCochee(m) : -1) {
    for (int s = 1; s <= 4; ++s) {
      Bas[s] = std::clamp(m.LongMin[p][s], 0, 13);
      Haut[s] = std::clamp(m.LongMax[p][s], 0, 13);
      for (int l = Bas[s]; l <= Haut[s]; ++l) Tenues[s][l] = TenuesPossibles(m, p, s, l);
    }
  }

  PossiblesMain Calcule() {
    Plages depart;
    depart[0][0] = {0, 0};
    Parcourt(1, 13, depart);
    return Resultat;
  }

 private:
  // Suits s..4 still to receive `restantes` cards; `plages` holds what suits
  // 1..s-1 reached.
  void Parcourt(int s, int restantes, const Plages& plages) {
    if (s == 5) {
      if (restantes == 0) Conclut(plages);
      return;
    }
    int basSuite = 0, hautSuite = 0;
    for (int t = s + 1; t <= 4; ++t) basSuite += Bas[t], hautSuite += Haut[t];
    for (int l = std::max(Bas[s], restantes - hautSuite); l <= std::min(Haut[s], restantes - basSuite); ++l) {
      Plages suite;
      bool atteint = false;
      // Suits 1..s-1 hold at most 10 points each and one ace each.
      for (int h = 0; h <= 10 * (s - 1); ++h)
        for (int a = 0; a < s; ++a) {
          const Plage& depuis = plages[h][a];
          if (depuis.Max < 0) continue;
          for (const Tenue& t : Tenues[s][l]) {
            if (h + t.Points > 40 || a + t.As > 4) continue;
            Plage& vers = suite[h + t.Points][a + t.As];
            vers.Min = std::min(vers.Min, depuis.Min + t.Centiemes);
            vers.Max = std::max(vers.Max, depuis.Max + t.Centiemes);
            atteint = true;
          }
        }
      if (!atteint) continue;
      Longueurs[s] = l;
      Parcourt(s + 1, restantes - l, suite);
    }
  }

  void Conclut(const Plages& plages) {
    if (!FormeValide(Forme, Longueurs)) return;
    int pointsLongueur = 0;
    for (int s = 1; s <= 4; ++s) pointsLongueur += std::max(0, Longueurs[s] - 4);
    for (int h = std::max(0, M.PHMin[P]); h <= std::min(40, M.PHMax[P]); ++h) {
      if (h + pointsLongueur < M.PHLMin[P] || h + pointsLongueur > M.PHLMax[P]) continue;
      for (int a = std::max(0, M.AsMin[P]); a <= std::min(4, M.AsMax[P]); ++a) {
        const Plage& plage = plages[h][a];
        if (plage.Max < 0) continue;
        // Rounding keeps the order, so the estimates reached lie between
        // those of the two ends.
        if (ArrondiCentiemes(plage.Min) > M.LeveesMax[P] || ArrondiCentiemes(plage.Max) < M.LeveesMin[P]) continue;
        Resultat.Possible[h][a] = true;
      }
    }
  }

  const ModeleContraintes& M;
  int P, Forme;
  std::array<int, 5> Bas{}, Haut{}, Longueurs{};
  std::array<std::array<std::vector<Tenue>, 14>, 5> Tenues;
  PossiblesMain Resultat;
};

bool MainNeutre(const ModeleContraintes& m, int p) {
  if (p == Sud && FormeCochee(m) >= 0) return false;
  for (int s = 1; s <= 4; ++s)
    if (m.LongMin[p][s] != 0 || m.LongMax[p][s] != LongNeutreMax || m.Grille2Min[p][s] != 0 ||
        m.Grille2Max[p][s] != Grille2NeutreMax)
      return false;
  return m.PHMin[p] == 0 && m.PHMax[p] == PHNeutreMax && m.PHLMin[p] == 0 && m.PHLMax[p] == PHLNeutreMax &&
         m.AsMin[p] == 0 && m.AsMax[p] == AsNeutreMax && m.LeveesMin[p] == 0 && m.LeveesMax[p] == LeveesNeutreMax;
}

// `resserre`: the bounds narrowed by the other hands'; a hand free in `m`
// is taken as free (what the others leave it is counted when the hands are
// put together).
PossiblesMain PossiblesPour(const ModeleContraintes& m, const ModeleContraintes& resserre, int p) {
  if (MainNeutre(m, p)) {
    // A free hand is the same for every player and every study.
    static const PossiblesMain libre = AnalyseMain(ModeleContraintes::Neutre(), Ouest).Calcule();
    return libre;
  }
  return AnalyseMain(resserre, p).Calcule();
}

// Whether the four honours of suit s can be shared among the hands within
// the second grid and the lengths; peutAvoirAs[p] is set when p holds the
// ace in some such sharing.
bool HonneursPartageables(const ModeleContraintes& m, int s, std::array<bool, 5>& peutAvoirAs) {
  static constexpr std::array<int, 4> Valeurs{4, 3, 2, 1};  // A K Q J
  bool possible = false;
  for (int code = 0; code < 256; ++code) {
    std::array<int, 5> points{}, nombre{};
    int detenteurAs = 0;
    for (int honneur = 0; honneur < 4; ++honneur) {
      const int p = ((code >> (2 * honneur)) & 3) + 1;
      points[p] += Valeurs[honneur];
      ++nombre[p];
      if (honneur == 0) detenteurAs = p;
    }
    bool convient = true;
    for (int p = 1; p <= 4 && convient; ++p)
      convient = points[p] >= m.Grille2Min[p][s] && points[p] <= m.Grille2Max[p][s] && nombre[p] <= m.LongMax[p][s];
    if (!convient) continue;
    possible = true;
    peutAvoirAs[detenteurAs] = true;
  }
  return possible;
}

// Each bound narrowed by what the other hands must hold: of a suit's 13
// cards and 10 points, of the 40 points and of the 4 aces, a hand holds at
// most what the others' minima leave and at least what their maxima leave.
ModeleContraintes Resserre(const ModeleContraintes& m) {
  ModeleContraintes r = m;
  auto resserre = [](auto&& min, auto&& max, int total) {
    int sommeMin = 0, sommeMax = 0;
    for (int p = 1; p <= 4; ++p) sommeMin += min(p), sommeMax += max(p);
    std::array<int, 5> nouveauMin{}, nouveauMax{};
    for (int p = 1; p <= 4; ++p) {
      nouveauMin[p] = std::max(min(p), total - (sommeMax - max(p)));
      nouveauMax[p] = std::min(max(p), total - (sommeMin - min(p)));
    }
    for (int p = 1; p <= 4; ++p) min(p) = nouveauMin[p], max(p) = nouveauMax[p];
  };
  for (int s = 1; s <= 4; ++s) {
    resserre([&](int p) -> int& { return r.LongMin[p][s]; }, [&](int p) -> int& { return r.LongMax[p][s]; }, 13);
    resserre([&](int p) -> int& { return r.Grille2Min[p][s]; }, [&](int p) -> int& { return r.Grille2Max[p][s]; }, 10);
  }
  resserre([&](int p) -> int& { return r.PHMin[p]; }, [&](int p) -> int& { return r.PHMax[p]; }, 40);
  resserre([&](int p) -> int& { return r.AsMin[p]; }, [&](int p) -> int& { return r.AsMax[p]; }, 4);
  return r;
}

}  // namespace

bool Coherent(const ModeleContraintes& m) {
  int sommeMin = 0, sommeMax = 0;
  for (int p = 1; p <= 4; ++p) {
    sommeMin += m.PHMin[p];
    sommeMax += m.PHMax[p];
  }
  if (sommeMin > 40 || sommeMax < 40) return false;

  for (int p = 1; p <= 4; ++p) {
    int longMin = 0, longMax = 0, grilleMin = 0, grilleMax = 0;
    for (int s = 1; s <= 4; ++s) {
      longMin += m.LongMin[p][s];
      longMax += m.LongMax[p][s];
      grilleMin += m.Grille2Min[p][s];
      grilleMax += m.Grille2Max[p][s];
    }
    if (longMin > 13 || longMax < 13) return false;
    // The suit points of a hand add up to its high-card points.
    if (grilleMin > m.PHMax[p] || grilleMax < m.PHMin[p]) return false;
  }

  for (int s = 1; s <= 4; ++s) {
    int longMin = 0, longMax = 0, grilleMin = 0, grilleMax = 0;
    for (int p = 1; p <= 4; ++p) {
      longMin += m.LongMin[p][s];
      longMax += m.LongMax[p][s];
      grilleMin += m.Grille2Min[p][s];
      grilleMax += m.Grille2Max[p][s];
    }
    if (longMin > 13 || longMax < 13 || grilleMin > 10 || grilleMax < 10) return false;
  }

  // A minimum above its maximum makes every deal fail: the dealer would never end.
  int asMin = 0, asMax = 0;
  for (int p = 1; p <= 4; ++p) {
    for (int s = 1; s <= 4; ++s)
      if (m.LongMin[p][s] > m.LongMax[p][s] || m.Grille2Min[p][s] > m.Grille2Max[p][s]) return false;
    if (m.PHMin[p] > m.PHMax[p] || m.PHLMin[p] > m.PHLMax[p] || m.AsMin[p] > m.AsMax[p] ||
        m.LeveesMin[p] > m.LeveesMax[p])
      return false;
    asMin += m.AsMin[p];
    asMax += m.AsMax[p];
  }
  if (asMin > 4 || asMax < 4) return false;

  const ModeleContraintes resserre = Resserre(m);
  // Each hand on its own: lengths, suit points, points, points with length,
  // aces, tricks and South's shape together.
  std::array<PossiblesMain, 5> mains;
  for (int p = 1; p <= 4; ++p) mains[p] = PossiblesPour(m, resserre, p);

  // Each suit's honours shared among the hands.
  std::array<std::array<bool, 5>, 5> peutAvoirAs{};
  for (int s = 1; s <= 4; ++s)
    if (!HonneursPartageables(resserre, s, peutAvoirAs[s])) return false;

  // The four aces given out in every way the suits allow, each hand taking
  // points it can hold with that many aces, the points adding up to 40.
  for (int code = 0; code < 256; ++code) {
    std::array<int, 5> as{};
    bool convient = true;
    for (int s = 1; s <= 4 && convient; ++s) {
      const int p = ((code >> (2 * (s - 1))) & 3) + 1;
      convient = peutAvoirAs[s][p];
      ++as[p];
    }
    if (!convient) continue;
    uint64_t sommes = 1;  // bit k: the hands so far can total k points
    for (int p = 1; p <= 4; ++p) {
      uint64_t suite = 0;
      for (int h = 0; h <= 40; ++h)
        if (mains[p].Possible[h][as[p]]) suite |= sommes << h;
      sommes = suite & ((uint64_t{1} << 41) - 1);
    }
    if ((sommes >> 40) & 1) return true;
  }
  return false;
}

}  // namespace tirvalde
