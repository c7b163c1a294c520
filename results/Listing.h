// The deal listing: one line per deal, each hand clubs.diamonds.hearts.spades
// from the ace down, with its high-card points and points with length.
#pragma once

#include <optional>
#include <string>

#include "dealing/StockDonnes.h"
#include "model/Langue.h"
#include "results/Par.h"

namespace tirvalde {

// The heading line: the four players' names.
std::string EnteteListing(Langue langue);

// The line of deal d (1..N), without its line end.
std::string LigneDonne(const StockDonnes& stock, int d, Langue langue);

// What a study adds to a deal's line: the declaring side's tricks in the
// study's contract ("-" when not solved), and par when known
// ("  10  par 420 4S-N 4S-S", "par 0 pass"), contracts in the language's
// letters.
std::string SuiteLigneDonne(int levees, const std::optional<TparDM>& par, Langue langue);

// A par contract in the language's letters: "4S-N", "5CX-E" ("5TX-E" in
// French).
std::string TexteContratPar(const TcontratPar& contrat, Langue langue);

// The whole listing as one text (lines ending in '\n'): the heading, an
// empty line, one line per deal, two closing lines.  Empty before any study.
std::string AfficheMains(const StockDonnes& stock, Langue langue);

}  // namespace tirvalde
