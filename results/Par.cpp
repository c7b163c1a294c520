// The auction is solved backwards from 7NT: the value of a position is the
// North-South score with best bidding from there, a position being the last
// contract named and the side to speak (the other side named it).  The par
// contracts are then collected by walking every best choice from the start.
#include "results/Par.h"

#include <algorithm>
#include <array>
#include <functional>

#include "model/NotationPbn.h"

namespace tirvalde {

namespace {

constexpr int NbContrats = 35;  // 1C 1D 1H 1S 1NT 2C ... 7NT
constexpr int Niveau(int b) { return b / 5 + 1; }
constexpr int Denomination(int b) { return b % 5 + 1; }

// Side 0 is North-South (players 1 and 3), side 1 East-West.
constexpr int Camp(int joueur) { return joueur % 2 == 1 ? 0 : 1; }

struct Encheres {
  std::array<std::array<int, 2>, NbContrats> Marque{};  // [contract][side that plays it]: NS score
  std::array<std::array<int, 2>, NbContrats> Valeur{};  // [contract][side to speak]: NS score with best bidding

  // True when `a` is better than `b` for side `c`.
  static bool Mieux(int c, int a, int b) { return c == 0 ? a > b : a < b; }
};

}  // namespace

std::string TexteContrat(const TcontratPar& contrat) {
  return std::to_string(contrat.Niveau) + NomsDenominations[contrat.Denomination] + (contrat.Contre ? "X" : "") + "-" +
         NomsJoueurs[contrat.Declarant];
}

TparDM CalculePar(const TtableDM& table, int donneur, Vulnerabilite vulnerabilite) {
  Encheres e;
  // Tricks of each side in each strain, from its better declarer.
  auto levees = [&](int d, int c) {
    return std::max<int>(table(d, c == 0 ? Sud : Ouest), table(d, c == 0 ? Nord : Est));
  };
  for (int b = 0; b < NbContrats; ++b)
    for (int c = 0; c < 2; ++c) {
      const int n = Niveau(b), d = Denomination(b), l = levees(d, c);
      const int m = MarqueContrat(n, d, l >= n + 6 ? 0 : 1, Vulnerable(vulnerabilite, c == 0 ? Sud : Ouest), l);
      e.Marque[b][c] = c == 0 ? m : -m;
    }
  // Valeur[b][c]: side c to speak over contract b named by side 1 - c.
  for (int b = NbContrats - 1; b >= 0; --b)
    for (int c = 0; c < 2; ++c) {
      int v = e.Marque[b][1 - c];  // pass
      for (int b2 = b + 1; b2 < NbContrats; ++b2)
        if (Encheres::Mieux(c, e.Valeur[b2][1 - c], v)) v = e.Valeur[b2][1 - c];
      e.Valeur[b][c] = v;
    }
  // The start: the dealer's side speaks; if it passes the other side may
  // pass the deal out or open.
  const int cd = Camp(donneur), co = 1 - cd;
  int apresPasse = 0;
  for (int b = 0; b < NbContrats; ++b)
    if (Encheres::Mieux(co, e.Valeur[b][cd], apresPasse)) apresPasse = e.Valeur[b][cd];
  int par = apresPasse;
  for (int b = 0; b < NbContrats; ++b)
    if (Encheres::Mieux(cd, e.Valeur[b][co], par)) par = e.Valeur[b][co];

  // Every contract a best auction can end in.  A contract that fails ends it
  // only when the other side cannot keep the par score by bidding on: facing
  // an opening or a cheap sacrifice that ties with par, that side bids its
  // own contract, and the auction ends in the sacrifice over it.
  auto fait = [&](int b, int c) { return levees(Denomination(b), c) >= Niveau(b) + 6; };
  std::array<std::array<bool, 2>, NbContrats> final{}, vu{};
  // Side c to speak over contract b of side 1 - c.
  std::function<void(int, int)> parcourt = [&](int b, int c) {
    if (vu[b][c]) return;
    vu[b][c] = true;
    bool enchereSuivante = false;
    for (int b2 = b + 1; b2 < NbContrats; ++b2)
      if (e.Valeur[b2][1 - c] == par) {
        enchereSuivante = true;
        parcourt(b2, 1 - c);
      }
    if (e.Marque[b][1 - c] == par && (fait(b, 1 - c) || !enchereSuivante)) final[b][1 - c] = true;
  };
  for (int b = 0; b < NbContrats; ++b) {
    if (e.Valeur[b][co] == par) parcourt(b, co);                       // the dealer's side opens
    if (apresPasse == par && e.Valeur[b][cd] == par) parcourt(b, cd);  // the other side opens
  }

  TparDM resultat;
  resultat.Score = par;
  for (int d = 1; d <= 5; ++d)
    for (int c = 0; c < 2; ++c) {
      int b = d - 1;
      while (b < NbContrats && !final[b][c]) b += 5;
      if (b >= NbContrats) continue;
      const int l = levees(d, c);
      // Declarers in the order N E S W, as a PBN deal starts.
      for (int j : {Nord, Est, Sud, Ouest})
        if (Camp(j) == c && table(d, j) == l)
          resultat.Contrats.push_back(
              {static_cast<int8_t>(Niveau(b)), static_cast<int8_t>(d), static_cast<int8_t>(j), l < Niveau(b) + 6});
    }
  std::stable_sort(resultat.Contrats.begin(), resultat.Contrats.end(), [](const TcontratPar& a, const TcontratPar& b) {
    return a.Niveau * 5 + a.Denomination < b.Niveau * 5 + b.Denomination;
  });
  return resultat;
}

}  // namespace tirvalde
