// `tirvalde-cli deal`: deals a sample meeting the constraints and prints the
// composition report, and on request the deals.
#include <iostream>
#include <memory>

#include "cli/Commandes.h"
#include "cli/OptionsEtude.h"
#include "cli/Sorties.h"
#include "model/Textes.h"

namespace tirvalde::cli {

// The callback shares ownership of the options, which parsing fills after this function has
// returned. Its steps run in a fixed order, and each returns false to end the command once it has
// failed.
void AjouteCommandeDeal(CLI::App& app, int& statut, Langue langue) {
  auto options = std::make_shared<OptionsEtude>();
  CLI::App* commande = app.add_subcommand("deal", "Deal a sample meeting the constraints and print the report");
  AjouteOptions(*commande, *options, langue);
  commande->callback([options, &statut] {
    OptionsEtude& o = *options;
    if (!Prepare(o, statut)) return;
    StockDonnes stock;
    BilanComposition bilan;
    if (!ComposeEchantillon(o, stock, bilan, statut)) return;
    // Stays -1 unless the deals are listed as text; a list inside the JSON output does not change
    // it.
    int listees = -1;
    if (o.Json) {
      std::vector<ListeJson> listes;
      if (o.Liste) listes.push_back(ListeDonnesJson(stock));
      EcritJson(JsonComposition(o, stock, bilan), listes);
    } else {
      ImprimeRapport(o, stock, bilan);
      if (o.Liste) listees = ImprimeListe(stock, o.LangueEtude);
    }
    const std::string n = std::to_string(o.NbDonnes);
    const std::string faites = Remplit(RemplitLangue(o.LangueEtude).DonnesDistribuees, {n, n});
    // The PBN file comes last and is written only when this step on the printed output lets the
    // command go on.
    if (!SortieTerminee(o, faites, listees, statut)) return;
    EcritFichierPbn(o, stock, nullptr, faites, statut);
  });
}

}  // namespace tirvalde::cli
