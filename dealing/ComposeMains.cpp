#include "dealing/ComposeMains.h"

#include <utility>

#include "model/Tables.h"

namespace tirvalde {

namespace {

// A card in the pack is stored as (suit index << 4) | rank, so that its
// mask index and bit come from two shifts.
constexpr std::array<uint8_t, 52> PaquetRange() {
  std::array<uint8_t, 52> p{};
  for (int c = 0; c < 52; ++c) p[c] = static_cast<uint8_t>(((CouleurDeCarte(c) - 1) << 4) | RangDeCarte(c));
  return p;
}

inline void Range(std::array<uint16_t, 16>& masques, int joueur, uint8_t carte) {
  masques[joueur * 4 + (carte >> 4)] |= static_cast<uint16_t>(1u << (carte & 15));
}

// Fisher-Yates step for position J - 1, then its predecessors.  The bound is
// a compile-time constant at every step, so the remainder of each draw
// becomes a multiplication: the generator's arithmetic is unchanged.  Once
// drawn, position J - 1 never changes again, so its card goes straight to
// the hand that position belongs to.
template <int J>
inline void Melange(Alea& alea, std::array<uint8_t, 52>& paquet, std::array<uint16_t, 16>& masques) {
  if constexpr (J >= 2) {
    const uint32_t i = alea.Tire(J);
    std::swap(paquet[J - 1], paquet[i]);
    Range(masques, (J - 1) / 13, paquet[J - 1]);
    Melange<J - 1>(alea, paquet, masques);
  }
}

}  // namespace

void DistribueDonne(Alea& alea, Tjeux& jeu) {
  std::array<uint8_t, 52> paquet = PaquetRange();
  std::array<uint16_t, 16> masques{};
  Melange<52>(alea, paquet, masques);
  Range(masques, 0, paquet[0]);
  jeu.m = masques;
}

int PointsHonneurs(const Tjeux& jeu, int joueur) {
  int points = 0;
  for (int s = 1; s <= 4; ++s) points += PointsCouleur(jeu(joueur, s));
  return points;
}

int PointsLongueur(const Tjeux& jeu, int joueur) {
  int points = 0;
  for (int s = 1; s <= 4; ++s) {
    const int longueur = NbCartes(jeu(joueur, s));
    if (longueur > 4) points += longueur - 4;
  }
  return points;
}

int EstimeLevees(const Tjeux& jeu, int joueur) {
  int centiemes = 0;
  for (int s = 1; s <= 4; ++s) centiemes += ValeurLevees(jeu(joueur, s));
  return ArrondiCentiemes(centiemes);
}

bool FormeSudValide(const Tjeux& jeu, int forme) {
  std::array<int, 5> longueurs{};
  for (int s = 1; s <= 4; ++s) longueurs[s] = NbCartes(jeu(Sud, s));
  return FormeValide(forme, longueurs);
}

bool TestDonne::DonneAcceptable(const Tjeux& jeu, std::array<uint16_t, 5>& pointsH,
                                std::array<uint16_t, 5>& pointsHL, std::array<uint64_t, 5>& passages) const {
  const ModeleContraintes& m = Modele;
  const auto& nbCartes = Tables().NbCartes;
  const auto& honneurs = Tables().ValeurMain[0];
  int p = Declarant;
  for (int tour = 0; tour < 4; ++tour, p = Suivant[p]) {
    int points = 0, longueurs = 0;
    for (int s = 1; s <= 4; ++s) {
      const uint16_t masque = jeu(p, s);
      const int longueur = nbCartes[masque];
      if (longueur < m.LongMin[p][s] || longueur > m.LongMax[p][s]) return false;
      const int pointsCouleur = honneurs[masque & MasqueHonneurs];
      if (pointsCouleur < m.Grille2Min[p][s] || pointsCouleur > m.Grille2Max[p][s]) return false;
      points += pointsCouleur;
      if (longueur > 4) longueurs += longueur - 4;
    }
    // South's shape is the same whichever player is tested: once it passed
    // with the first player it passes with the others.
    if (tour == 0 && !FormeSudValide(jeu, Forme)) return false;
    pointsH[p] = static_cast<uint16_t>(points);
    pointsHL[p] = static_cast<uint16_t>(points + longueurs);
    if (points < m.PHMin[p] || points > m.PHMax[p]) return false;
    if (points + longueurs < m.PHLMin[p] || points + longueurs > m.PHLMax[p]) return false;
    if (m.AsMin[p] != 0 || m.AsMax[p] != AsNeutreMax) {
      int as = 0;
      for (int s = 1; s <= 4; ++s) as += (jeu(p, s) >> 12) & 1;
      if (as < m.AsMin[p] || as > m.AsMax[p]) return false;
    }
    if (m.LeveesActif[p]) {
      const int levees = EstimeLevees(jeu, p);
      if (levees < m.LeveesMin[p] || levees > m.LeveesMax[p]) return false;
    }
    ++passages[p];
  }
  return true;
}

int TListeCompose::Execute(StockDonnes& stock, const std::atomic<bool>& arret,
                           std::atomic<uint64_t>& essaisCommuns, uint64_t maxEssais,
                           std::atomic<int64_t>& faites) {
  // Attempts are published to the shared count, and the stop flags read, once
  // per batch, so that the hot loop takes no lock and touches no shared line.
  constexpr uint64_t Lot = 4096;
  uint64_t nonPublies = 0;
  int completes = 0;
  Tjeux jeu;
  std::array<uint16_t, 5> pointsH{}, pointsHL{};
  for (int d = Premiere; d <= Derniere; ++d) {
    for (;;) {
      DistribueDonne(Generateur, jeu);
      ++Essais;
      const bool acceptee = Test.DonneAcceptable(jeu, pointsH, pointsHL, Passages);
      if (acceptee) break;
      if (++nonPublies == Lot) {
        nonPublies = 0;
        if (essaisCommuns.fetch_add(Lot, std::memory_order_relaxed) + Lot >= maxEssais ||
            arret.load(std::memory_order_relaxed))
          return completes;
      }
    }
    stock.Donnes[d] = jeu;
    stock.PointsH[d] = pointsH;
    stock.PointsHL[d] = pointsHL;
    ++completes;
    faites.fetch_add(1, std::memory_order_relaxed);
    if (arret.load(std::memory_order_relaxed)) return completes;
  }
  essaisCommuns.fetch_add(nonPublies, std::memory_order_relaxed);
  return completes;
}

}  // namespace tirvalde
