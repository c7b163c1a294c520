#include "results/BilanEntames.h"

#include <algorithm>
#include <bit>

namespace tirvalde {

namespace {

void Compte(CompteEntame& c, int plisDefense, bool chute) {
  ++c.Donnes;
  c.Chutes += chute ? 1 : 0;
  c.PlisDefense += static_cast<uint64_t>(plisDefense);
}

}  // namespace

unsigned PlacesDeCarte(uint16_t couleur, int rang) {
  const int longueur = std::popcount(couleur);
  if (longueur == 1) return 1u << static_cast<int>(PlaceCarte::Singleton);
  // Position from the top: 1 for the highest card.
  const int depuisHaut = std::popcount(static_cast<uint16_t>(couleur >> rang));
  unsigned places = 0;
  if (depuisHaut == 1) places |= 1u << static_cast<int>(PlaceCarte::Tete);
  if (depuisHaut == 2) places |= 1u << static_cast<int>(PlaceCarte::Deuxieme);
  if (depuisHaut == 4) places |= 1u << static_cast<int>(PlaceCarte::Quatrieme);
  if (depuisHaut == longueur) places |= 1u << static_cast<int>(PlaceCarte::PlusBasse);
  return places;
}

void BilanEntames::Ajoute(const std::array<uint16_t, 5>& main, const ValeursEntames& valeurs, int plisContrat) {
  ++Donnes;
  bool battable = false;
  // Suits from the longest down; equal lengths spades first.
  std::array<int, 4> ordre{4, 3, 2, 1};
  std::stable_sort(ordre.begin(), ordre.end(),
                   [&](int a, int b) { return std::popcount(main[a]) > std::popcount(main[b]); });
  for (int place = 0; place < 4; ++place) {
    const int s = ordre[place];
    if (main[s] == 0) continue;
    int meilleure = 13;  // fewest tricks for declarer over the suit's cards
    for (int r = 0; r < 13; ++r) {
      if (!(main[s] >> r & 1)) continue;
      const int plis = valeurs[s][r];
      meilleure = std::min(meilleure, plis);
      const bool chute = plis < plisContrat;
      battable = battable || chute;
      const unsigned places = PlacesDeCarte(main[s], r);
      for (int k = 0; k < NbPlacesCarte; ++k)
        if (places >> k & 1) Compte(ParPlace[k], 13 - plis, chute);
    }
    Compte(ParCouleur[s], 13 - meilleure, meilleure < plisContrat);
    Compte(ParRangLongueur[place], 13 - meilleure, meilleure < plisContrat);
  }
  Battables += battable ? 1 : 0;
}

void BilanEntames::Fusionne(const BilanEntames& autre) {
  const auto ajoute = [](CompteEntame& a, const CompteEntame& b) {
    a.Donnes += b.Donnes;
    a.Chutes += b.Chutes;
    a.PlisDefense += b.PlisDefense;
  };
  for (int i = 0; i < 5; ++i) ajoute(ParCouleur[i], autre.ParCouleur[i]);
  for (int i = 0; i < 4; ++i) ajoute(ParRangLongueur[i], autre.ParRangLongueur[i]);
  for (int i = 0; i < NbPlacesCarte; ++i) ajoute(ParPlace[i], autre.ParPlace[i]);
  Donnes += autre.Donnes;
  Battables += autre.Battables;
}

}  // namespace tirvalde
