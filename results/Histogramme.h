// The histogram of the declaring side's tricks: its contract, the range of
// trick counts, the geometry of the bars in a given area, and the title.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/Langue.h"

namespace tirvalde {

struct Tea {
  std::string Contrat;  // e.g. "4S"
  int Niveau = 0;       // 5 minors, 4 majors, 3 no trump
  std::string NomDeclarant;
  std::array<int32_t, 14> Comptes{};
  int TMin = 0, TMax = -1;  // TMax < TMin when the counts are all 0
  int64_t Total = 0;        // deals counted
  int64_t Faites = 0;       // deals on which the game makes
};

Tea PrepareHistogramme(const std::array<int32_t, 14>& compteLevees, int couleurEtudiee, int declarant, Langue langue);

// True when t tricks make the game.
inline bool JeuFait(const Tea& tea, int levees) { return levees >= tea.Niveau + 6; }

struct Barre {
  int Levees;
  int Compte;
  int Gauche, Droite, Haut, Bas;  // pixels in the area, Bas = area height
  bool Faite;
};

// Bars for an area of `largeur` x `hauteur` pixels: width round(W / (n + 4)),
// centred, heights scaled to the largest count.
std::vector<Barre> GeometrieHistogramme(const Tea& tea, int largeur, int hauteur);

// Percentage of made games over `nbDonnes` deals.
double PourcentageFait(const Tea& tea, int64_t nbDonnes);

// The title line under the chart.
std::string TitreHistogramme(const Tea& tea, int64_t nbDonnes, const std::string& duree, Langue langue);

// The line under the title: the 95% interval of the percentage of made
// games, its ends rounded outwards to a tenth ("95% interval: 15.0% - 19.8%").
std::string LigneIntervalle(const Tea& tea, int64_t nbDonnes, Langue langue);

// A percentage 0..100 with one decimal in the language's form ("17.3",
// "17,3"); `sens` -1 rounds down, +1 up, 0 to the nearest.
std::string FormatePourcentage(double pourcentage, Langue langue, int sens = 0);

}  // namespace tirvalde
