#include "results/Listing.h"

#include "model/Cartes.h"
#include "model/Textes.h"

namespace tirvalde {

std::string EnteteListing(Langue langue) {
  std::string entete = "   ";
  for (int p = 1; p <= 4; ++p) entete += std::string(15, ' ') + NomJoueur(p, langue);
  return entete;
}

std::string LigneDonne(const StockDonnes& stock, int d, Langue langue) {
  std::string ligne = "    " + Aligne(d, 6) + "  ";
  const Tjeux& jeu = stock.Donnes[d];
  for (int p = 1; p <= 4; ++p) {
    for (int s = 1; s <= 4; ++s) {
      if (s > 1) ligne += '.';
      for (int r = 12; r >= 0; --r)
        if (jeu(p, s) & (1u << r)) ligne += LettreRang(r, langue);
    }
    ligne += " [" + Aligne(stock.PointsH[d][p], 2) + "][" + Aligne(stock.PointsHL[d][p], 2) + "] ";
  }
  return ligne;
}

std::string SuiteLigneDonne(int levees, const std::optional<TparDM>& par, Langue langue) {
  const TableLangue& t = RemplitLangue(langue);
  std::string suite = levees >= 0 ? Aligne(levees, 3) : "  -";
  if (!par) return suite;
  suite += "  " + t.MotPar + " " + std::to_string(par->Score);
  if (par->Contrats.empty()) suite += " " + t.MotPasse;
  for (const TcontratPar& c : par->Contrats) suite += " " + TexteContratPar(c, langue);
  return suite;
}

std::string TexteContratPar(const TcontratPar& c, Langue langue) {
  return std::to_string(c.Niveau) + LettresCouleur(c.Denomination, langue) + (c.Contre ? "X" : "") + "-" +
         RemplitLangue(langue).LettresLignes[c.Declarant - 1];
}

std::string AfficheMains(const StockDonnes& stock, Langue langue) {
  if (stock.NbEssais == 0) return {};
  const int n = stock.NbDonnes();
  std::string texte;
  texte.reserve(static_cast<size_t>(n + 4) * 130);
  texte += EnteteListing(langue) + "\n\n";
  for (int d = 1; d <= n; ++d) {
    texte += LigneDonne(stock, d, langue);
    texte += '\n';
  }
  texte += "   \n   \n";
  return texte;
}

}  // namespace tirvalde
