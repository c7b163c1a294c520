// `tirvalde-cli study`: deals a sample, solves every deal double dummy and
// prints the report and the histogram of the declaring side's tricks.
#include <memory>

#include "cli/Commandes.h"
#include "cli/OptionsEtude.h"
#include "cli/SortiesEtude.h"

namespace tirvalde::cli {

void AjouteCommandeStudy(CLI::App& app, int& statut, Langue langue) {
  auto options = std::make_shared<OptionsEtude>();
  CLI::App* commande =
      app.add_subcommand("study", "Deal a sample, solve every deal double dummy, print the report and histogram");
  AjouteOptions(*commande, *options, langue);
  AjouteOptionsEtude(*commande, *options, langue);
  commande->callback([options, commande, &statut] {
    OptionsEtude& o = *options;
    if (!Prepare(o, statut)) return;
    if (!PrepareEtude(o, commande->count("--strain") > 0, statut)) return;
    EtudeUnProcessus(o, statut);
  });
}

}  // namespace tirvalde::cli
