// Output pieces shared by `deal` and `study`.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "cli/OptionsEtude.h"
#include "dealing/StockDonnes.h"
#include "run/PhaseComposition.h"

namespace tirvalde::cli {

// The composition report, one line each, in the study's language.
void ImprimeRapport(const OptionsEtude& options, const StockDonnes& stock, const BilanComposition& bilan);

// The counters, probabilities and time of the composition (and the deals
// with --list) for scripts.
nlohmann::json JsonComposition(const OptionsEtude& options, const StockDonnes& stock, const BilanComposition& bilan);

// Writes the PBN file asked for with --pbn; false (and a message) on failure.
bool EcritFichierPbn(const OptionsEtude& options, const StockDonnes& stock, const std::vector<int8_t>* levees);

}  // namespace tirvalde::cli
