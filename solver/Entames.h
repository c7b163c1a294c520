// The value of every card the player to play may play: his side's tricks with
// best play after that card.  For a full deal with nothing played yet, that
// is the value of every opening lead.
//
// Cards of one run (touching in the player's hand once the other hands and
// the cards already on the table are considered: no card between them is
// held by another player or lies on the table) lead to the same result, so
// each run is solved once, through its top card, and every card is reported.
#pragma once

#include <array>
#include <cstdint>

#include "model/Cartes.h"
#include "solver/SolveurDM.h"

namespace tirvalde {

// The cards of one player, spades to clubs and from the ace down, with a
// count for each.
struct TvaleursCartes {
  int Joueur = 0;  // the player whose cards these are
  int Nombre = 0;  // cards listed
  std::array<int8_t, 13> Couleurs{};
  std::array<int8_t, 13> Rangs{};
  std::array<int8_t, 13> Levees{};  // tricks (whose side: see the function); -1 when the solver rejected the position
  int NbResolues = 0;               // searches made: one per run of equivalent cards
};

// For the position `donne` (cards already played to the current trick in
// CouleursJouees/RangsJoues, at most three), every legal card of the player
// to play, and the tricks his side takes from the start of the current trick
// on after it.  Returns false when the search was cancelled through the
// solver's flag.  A position the solver rejects gives no card (Nombre 0).
bool ValeursCartes(TListeSDM& solveur, const TdonneDM& donne, TvaleursCartes& valeurs);

// Every opening lead of a full deal in `denomination` with `declarant`
// declaring: the cards of the player on his left, each with the declaring
// side's tricks after it.  The smallest of them is the table's result.
bool CalculeEntames(TListeSDM& solveur, const Tjeux& jeu, int denomination, int declarant, TvaleursCartes& entames);

}  // namespace tirvalde
