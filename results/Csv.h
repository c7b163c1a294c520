// A study's sample as CSV for a spreadsheet, one row per deal: its number,
// the deal (PBN, from North), each hand's high-card points, the declaring
// side's tricks in the study's contract, then, when known, the 20 results of
// the table and par (the study's dealer and vulnerability).
//
//   deal,pbn,hcp_S,hcp_W,hcp_N,hcp_E,tricks[,C-S,C-W,...,NT-E][,par,par_contracts]
//
// A result not solved is an empty field; so is par when the table of a deal
// is not whole.  Lines end with CR LF as RFC 4180 has it; no field needs
// quotes (the par contracts are separated by spaces: "4S-N 4S-S").
#pragma once

#include <ostream>

#include "dealing/StockDonnes.h"
#include "run/PhaseResolution.h"
#include "run/ReglagesEtude.h"

namespace tirvalde {

// Writes deals 1..N of `stock`; stops when `sortie` fails.
void EcritCsv(std::ostream& sortie, const StockDonnes& stock, const BilanResolution& resolution,
              const ReglagesEtude& etude);

}  // namespace tirvalde
