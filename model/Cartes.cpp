/*
 * Checks a deal suit by suit for stray, duplicate or absent cards, then hand by hand.
 */
#include "model/Cartes.h"

#include "model/Tables.h"

namespace tirvalde {

bool DonneComplete(const Tjeux& jeu) {
  for (int s = 1; s <= 4; ++s) {
    uint32_t vus = 0;
    for (int p = 1; p <= 4; ++p) {
      if (jeu(p, s) & ~uint32_t{MasqueCouleurPleine}) return false;
      if (vus & jeu(p, s)) return false;
      vus |= jeu(p, s);
    }
    if (vus != MasqueCouleurPleine) return false;
  }
  // Four complete suits may still be split 14 cards against 12.
  for (int p = 1; p <= 4; ++p) {
    int cartes = 0;
    for (int s = 1; s <= 4; ++s) cartes += NbCartes(jeu(p, s));
    if (cartes != 13) return false;
  }
  return true;
}

}  // namespace tirvalde
