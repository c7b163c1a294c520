// The end of a study, shared by every front end that runs one: whatever
// computed the sample and its solutions, the same report, histogram, listing
// and files come out.
#pragma once

#include "cli/OptionsEtude.h"
#include "dealing/StockDonnes.h"
#include "run/PhaseComposition.h"
#include "run/PhaseResolution.h"

namespace tirvalde::cli {

// Prints the study's report, histogram and listing (text or JSON) and writes
// the PBN file asked for; sets `statut` as the study's exit status (3 with
// the honest count when the solving phase was interrupted).
void ImprimeEtude(const OptionsEtude& options, const StockDonnes& stock, const BilanComposition& composition,
                  const BilanResolution& resolution, int& statut);

// A prepared study run in this process: dealt and solved on its threads with
// Ctrl-C and the progress bars, then printed by ImprimeEtude.
void EtudeUnProcessus(const OptionsEtude& options, int& statut);

}  // namespace tirvalde::cli
