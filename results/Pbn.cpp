#include "results/Pbn.h"

#include <chrono>
#include <ctime>

#include "model/NotationPbn.h"
#include "results/BilanEtude.h"
#include "results/FichierPbn.h"

namespace tirvalde {

namespace {

std::string DateDuJour() {
  const std::time_t maintenant = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  localtime_r(&maintenant, &local);
  char tampon[16];
  std::strftime(tampon, sizeof tampon, "%Y.%m.%d", &local);
  return tampon;
}

void Tag(std::ostream& sortie, const char* nom, const std::string& valeur) {
  sortie << '[' << nom << " \"" << valeur << "\"]\r\n";
}

}  // namespace

void EcritPbn(std::ostream& sortie, const std::vector<Tjeux>& donnes, const OptionsPbn& options) {
  // Dealer and vulnerability rotate with the board number as at the table.
  static constexpr int Donneur[4] = {Nord, Est, Sud, Ouest};
  static constexpr const char* Vulnerabilite[16] = {"None", "NS",  "EW",   "All", "NS",  "EW",   "All", "None",
                                                    "EW",   "All", "None", "NS",  "All", "None", "NS",  "EW"};
  const int niveau = options.Niveau >= 1 && options.Niveau <= 7 ? options.Niveau
                     : options.CouleurEtudiee <= 2              ? 5
                     : options.CouleurEtudiee <= 4              ? 4
                                                                : 3;
  const std::string contrat = std::to_string(niveau) + NomsDenominations[options.CouleurEtudiee];
  const std::string date = options.Date.empty() ? DateDuJour() : options.Date;

  sortie << "% PBN 2.1\r\n% EXPORT\r\n%\r\n";
  // A stream that failed (disk full, writing interrupted) ends the export.
  for (size_t d = 1; d < donnes.size() && sortie; ++d) {
    const int donneur = options.Donneur >= 1 && options.Donneur <= 4 ? options.Donneur : Donneur[(d - 1) % 4];
    const std::string vul = options.Vul ? TexteVulnerabilite(*options.Vul) : Vulnerabilite[(d - 1) % 16];
    Tag(sortie, "Event", options.Evenement);
    Tag(sortie, "Site", "");
    Tag(sortie, "Date", date);
    Tag(sortie, "Board", std::to_string(d));
    Tag(sortie, "West", "");
    Tag(sortie, "North", "");
    Tag(sortie, "East", "");
    Tag(sortie, "South", "");
    Tag(sortie, "Dealer", NomsJoueurs[donneur]);
    Tag(sortie, "Vulnerable", vul);
    Tag(sortie, "Deal", DonneEnPbn(donnes[d], donneur));
    Tag(sortie, "Scoring", "");
    Tag(sortie, "Declarer", NomsJoueurs[options.Declarant]);
    Tag(sortie, "Contract", contrat);
    Tag(sortie, "Result", "");
    std::optional<TparDM> par;
    if (options.Tables && d < options.Tables->size())
      par = ParDeLaDonne((*options.Tables)[d], donneur, *LitVulnerabilite(vul));
    if (par) {
      const TtableDM table = TableDeLaDonne((*options.Tables)[d]);
      // In the alphabetical order of the format's supplemental tags.
      Tag(sortie, "DoubleDummyTricks", TexteDoubleDummyTricks(table));
      EcritOptimumResultTable(sortie, table);
      Tag(sortie, "OptimumScore", TexteOptimumScore(*par));
      Tag(sortie, "ParContract", TexteParContract(*par));
    } else if (options.LeveesDeclarant && d < options.LeveesDeclarant->size() && (*options.LeveesDeclarant)[d] >= 0) {
      sortie << "[OptimumResultTable \"Declarer;Denomination\\2R;Result\\2R\"]\r\n"
             << NomsJoueurs[options.Declarant] << ' ' << NomsDenominations[options.CouleurEtudiee] << ' '
             << static_cast<int>((*options.LeveesDeclarant)[d]) << "\r\n";
    }
    sortie << "\r\n";
  }
}

}  // namespace tirvalde
