// The constrained dealer: shuffle, deal, test, and start again until a deal
// meets every constraint.  One TListeCompose per composition thread; each
// owns its generator and its counters and fills its own range of deals.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>

#include "dealing/Alea.h"
#include "dealing/StockDonnes.h"
#include "model/Cartes.h"
#include "model/Contraintes.h"

namespace tirvalde {

// The test of one drawn deal, player after player from the declarer round
// the table, South's shape with South; the first failure rejects the deal.  Points of the tested hands
// are written to `pointsH` / `pointsHL`; `passages[p]` counts the players
// that passed.
class TestDonne {
 public:
  TestDonne(const ModeleContraintes& modele, int declarant)
      : Modele(modele), Declarant(declarant), Forme(FormeCochee(modele)) {}

  bool DonneAcceptable(const Tjeux& jeu, std::array<uint16_t, 5>& pointsH, std::array<uint16_t, 5>& pointsHL,
                       std::array<uint64_t, 5>& passages) const;

 private:
  const ModeleContraintes& Modele;
  int Declarant;
  int Forme;  // the ticked South shape entry, -1 for none
};

// True when South's hand of `jeu` fits shape entry `forme` (-1: none ticked).
bool FormeSudValide(const Tjeux& jeu, int forme);

// Estimated playing tricks of a hand: the sum of the suits' values in
// hundredths, rounded to the nearest trick, halves to even.
int EstimeLevees(const Tjeux& jeu, int joueur);

// High-card points and points with length (one per card beyond the fourth).
int PointsHonneurs(const Tjeux& jeu, int joueur);
int PointsLongueur(const Tjeux& jeu, int joueur);

// Shuffles a full pack (Fisher-Yates from the top) and deals it: positions
// 0..12 to South, 13..25 West, 26..38 North, 39..51 East.
void DistribueDonne(Alea& alea, Tjeux& jeu);

class TListeCompose {
 public:
  TListeCompose(const ModeleContraintes& modele, int declarant, uint64_t etatAlea)
      : Test(modele, declarant), Generateur(etatAlea) {}

  int Premiere = 1, Derniere = 0;
  uint64_t Essais = 0;
  std::array<uint64_t, 5> Passages{};

  // Fills deals Premiere..Derniere of the store.  Stops early when `annule`
  // is raised or the shared attempt count `essaisCommuns` reaches
  // `maxEssais`; returns the number of deals completed.  Each finished deal
  // adds 1 to `faites`.
  int Execute(StockDonnes& stock, const std::atomic<bool>& arret, std::atomic<uint64_t>& essaisCommuns,
              uint64_t maxEssais, std::atomic<int64_t>& faites);

 private:
  TestDonne Test;
  Alea Generateur;
};

}  // namespace tirvalde
