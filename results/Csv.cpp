#include "results/Csv.h"

#include "model/NotationPbn.h"
#include "results/BilanEtude.h"

namespace tirvalde {

void EcritCsv(std::ostream& sortie, const StockDonnes& stock, const BilanResolution& resolution,
              const ReglagesEtude& etude) {
  const bool tables = !resolution.Tables.empty();
  const bool par = etude.Table && tables;
  sortie << "deal,pbn,hcp_S,hcp_W,hcp_N,hcp_E,tricks";
  if (tables)
    for (int s = 1; s <= 5; ++s)
      for (int j = 1; j <= 4; ++j) sortie << ',' << NomsDenominations[s] << '-' << NomsJoueurs[j];
  if (par) sortie << ",par,par_contracts";
  sortie << "\r\n";
  for (int d = 1; d <= stock.NbDonnes() && sortie; ++d) {
    sortie << d << ',' << DonneEnPbn(stock.Donnes[d], Nord);
    for (int j = 1; j <= 4; ++j) sortie << ',' << static_cast<int>(stock.PointsH[d][j]);
    sortie << ',';
    if (static_cast<size_t>(d) < resolution.LeveesDeclarant.size() && resolution.LeveesDeclarant[d] >= 0)
      sortie << static_cast<int>(resolution.LeveesDeclarant[d]);
    if (tables) {
      const TableDonne& t = resolution.Tables[d];
      for (int s = 1; s <= 5; ++s)
        for (int j = 1; j <= 4; ++j) {
          sortie << ',';
          if (t[IndexTable(s, j)] >= 0) sortie << static_cast<int>(t[IndexTable(s, j)]);
        }
    }
    if (par) {
      sortie << ',';
      if (const auto p = ParDeLaDonne(resolution.Tables[d], etude.Donneur, etude.Vul)) {
        sortie << p->Score << ',';
        if (p->Contrats.empty()) sortie << "Pass";
        for (size_t i = 0; i < p->Contrats.size(); ++i) sortie << (i ? " " : "") << TexteContrat(p->Contrats[i]);
      } else {
        sortie << ',';
      }
    }
    sortie << "\r\n";
  }
}

}  // namespace tirvalde
