// The deal listing: one line per deal, each hand clubs.diamonds.hearts.spades
// from the ace down, with its high-card points and points with length.
#pragma once

#include <string>

#include "dealing/StockDonnes.h"
#include "model/Langue.h"

namespace tirvalde {

// The whole listing as one text (lines ending in '\n'); empty before any study.
std::string AfficheMains(const StockDonnes& stock, Langue langue);

}  // namespace tirvalde
