#include "results/Listing.h"

#include "model/Cartes.h"
#include "model/Textes.h"

namespace tirvalde {

std::string AfficheMains(const StockDonnes& stock, Langue langue) {
  if (stock.NbEssais == 0) return {};
  const int n = stock.NbDonnes();
  std::string entete;
  for (int p = 1; p <= 4; ++p) entete += std::string(15, ' ') + NomJoueur(p, langue);

  std::string texte;
  texte.reserve(static_cast<size_t>(n + 4) * 150);
  texte += "   " + entete + "\n\n";
  for (int d = 1; d <= n; ++d) {
    texte += "    " + Aligne(d, 6) + "  ";
    const Tjeux& jeu = stock.Donnes[d];
    for (int p = 1; p <= 4; ++p) {
      for (int s = 1; s <= 4; ++s) {
        if (s > 1) texte += '.';
        for (int r = 12; r >= 0; --r)
          if (jeu(p, s) & (1u << r)) texte += LettreRang(r, langue);
      }
      texte += " [" + Aligne(stock.PointsH[d][p], 2) + "][" + Aligne(stock.PointsHL[d][p], 2) + "] ";
    }
    texte += '\n';
  }
  texte += "   \n   \n";
  return texte;
}

}  // namespace tirvalde
