// Numbering of players, suits, strains and ranks, and the deal record.
//
// Players 1..4 are South, West, North, East in playing order; suits 1..4 are
// clubs, diamonds, hearts, spades; strain 5 is no trump; rank index 0..12 runs
// from the two to the ace.  A holding of one suit is a 13-bit mask (bit 0 = two,
// bit 12 = ace).  Partners have player numbers of the same parity.
#pragma once

#include <array>
#include <cstdint>

namespace tirvalde {

inline constexpr int Sud = 1, Ouest = 2, Nord = 3, Est = 4;
inline constexpr int Trefle = 1, Carreau = 2, Coeur = 3, Pique = 4, SansAtout = 5;

// Neighbour tables, indexed by player 1..4 (entry 0 unused).
inline constexpr std::array<int, 5> Suivant{0, 2, 3, 4, 1};
inline constexpr std::array<int, 5> Partenaire{0, 3, 4, 1, 2};
inline constexpr std::array<int, 5> Precedent{0, 4, 1, 2, 3};

inline constexpr uint16_t MasqueCouleurPleine = 0x1FFF;  // the 13 cards of a suit

// One deal: 16 suit masks, player-major.  Layout: m[(player-1)*4 + (suit-1)],
// 32 bytes, so a sample of ten million deals fits in 320 MB.
struct Tjeux {
  std::array<uint16_t, 16> m{};

  uint16_t& operator()(int joueur, int couleur) { return m[(joueur - 1) * 4 + (couleur - 1)]; }
  uint16_t operator()(int joueur, int couleur) const { return m[(joueur - 1) * 4 + (couleur - 1)]; }
  bool operator==(const Tjeux&) const = default;
};
static_assert(sizeof(Tjeux) == 32);

// Card number 0..51 as used when shuffling: suit c/13 + 1, rank c%13.
constexpr int CouleurDeCarte(int carte) { return carte / 13 + 1; }
constexpr int RangDeCarte(int carte) { return carte % 13; }

// True when the 16 masks hold each of the 52 cards exactly once and every
// player holds 13 cards.
bool DonneComplete(const Tjeux& jeu);

}  // namespace tirvalde
