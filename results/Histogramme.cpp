#include "results/Histogramme.h"

#include <algorithm>
#include <cmath>

#include "model/Textes.h"
#include "results/Statistiques.h"

namespace tirvalde {

Tea PrepareHistogramme(const std::array<int32_t, 14>& compteLevees, int couleurEtudiee, int declarant, Langue langue) {
  Tea tea;
  tea.Niveau = couleurEtudiee <= 2 ? 5 : couleurEtudiee <= 4 ? 4 : 3;
  tea.Contrat = std::to_string(tea.Niveau) + LettresCouleur(couleurEtudiee, langue);
  tea.NomDeclarant = NomJoueur(declarant, langue);
  tea.Comptes = compteLevees;
  tea.TMin = 14;
  tea.TMax = -1;
  for (int t = 0; t <= 13; ++t) {
    if (tea.Comptes[t] <= 0) continue;
    tea.TMin = std::min(tea.TMin, t);
    tea.TMax = std::max(tea.TMax, t);
    tea.Total += tea.Comptes[t];
    if (JeuFait(tea, t)) tea.Faites += tea.Comptes[t];
  }
  if (tea.TMax < 0) tea.TMin = 0;
  return tea;
}

std::vector<Barre> GeometrieHistogramme(const Tea& tea, int largeur, int hauteur) {
  std::vector<Barre> barres;
  if (tea.TMax < tea.TMin) return barres;
  const int n = tea.TMax - tea.TMin + 1;
  const int w = static_cast<int>(std::nearbyint(static_cast<double>(largeur) / (n + 4)));
  const int x0 = n % 2 == 0 ? largeur / 2 - (n / 2) * w : largeur / 2 - (n / 2) * w - w / 2;
  int vmax = 0;
  for (int t = tea.TMin; t <= tea.TMax; ++t) vmax = std::max(vmax, tea.Comptes[t]);
  const float echelle = static_cast<float>(hauteur) / static_cast<float>(vmax);
  for (int i = 0; i < n; ++i) {
    const int t = tea.TMin + i;
    Barre barre;
    barre.Levees = t;
    barre.Compte = tea.Comptes[t];
    barre.Gauche = x0 + i * w;
    barre.Droite = barre.Gauche + w;
    barre.Bas = hauteur;
    barre.Haut = hauteur - static_cast<int>(std::nearbyint(static_cast<float>(barre.Compte) * echelle));
    barre.Faite = JeuFait(tea, t);
    barres.push_back(barre);
  }
  return barres;
}

double PourcentageFait(const Tea& tea, int64_t nbDonnes) {
  return nbDonnes > 0 ? static_cast<double>(tea.Faites) * 100.0 / static_cast<double>(nbDonnes) : 0.0;
}

std::string TitreHistogramme(const Tea& tea, int64_t nbDonnes, const std::string& duree, Langue langue) {
  const TableLangue& t = RemplitLangue(langue);
  return FormateProba(1, PourcentageFait(tea, nbDonnes), langue) + t.TitrePour + tea.Contrat + t.TitrePar +
         tea.NomDeclarant + t.TitreSurEchantillon + std::to_string(nbDonnes) + t.TitreDonnes + t.TitreTemps + duree;
}

std::string FormatePourcentage(double pourcentage, Langue langue, int sens) {
  double dixiemes = pourcentage * 10.0;
  // A hair of slack so that 15.0 computed as 14.99999... is not floored to 14.9.
  dixiemes = sens < 0 ? std::floor(dixiemes + 1e-9) : sens > 0 ? std::ceil(dixiemes - 1e-9) : std::nearbyint(dixiemes);
  const auto n = static_cast<int64_t>(dixiemes);
  std::string texte = std::to_string(n / 10) + (langue == Langue::Francais ? "," : ".") + std::to_string(n % 10);
  return texte;
}

std::string LigneIntervalle(const Tea& tea, int64_t nbDonnes, Langue langue) {
  const auto [bas, haut] = IntervalleWilson(static_cast<uint64_t>(tea.Faites), static_cast<uint64_t>(nbDonnes));
  return Remplit(RemplitLangue(langue).LigneIntervalle,
                 {FormatePourcentage(bas * 100.0, langue, -1), FormatePourcentage(haut * 100.0, langue, +1)});
}

}  // namespace tirvalde
