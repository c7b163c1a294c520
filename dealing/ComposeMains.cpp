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

// Zero, but known to the processor only once `x` is: a position read with it
// added waits for the draw that gives `x`.  The read of position J - 1 would
// otherwise run ahead of the stores of the steps before, whose positions come
// late from the generator, and often one of them writes position J - 1: the
// processor then throws away its work and starts again.
// Waiting costs nothing, the generator's chain being the longer one.
inline uint32_t ZeroApres(uint32_t x) {
  uint32_t y = x;
  asm("" : "+r"(y));  // the compiler must not see that y is x
  return y ^ x;
}

// Fisher-Yates step for position J - 1, then its predecessors down to
// position 13.  The bound is a compile-time constant at every step, so the
// remainder of each draw becomes a multiplication: the generator's arithmetic
// is unchanged.  Once drawn, position J - 1 never changes again, so its card
// goes straight to the hand that position belongs to, kept in a register;
// position J - 1 itself is not written, as no later step reads it.  `avant`
// is the previous step's draw.
template <int J>
inline void Melange(Alea& alea, std::array<uint8_t, 52>& paquet, std::array<uint64_t, 4>& mains, uint32_t avant) {
  if constexpr (J > 13) {
    const uint32_t i = alea.Tire(J);
    const uint8_t carte = paquet[i];
    paquet[i] = paquet[J - 1 + ZeroApres(avant)];
    mains[(J - 1) / 13] |= uint64_t{1} << carte;
    Melange<J - 1>(alea, paquet, mains, i);
  }
}

// The generator's state twelve draws on.  The xorshift step is linear over
// the bits of the state, so twelve steps map the state to the XOR of the
// images of its eight bytes, each image read from a table (16 KB): a few
// cycles instead of twelve dependent steps.
struct TableDouzePas {
  std::array<std::array<uint64_t, 256>, 8> Image{};
  constexpr TableDouzePas() {
    for (int octet = 0; octet < 8; ++octet)
      for (int v = 0; v < 256; ++v) {
        uint64_t x = static_cast<uint64_t>(v) << (8 * octet);
        for (int pas = 0; pas < 12; ++pas) {
          x ^= x << 13;
          x ^= x >> 7;
          x ^= x << 17;
        }
        Image[octet][v] = x;
      }
  }
};
alignas(64) constexpr TableDouzePas DouzePas{};

uint64_t DouzePasPlusLoin(uint64_t x) {
  const auto& t = DouzePas.Image;
  return ((t[0][x & 255] ^ t[1][(x >> 8) & 255]) ^ (t[2][(x >> 16) & 255] ^ t[3][(x >> 24) & 255])) ^
         ((t[4][(x >> 32) & 255] ^ t[5][(x >> 40) & 255]) ^ (t[6][(x >> 48) & 255] ^ t[7][x >> 56]));
}

}  // namespace

