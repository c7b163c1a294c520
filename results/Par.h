// Par of a deal from its double-dummy table.
//
// The sides bid in turn, the dealer's side first.  Each may pass or name any
// higher contract, played by the partner of the side who takes more tricks in
// its strain; a contract that makes is scored undoubled, one that fails is
// scored doubled.  The auction ends when a side passes over the other side's
// contract, or when both pass at the start (score 0).  Par is the score of
// that auction with best bidding on both sides, and the par contracts are the
// contracts it can end in: for each strain and side only the lowest level
// giving the par score, with every declarer of the side who takes the most
// tricks.  A contract that fails is a par contract only when the other side
// cannot reach the par score by bidding on (an opening, or a sacrifice lower
// than needed, that happens to tie with par is not one).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/Marque.h"
#include "solver/TableDM.h"

namespace tirvalde {

struct TcontratPar {
  int8_t Niveau = 0;        // 1..7
  int8_t Denomination = 0;  // 1..5
  int8_t Declarant = 0;     // 1..4
  bool Contre = false;      // the contract fails: a sacrifice, doubled
  bool operator==(const TcontratPar&) const = default;
};

struct TparDM {
  int Score = 0;                      // North-South's view
  std::vector<TcontratPar> Contrats;  // empty when the deal is passed out
  bool operator==(const TparDM&) const = default;
};

// Par of a complete table (TtableDM::Complete) for `donneur` (1..4).
TparDM CalculePar(const TtableDM& table, int donneur, Vulnerabilite vulnerabilite);

// "3NT-E", "4SX-N": level, strain (C D H S NT), X when doubled, declarer.
std::string TexteContrat(const TcontratPar& contrat);

}  // namespace tirvalde
