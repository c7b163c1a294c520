// The constraint model of a study: inclusive bounds per player (and suit),
// the South shape entries, and the flags derived from them.
//
// Arrays are indexed by player 1..4 and suit 1..4 (entry 0 unused).  The
// second grid bounds the high-card points a player holds in one suit (0..10).
#pragma once

#include <array>
#include <cstdint>

#include "model/Cartes.h"

namespace tirvalde {

inline constexpr int NbFormesSud = 17;

// Neutral bounds: a player with only these is unconstrained.
inline constexpr int LongNeutreMax = 13, Grille2NeutreMax = 10, PHNeutreMax = 34, PHLNeutreMax = 36, AsNeutreMax = 4,
                     LeveesNeutreMax = 13;

using ParJoueur = std::array<int, 5>;
using ParJoueurCouleur = std::array<std::array<int, 5>, 5>;

struct ModeleContraintes {
  ParJoueurCouleur LongMin{}, LongMax{}, Grille2Min{}, Grille2Max{};
  ParJoueur PHMin{}, PHMax{}, PHLMin{}, PHLMax{}, AsMin{}, AsMax{}, LeveesMin{}, LeveesMax{};
  std::array<bool, 5> LeveesActif{};
  std::array<bool, 5> JoueurContraint{};
  std::array<bool, NbFormesSud> FormesSud{};

  // Every bound neutral, no shape ticked (the reset of the constraint window).
  static ModeleContraintes Neutre();

  // Sets LeveesActif and JoueurContraint from the bounds (a player is
  // constrained by any bound off its neutral value, aces included, and South
  // by a ticked shape as well).
  void CalculeDrapeaux();
};

// The first ticked shape entry 0..16, or -1 when none is ticked.
int FormeCochee(const ModeleContraintes& modele);

// Narrows South's suit lengths for the first ticked shape entry (0..13 act).
void RestreintLongueursSud(ModeleContraintes& modele);

// True when South's lengths (clubs, diamonds, hearts, spades at index 1..4)
// fit shape entry `forme` (0..16); true for -1 (no entry ticked).
bool FormeValide(int forme, const std::array<int, 5>& longueurs);

// The consistency test: false when no deal can meet the constraints by
// simple counting: a minimum above its maximum; the lengths of a suit or of a
// hand against 13; the points against 40 in all and 10 a suit; each hand on
// its own (the lengths, suit points, points, points with length, aces and
// trick estimate it can hold together, and South's shape); each suit's
// honours shared among the hands; the four aces given out with the points
// adding up to 40.  Never false for a set some deal meets.
bool Coherent(const ModeleContraintes& modele);

}  // namespace tirvalde
