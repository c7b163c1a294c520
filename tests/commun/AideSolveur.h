// Helpers of the solver tests: a plain minimax that tries every legal card,
// random endings to compare the solver with it, and how many saved deals of
// the shared fixtures are compared.
#pragma once

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "solver/SolveurDM.h"
#include "tests/commun/OutilsTests.h"

namespace tirvalde::essais {

using tirvalde::DonneSauvee;
using tirvalde::TestsReduits;

// ---------------------------------------------------------------------------
// Plain minimax: every legal card is tried, nothing is pruned or stored.

struct Partie {
  uint16_t mains[5][5] = {};
  int atout = 0;
};

inline int GagnantPli(const Partie& p, const std::vector<std::pair<int, int>>& pli, int meneur) {
  int gagnant = meneur, couleurGagnante = pli[0].first, rangGagnant = pli[0].second, q = meneur;
  for (int i = 1; i < 4; ++i) {
    q = Suivant[q];
    const auto [s, r] = pli[i];
    if (s == couleurGagnante && r > rangGagnant)
      rangGagnant = r, gagnant = q;
    else if (s != couleurGagnante && s == p.atout)
      couleurGagnante = s, rangGagnant = r, gagnant = q;
  }
  return gagnant;
}

// Tricks North-South take from the start of the current trick on; `pli`
// holds the cards already played to it (suit, rank), led by `meneur`.
inline int MinimaxNS(Partie& p, std::vector<std::pair<int, int>>& pli, int meneur) {
  if (pli.size() == 4) {
    const int gagnant = GagnantPli(p, pli, meneur);
    int restant = 0;
    for (int s = 1; s <= 4; ++s) restant += __builtin_popcount(p.mains[gagnant][s]);
    std::vector<std::pair<int, int>> suivant;
    return (gagnant % 2 == 1 ? 1 : 0) + (restant ? MinimaxNS(p, suivant, gagnant) : 0);
  }
  int joueur = meneur;
  for (size_t i = 0; i < pli.size(); ++i) joueur = Suivant[joueur];
  const bool ns = joueur % 2 == 1;
  int meilleur = ns ? -1 : 99;
  const int entame = pli.empty() ? 0 : pli[0].first;
  const bool fournit = entame && p.mains[joueur][entame];
  for (int s = 1; s <= 4; ++s) {
    if (fournit && s != entame) continue;
    for (int r = 0; r < 13; ++r) {
      if (!(p.mains[joueur][s] & (1u << r))) continue;
      p.mains[joueur][s] &= static_cast<uint16_t>(~(1u << r));
      pli.emplace_back(s, r);
      const int v = MinimaxNS(p, pli, meneur);
      pli.pop_back();
      p.mains[joueur][s] |= static_cast<uint16_t>(1u << r);
      meilleur = ns ? std::max(meilleur, v) : std::min(meilleur, v);
    }
  }
  return meilleur;
}

// Tricks of the side of `joueur`, the player to play.
inline int Minimax(Partie& p, int joueur, std::vector<std::pair<int, int>>& pli, int meneur) {
  int total = 0;
  for (int s = 1; s <= 4; ++s) total += __builtin_popcount(p.mains[joueur][s]);
  const int ns = MinimaxNS(p, pli, meneur);
  return joueur % 2 == 1 ? ns : total - ns;
}

// A random ending of `nbPlis` tricks with `jouees` cards already played.
struct Fin {
  TdonneDM donne;
  Partie partie;
  std::vector<std::pair<int, int>> pli;
  int joueur = 0;
};

inline Fin FinAleatoire(std::mt19937& alea, int nbPlis, int denomination, int entameur, int jouees) {
  Fin f;
  std::vector<int> paquet(52);
  for (int i = 0; i < 52; ++i) paquet[i] = i;
  std::shuffle(paquet.begin(), paquet.end(), alea);
  for (int q = 1; q <= 4; ++q)
    for (int i = 0; i < nbPlis; ++i) {
      const int c = paquet[(q - 1) * nbPlis + i];
      f.partie.mains[q][CouleurDeCarte(c)] |= static_cast<uint16_t>(1u << RangDeCarte(c));
    }
  f.partie.atout = denomination % 5;
  f.donne.Denomination = static_cast<uint8_t>(denomination);
  f.donne.Entameur = static_cast<uint8_t>(entameur);
  int q = entameur;
  for (int i = 0; i < jouees; ++i, q = Suivant[q]) {
    std::vector<std::pair<int, int>> legales;
    const int entame = f.pli.empty() ? 0 : f.pli[0].first;
    const bool fournit = entame && f.partie.mains[q][entame];
    for (int s = 1; s <= 4; ++s)
      for (int r = 0; r < 13; ++r)
        if ((f.partie.mains[q][s] & (1u << r)) && (!fournit || s == entame)) legales.emplace_back(s, r);
    const auto carte = legales[std::uniform_int_distribution<size_t>(0, legales.size() - 1)(alea)];
    f.partie.mains[q][carte.first] &= static_cast<uint16_t>(~(1u << carte.second));
    f.pli.push_back(carte);
    f.donne.CouleursJouees[i] = static_cast<uint8_t>(carte.first);
    f.donne.RangsJoues[i] = static_cast<int8_t>(carte.second);
  }
  f.joueur = q;
  for (int p = 1; p <= 4; ++p)
    for (int s = 1; s <= 4; ++s) f.donne.Mains(p, s) = f.partie.mains[p][s];
  return f;
}

inline std::string Decrit(const Fin& f) {
  std::ostringstream o;
  o << "strain " << int(f.donne.Denomination) << ", leader " << int(f.donne.Entameur) << ", hands";
  for (int p = 1; p <= 4; ++p) {
    o << " " << p << ":";
    for (int s = 4; s >= 1; --s) o << std::hex << f.donne.Mains(p, s) << (s > 1 ? "." : "") << std::dec;
  }
  o << ", played";
  for (auto [s, r] : f.pli) o << " " << s << "/" << r;
  return o.str();
}

// How many saved deals are compared: the whole file, or a few under the
// sanitizers; TIRVALDE_DONNES_FIXTURE overrides it.
inline int NbDonnesFixture() {
  if (const char* v = std::getenv("TIRVALDE_DONNES_FIXTURE")) return std::atoi(v);
  return TestsReduits() ? 5 : 500;
}

}  // namespace tirvalde::essais
