// The constrained dealer: shuffle, deal, test, and start again until a deal
// meets every constraint.  The deals of a study are cut into blocks of
// TailleBloc deal numbers, each dealt from its own generator; one
// TListeCompose per composition thread deals the blocks that thread takes.
#pragma once

#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>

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
  TestDonne(const ModeleContraintes& modele, int declarant);

  bool DonneAcceptable(const Tjeux& jeu, std::array<uint16_t, 5>& pointsH, std::array<uint16_t, 5>& pointsHL,
                       std::array<uint64_t, 5>& passages) const;

 private:
  // A player's suit bounds, four 16-bit lanes from clubs to spades (the
  // layout of a hand's word), so that the four suits are tested at once.
  struct BornesCouleurs {
    uint64_t LongMin = 0, LongMax = 0, PointsMin = 0, PointsMax = 0;
  };

  const ModeleContraintes& Modele;
  int Declarant;
  int Forme;  // the ticked South shape entry, -1 for none
  std::array<BornesCouleurs, 5> Bornes{};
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

// The random deals the composition threads may draw, shared among them.  A
// thread takes a grant of attempts before drawing them (a few thousand at a
// time, so that the drawing loop touches no shared line) and settles it,
// saying how many it drew, when it asks for the next one or stops.  Every
// deal drawn counts, accepted or not; the cap is never passed, and a thread
// refused a grant waits while another still holds attempts it may hand back,
// so that the threads stop for the cap only when that many deals were drawn.
class ReserveEssais {
 public:
  static constexpr uint64_t Lot = 4096;

  // `maxEssais`: the cap; `seuilSansDonne`: while no deal at all has been
  // accepted (`faites` is 0) the cap is this lower one.  `arret` stops every
  // grant.
  ReserveEssais(uint64_t maxEssais, uint64_t seuilSansDonne, const std::atomic<int64_t>& faites,
                const std::atomic<bool>& arret)
      : MaxEssais(maxEssais), SeuilSansDonne(seuilSansDonne), Faites(faites), Arret(arret) {}

  // Settles the last grant (`accordees` attempts, `tirees` of them drawn) and
  // returns the next one, 0 when no more deals may be drawn.
  uint64_t Suivante(uint64_t accordees, uint64_t tirees);
  // Settles the last grant for good.
  void Rend(uint64_t accordees, uint64_t tirees);

  // Deals drawn in the grants settled so far.
  uint64_t Tirees() const { return TireesReglees.load(std::memory_order_relaxed); }

  // When set, asked for more attempts each time the cap is reached and no
  // thread holds a grant (by the thread asking for one, the reserve locked,
  // so that a process asking has no attempt left to give back): it returns
  // how many more may be drawn, 0 for none, and may wait for them.  A
  // process that deals part of a study spread over several processes gets
  // its attempts so.
  std::function<uint64_t()> Renfort;

 private:
  void Regle(uint64_t accordees, uint64_t tirees);

  uint64_t MaxEssais;
  const uint64_t SeuilSansDonne;
  const std::atomic<int64_t>& Faites;
  const std::atomic<bool>& Arret;
  std::mutex Verrou;
  std::condition_variable Reglement;
  uint64_t Engagees = 0;  // drawn in settled grants plus the grants held
  uint64_t Tenues = 0;    // attempts granted and not yet settled
  std::atomic<uint64_t> TireesReglees{0};
};

// Deals per block: block b (0-based) holds deals b * TailleBloc + 1 onwards and
// draws them, rejected deals included, from a generator in state
// SemeAlea(seed, b), so that deal i depends only on the seed and i.  The size
// must not depend on the thread count.
inline constexpr int TailleBloc = 16;

class TListeCompose {
 public:
  TListeCompose(const ModeleContraintes& modele, int declarant) : Test(modele, declarant) {}

  // Random deals drawn and passes of each player, over every block dealt.
  uint64_t Essais = 0;
  std::array<uint64_t, 5> Passages{};

  // Fills deals premiere..derniere of the store from a generator in state
  // `etatAlea`, drawing only the attempts `reserve` grants (a grant left over
  // serves the next block).  Stops early when `arret` is raised or no grant
  // is left; returns the number of deals completed.  Each finished deal adds
  // 1 to `faites`.
  int Execute(int premiere, int derniere, uint64_t etatAlea, StockDonnes& stock, const std::atomic<bool>& arret,
              ReserveEssais& reserve, std::atomic<int64_t>& faites);
  // Settles the grant still held, once this thread deals no more blocks.
  void Rend(ReserveEssais& reserve);

 private:
  TestDonne Test;
  uint64_t Accordees = 0, Restantes = 0;  // the grant held and the attempts left in it
};

}  // namespace tirvalde