void DistribueDonne(Alea& alea, Tjeux& jeu) {
  static_assert(std::endian::native == std::endian::little, "a hand's word is its four masks in order");
  std::array<uint8_t, 52> paquet = PaquetRange();
  std::array<uint64_t, 4> mains{};
  Melange<52>(alea, paquet, mains, 0);
  // The last twelve steps only reorder positions 0..12 among themselves:
  // South holds the cards left, whatever their order, and the generator
  // moves on by the twelve draws they would have taken.
  constexpr uint64_t PaquetPlein = 0x1FFF1FFF1FFF1FFFull;
  mains[0] = PaquetPlein & ~(mains[1] | mains[2] | mains[3]);
  alea = Alea(DouzePasPlusLoin(alea.Etat()));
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

namespace {

// Four 16-bit lanes, one a suit, from clubs (lowest) to spades.
constexpr uint64_t Voies1 = 0x0001000100010001ull;
constexpr uint64_t VoiesHaut = 0x8000800080008000ull;

uint64_t MotMain(const Tjeux& jeu, int joueur) {
  uint64_t mot;
  std::memcpy(&mot, &jeu.m[static_cast<size_t>(joueur - 1) * 4], sizeof mot);
  return mot;
}

// The lanes' bound `v`, clamped so that every lane stays below its top bit.
uint64_t Voie(int v, int couleur) { return static_cast<uint64_t>(std::clamp(v, 0, 0x7FFF)) << (16 * (couleur - 1)); }

// True when every lane of `v` lies within the same lanes of min and max
// (all lanes below 0x8000): a lane's top bit, set beforehand, survives the
// subtraction exactly when the difference is not negative.
bool DansBornes(uint64_t v, uint64_t min, uint64_t max) {
  return ((((v | VoiesHaut) - min) & ((max | VoiesHaut) - v)) & VoiesHaut) == VoiesHaut;
}

// Sum of the four lanes (each at most 0x3FFF / 4).
int SommeVoies(uint64_t v) { return static_cast<int>((v * Voies1) >> 48); }

}  // namespace

TestDonne::TestDonne(const ModeleContraintes& modele, int declarant)
    : Modele(modele), Declarant(declarant), Forme(FormeCochee(modele)) {
  for (int p = 1; p <= 4; ++p)
    for (int s = 1; s <= 4; ++s) {
      BornesCouleurs& b = Bornes[p];
      // A maximum below 0 lets no holding pass: an empty lane range.
      const bool vide = modele.LongMax[p][s] < 0 || modele.Grille2Max[p][s] < 0;
      b.LongMin |= Voie(vide ? 0x7FFF : modele.LongMin[p][s], s);
      b.LongMax |= Voie(modele.LongMax[p][s], s);
      b.PointsMin |= Voie(vide ? 0x7FFF : modele.Grille2Min[p][s], s);
      b.PointsMax |= Voie(modele.Grille2Max[p][s], s);
    }
}

bool TestDonne::DonneAcceptable(const Tjeux& jeu, std::array<uint16_t, 5>& pointsH, std::array<uint16_t, 5>& pointsHL,
                                std::array<uint64_t, 5>& passages) const {
  const ModeleContraintes& m = Modele;
  int p = Declarant;
  for (int tour = 0; tour < 4; ++tour, p = Suivant[p]) {
    const uint64_t mot = MotMain(jeu, p);
    // The length of each suit: bits counted within each lane.
    uint64_t x = mot - ((mot >> 1) & 0x5555555555555555ull);
    x = (x & 0x3333333333333333ull) + ((x >> 2) & 0x3333333333333333ull);
    x = (x + (x >> 4)) & 0x0F0F0F0F0F0F0F0Full;
    const uint64_t longueurs = (x + (x >> 8)) & 0x00FF00FF00FF00FFull;
    // High-card points of each suit: jack 1, queen 2, king 3, ace 4.
    const uint64_t h = (mot >> 9) & (Voies1 * 0xF);
    const uint64_t pointsCouleurs =
        (h & Voies1) + 2 * ((h >> 1) & Voies1) + 3 * ((h >> 2) & Voies1) + 4 * ((h >> 3) & Voies1);
    const BornesCouleurs& b = Bornes[p];
    if (!DansBornes(longueurs, b.LongMin, b.LongMax) || !DansBornes(pointsCouleurs, b.PointsMin, b.PointsMax))
      return false;
    // A point for each card beyond the fourth of a suit: the lanes of five
    // cards or more keep their top bit once 4 is taken away.
    const uint64_t auDela = (longueurs | VoiesHaut) - 4 * Voies1;
    const uint64_t longues = ((auDela & VoiesHaut) >> 15) * 0xFFFF;
    const int points = SommeVoies(pointsCouleurs);
    const int pointsLongueur = points + SommeVoies(auDela & longues & ~VoiesHaut);
    // South's shape is a test of South's hand, wherever South sits: each
    // player's count of passes then holds only the tests of the players so far.
    if (p == Sud && Forme >= 0) {
      std::array<int, 5> l{};
      for (int s = 1; s <= 4; ++s) l[s] = static_cast<int>((longueurs >> (16 * (s - 1))) & 0xFF);
      if (!FormeValide(Forme, l)) return false;
    }
    pointsH[p] = static_cast<uint16_t>(points);
    pointsHL[p] = static_cast<uint16_t>(pointsLongueur);
    if (points < m.PHMin[p] || points > m.PHMax[p]) return false;
    if (pointsLongueur < m.PHLMin[p] || pointsLongueur > m.PHLMax[p]) return false;
    if (m.AsMin[p] != 0 || m.AsMax[p] != AsNeutreMax) {
      const int as = SommeVoies((mot >> 12) & Voies1);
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
    // More are asked for only once no other thread of this process holds
    // attempts it may still give back: a process asking holds none undrawn.
    if (Renfort && plafond == MaxEssais && Tenues == 0) {
      if (const uint64_t plus = Renfort(); plus > 0) {
        MaxEssais += std::min(plus, UINT64_MAX - MaxEssais);
        Reglement.notify_all();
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
