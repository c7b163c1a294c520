// What a sample says of the opening lead against one contract: for each suit
// of the leader, and for each place of the card in its suit, how often that
// lead beats the contract and how many tricks the defence takes after it.
//
// A suit is counted on a deal only when the leader holds it, and by its best
// card for that deal; a place (top, second highest, fourth highest, lowest,
// singleton) once for each suit that has such a card, so that its figures
// are per lead, and a card may hold several places (the lower card of a
// doubleton is second highest and lowest).  Suits of equal length are ranked
// spades, hearts, diamonds, clubs.
#pragma once

#include <array>
#include <cstdint>

namespace tirvalde {

// Places of a card in its suit.
enum class PlaceCarte { Tete, Deuxieme, Quatrieme, PlusBasse, Singleton };
inline constexpr int NbPlacesCarte = 5;

// One figure of the lead view: deals where the lead was possible, deals
// where it beat the contract, and the defence's tricks summed over them.
struct CompteEntame {
  uint64_t Donnes = 0, Chutes = 0, PlisDefense = 0;
  double PartChutes() const { return Donnes ? static_cast<double>(Chutes) / static_cast<double>(Donnes) : 0.0; }
  double MoyenneDefense() const {
    return Donnes ? static_cast<double>(PlisDefense) / static_cast<double>(Donnes) : 0.0;
  }
};

// The declaring side's tricks after each card the leader may lead:
// [suit 1..4][rank 0..12], -1 for a card the leader does not hold.
using ValeursEntames = std::array<std::array<int8_t, 13>, 5>;

struct BilanEntames {
  std::array<CompteEntame, 5> ParCouleur{};       // suits 1..4, clubs..spades (entry 0 unused)
  std::array<CompteEntame, 4> ParRangLongueur{};  // longest, second, third, shortest suit
  std::array<CompteEntame, NbPlacesCarte> ParPlace{};
  uint64_t Donnes = 0, Battables = 0;  // deals, and deals where some lead beats the contract

  // Adds one deal.  `main` is the leader's hand (suit masks 1..4), `plisContrat`
  // the tricks the contract needs (level + 6).
  void Ajoute(const std::array<uint16_t, 5>& main, const ValeursEntames& valeurs, int plisContrat);
  void Fusionne(const BilanEntames& autre);
};

// The places of rank `rang` in the holding `couleur` (which holds it), as a
// mask of bits 1 << PlaceCarte.
unsigned PlacesDeCarte(uint16_t couleur, int rang);

}  // namespace tirvalde
