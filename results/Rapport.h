// The texts of the results window shared by every front end: the constraint
// table and the composition report.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "dealing/StockDonnes.h"
#include "model/Contraintes.h"
#include "model/Langue.h"

namespace tirvalde {

// The constraint table: 13 rows x 5 columns, row 0 and column 0 headings.
// Rows 1..4 lengths (clubs..spades), 5..8 second grid, 9 high-card points,
// 10 points with length, 11 aces, 12 tricks; a bound cell reads " min-max".
using TableauContraintes = std::array<std::array<std::string, 5>, 13>;
TableauContraintes RenseigneSG(const ModeleContraintes& modele, Langue langue);

// The report's lines, the first one empty: drawn deals, the probability of
// the declarer's hand, then of dummy's (or a warning when the opponents'
// constraints spoil the estimate), then the time.
std::vector<std::string> RenseigneMemo(const StockDonnes& stock, int declarant,
                                       const std::array<bool, 5>& joueurContraint, const std::string& tempsCalcul,
                                       Langue langue);

// The report's standard errors, after its lines: one line for each
// probability the report gives, e.g. " Std. error P of South = 0.00123".
std::vector<std::string> LignesErreurs(const StockDonnes& stock, int declarant,
                                       const std::array<bool, 5>& joueurContraint, Langue langue);

}  // namespace tirvalde
