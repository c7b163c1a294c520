#include "dealing/ComposeMains.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <utility>

#include "model/Tables.h"

namespace tirvalde {

namespace {

// A card in the pack is stored as (suit index << 4) | rank: its bit in the
// 64-bit word of a hand, whose four 16-bit quarters are the hand's suit masks
// from clubs to spades (the layout of a hand in Tjeux).
constexpr std::array<uint8_t, 52> PaquetRange() {
  std::array<uint8_t, 52> p{};
  for (int c = 0; c < 52; ++c) p[c] = static_cast<uint8_t>(((CouleurDeCarte(c) - 1) << 4) | RangDeCarte(c));
  return p;
}

// Fisher-Yates step for position J - 1, then its predecessors.  The bound is
// a compile-time constant at every step, so the remainder of each draw
// becomes a multiplication: the generator's arithmetic is unchanged.  Once
// drawn, position J - 1 never changes again, so its card goes straight to
// the hand that position belongs to, kept in a register.
template <int J>
inline void Melange(Alea& alea, std::array<uint8_t, 52>& paquet, std::array<uint64_t, 4>& mains) {
  if constexpr (J >= 2) {
    const uint32_t i = alea.Tire(J);
    std::swap(paquet[J - 1], paquet[i]);
    mains[(J - 1) / 13] |= uint64_t{1} << paquet[J - 1];
    Melange<J - 1>(alea, paquet, mains);
  }
}

}  // namespace

void DistribueDonne(Alea& alea, Tjeux& jeu) {
  static_assert(std::endian::native == std::endian::little, "a hand's word is its four masks in order");
  std::array<uint8_t, 52> paquet = PaquetRange();
  std::array<uint64_t, 4> mains{};
  Melange<52>(alea, paquet, mains);
  mains[0] |= uint64_t{1} << paquet[0];
  std::memcpy(jeu.m.data(), mains.data(), sizeof mains);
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

bool TestDonne::DonneAcceptable(const Tjeux& jeu, std::array<uint16_t, 5>& pointsH, std::array<uint16_t, 5>& pointsHL,
                                std::array<uint64_t, 5>& passages) const {
  // High-card points of the four honours, indexed by bits 12..9 of a holding:
  // 16 entries in one cache line instead of a walk through the 8192 of
  // the shared table.
  static constexpr auto PointsHonneurs16 = [] {
    std::array<uint8_t, 16> t{};
    for (int h = 0; h < 16; ++h)
      t[h] = static_cast<uint8_t>((h & 1) + 2 * ((h >> 1) & 1) + 3 * ((h >> 2) & 1) + 4 * ((h >> 3) & 1));
    return t;
  }();
  const ModeleContraintes& m = Modele;
  const auto& nbCartes = Tables().NbCartes;
  int p = Declarant;
  for (int tour = 0; tour < 4; ++tour, p = Suivant[p]) {
    int points = 0, longueurs = 0;
    for (int s = 1; s <= 4; ++s) {
      const uint16_t masque = jeu(p, s);
      const int longueur = nbCartes[masque];
      if (longueur < m.LongMin[p][s] || longueur > m.LongMax[p][s]) return false;
      const int pointsCouleur = PointsHonneurs16[masque >> 9];
      if (pointsCouleur < m.Grille2Min[p][s] || pointsCouleur > m.Grille2Max[p][s]) return false;
      points += pointsCouleur;
      if (longueur > 4) longueurs += longueur - 4;
    }
    // South's shape is a test of South's hand, wherever South sits: each
    // player's count of passes then holds only the tests of the players so far.
    if (p == Sud && !FormeSudValide(jeu, Forme)) return false;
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

void ReserveEssais::Regle(uint64_t accordees, uint64_t tirees) {
  Engagees -= accordees - tirees;
  Tenues -= accordees;
  TireesReglees.fetch_add(tirees, std::memory_order_relaxed);
}

uint64_t ReserveEssais::Suivante(uint64_t accordees, uint64_t tirees) {
  std::unique_lock<std::mutex> verrou(Verrou);
  Regle(accordees, tirees);
  Reglement.notify_all();
  for (;;) {
    if (Arret.load(std::memory_order_relaxed)) return 0;
    const uint64_t plafond =
        Faites.load(std::memory_order_relaxed) == 0 ? std::min(MaxEssais, SeuilSansDonne) : MaxEssais;
    if (Engagees < plafond) {
      const uint64_t accordee = std::min(Lot, plafond - Engagees);
      Engagees += accordee;
      Tenues += accordee;
      return accordee;
    }
    if (Renfort && plafond == MaxEssais) {
      if (const uint64_t plus = Renfort(); plus > 0) {
        MaxEssais += std::min(plus, UINT64_MAX - MaxEssais);
        continue;
      }
      Renfort = nullptr;  // none left anywhere
    }
    // Every attempt is drawn or held: stop once none is held any more.
    if (Tenues == 0) return 0;
    Reglement.wait(verrou);
  }
}

void ReserveEssais::Rend(uint64_t accordees, uint64_t tirees) {
  std::lock_guard<std::mutex> verrou(Verrou);
  Regle(accordees, tirees);
  Reglement.notify_all();
}

int TListeCompose::Execute(int premiere, int derniere, uint64_t etatAlea, StockDonnes& stock,
                           const std::atomic<bool>& arret, ReserveEssais& reserve, std::atomic<int64_t>& faites) {
  Alea generateur(etatAlea);
  uint64_t restantes = Restantes, essais = 0;
  int completes = 0;
  Tjeux jeu;
  std::array<uint16_t, 5> pointsH{}, pointsHL{};
  for (int d = premiere; d <= derniere; ++d) {
    bool accordee = true;
    for (;;) {
      if (restantes == 0) {
        Accordees = restantes = reserve.Suivante(Accordees, Accordees);
        if (Accordees == 0) {
          accordee = false;
          break;
        }
      }
      --restantes;
      DistribueDonne(generateur, jeu);
      ++essais;
      if (Test.DonneAcceptable(jeu, pointsH, pointsHL, Passages)) break;
    }
    if (!accordee) break;
    stock.Donnes[d] = jeu;
    stock.PointsH[d] = pointsH;
    stock.PointsHL[d] = pointsHL;
    ++completes;
    faites.fetch_add(1, std::memory_order_relaxed);
    if (arret.load(std::memory_order_relaxed)) break;
  }
  Restantes = restantes;
  Essais += essais;
  return completes;
}

void TListeCompose::Rend(ReserveEssais& reserve) {
  reserve.Rend(Accordees, Accordees - Restantes);
  Accordees = Restantes = 0;
}

}  // namespace tirvalde
