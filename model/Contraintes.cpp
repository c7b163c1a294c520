#include "model/Contraintes.h"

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
    // Aces do not make a player constrained.
    JoueurContraint[p] = contraint;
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
  for (int p = 1; p <= 4; ++p) {
    for (int s = 1; s <= 4; ++s)
      if (m.LongMin[p][s] > m.LongMax[p][s] || m.Grille2Min[p][s] > m.Grille2Max[p][s]) return false;
    if (m.PHMin[p] > m.PHMax[p] || m.PHLMin[p] > m.PHLMax[p] || m.AsMin[p] > m.AsMax[p] ||
        m.LeveesMin[p] > m.LeveesMax[p])
      return false;
  }
  return true;
}

}  // namespace tirvalde
