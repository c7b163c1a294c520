// What a user types for a strain or a declarer, read the same way by every
// command, and bad input quoted safely in messages.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tirvalde {

// Strain 1..5 (clubs, diamonds, hearts, spades, no trump) of a word, whatever
// its case: C or T clubs, D or K diamonds, H hearts, S or P spades, NT, N or SA
// no trump.  0 for anything else.
int DenominationDeTexte(std::string_view texte);

// Player 1..4 of a one-letter word S, W (or O), N, E, whatever its case; else 0.
int JoueurDeTexte(std::string_view texte);

// The text between double quotes, fit for a one-line message: control bytes
// and bytes that are not UTF-8 written as \t, \r, \n or \xHH, and the text cut
// after `longueurMax` characters with "..." added.
std::string Cite(std::string_view texte, size_t longueurMax = 80);

// The same without the quotes, for a message that holds bad input.
std::string Echappe(std::string_view texte, size_t longueurMax);

}  // namespace tirvalde
