// The deal listing: one line per deal, each hand clubs.diamonds.hearts.spades
// from the ace down, with its high-card points and points with length.
#pragma once

#include <string>

#include "dealing/StockDonnes.h"
#include "model/Langue.h"

namespace tirvalde {

// The heading line: the four players' names.
std::string EnteteListing(Langue langue);

// The line of deal d (1..N), without its line end.
std::string LigneDonne(const StockDonnes& stock, int d, Langue langue);

// The whole listing as one text (lines ending in '\n'): the heading, an
// empty line, one line per deal, two closing lines.  Empty before any study.
std::string AfficheMains(const StockDonnes& stock, Langue langue);

}  // namespace tirvalde
