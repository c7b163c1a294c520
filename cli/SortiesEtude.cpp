// The end of a study: the report, the histogram, the listing and the files
// asked for, from the sample and what the solving phase gave.
#include "cli/SortiesEtude.h"

#include <algorithm>
#include <iostream>
#include <string>
#include <utility>

#include "cli/Commandes.h"
#include "cli/Sorties.h"
#include "cli/Terminal.h"
#include "model/Textes.h"
#include "results/Histogramme.h"

namespace tirvalde::cli {

namespace {

// One bar per trick count, '#' where the game makes and '-' where it fails.
void ImprimeHistogramme(const Tea& tea, int largeur) {
  int vmax = 1;
  for (int t = tea.TMin; t <= tea.TMax; ++t) vmax = std::max(vmax, tea.Comptes[t]);
  for (int t = tea.TMin; t <= tea.TMax; ++t) {
    const int longueur = static_cast<int>((static_cast<int64_t>(tea.Comptes[t]) * largeur + vmax - 1) / vmax);
    std::cout << (t < 10 ? " " : "") << t << " | " << std::string(longueur, JeuFait(tea, t) ? '#' : '-')
              << std::string(largeur - longueur, ' ') << " " << tea.Comptes[t] << "\n";
  }
}

}  // namespace

void ImprimeEtude(const OptionsEtude& o, const StockDonnes& stock, const BilanComposition& composition,
                  const BilanResolution& resolution, int& statut) {
  const TableLangue& textes = RemplitLangue(o.LangueEtude);
  // Interrupted while solving: the report and the histogram of the deals
  // solved so far, then what was done (exit 3).  No listing, no file.
  const bool partiel = resolution.Fin != FinPhase::Terminee;
  if (partiel)
    if (TamponControle* tampon = TamponSortie()) tampon->IgnoreInterruption();
  const int nbResolues = partiel ? resolution.DonnesFaites : o.Reglages.NbDonnes;
  const bool liste = o.Liste && !partiel;
  const Tea tea = PrepareHistogramme(resolution.CompteLevees, o.CouleurEtudiee, o.Reglages.Declarant, o.LangueEtude);
  const std::string titre = TitreHistogramme(tea, nbResolues, FormateDuree(resolution.Secondes), o.LangueEtude);
  int listees = -1;
  if (o.Json) {
    nlohmann::json j = JsonComposition(o, stock, composition);
    nlohmann::json levees;
    for (int t = 0; t <= 13; ++t)
      if (resolution.CompteLevees[t] > 0) levees[std::to_string(t)] = resolution.CompteLevees[t];
    j["tricks"] = levees;
    j["contract"] = tea.Contrat;
    j["made_percent"] = PourcentageFait(tea, nbResolues);
    j["solving_seconds"] = resolution.Secondes;
    j["rejected"] = resolution.NbRejetees;
    j["rejected_memory_bound"] = resolution.NbHorsMemoire;
    j["rejected_invalid"] = resolution.NbInvalides;
    if (partiel) j["deals_solved"] = resolution.DonnesFaites;
    std::vector<ListeJson> listes;
    if (o.Liste) listes.push_back(ListeDonnesJson(stock));
    if (liste) {
      listes.push_back({"declarer_tricks", static_cast<int64_t>(resolution.LeveesDeclarant.size()) - 1,
                        [&resolution](std::ostream& sortie, int64_t i, const std::string&) {
                          sortie << static_cast<int>(resolution.LeveesDeclarant[static_cast<size_t>(i) + 1]);
                        }});
    }
    EcritJson(std::move(j), listes);
  } else {
    ImprimeRapport(o, stock, composition);
    std::cout << "\n";
    ImprimeHistogramme(tea, 50);
    std::cout << "    " << Remplit(textes.LegendeHistogramme, {tea.Contrat}) << "\n\n " << titre << "\n";
    if (resolution.NbRejetees > 0)
      std::cout << " " << textes.DonnesRejetees << " = " << resolution.NbRejetees << " "
                << Remplit(textes.CausesRejet,
                           {std::to_string(resolution.NbHorsMemoire), std::to_string(resolution.NbInvalides)})
                << "\n";
    if (liste) {
      std::cout << "\n";
      listees = ImprimeListe(stock, o.LangueEtude);
    }
  }
  const std::string n = std::to_string(o.NbDonnes);
  if (partiel) {
    SortieReussie(statut, o.LangueEtude);
    if (statut == StatutEcriture) return;
    SignaleAnnulation(Remplit(textes.DonnesResolues, {std::to_string(resolution.DonnesFaites), n}), o.LangueEtude,
                      statut);
    return;
  }
  if (!SortieTerminee(o, Remplit(textes.DonnesResolues, {n, n}), listees, statut)) return;
  EcritFichierPbn(o, stock, &resolution.LeveesDeclarant, statut);
}

}  // namespace tirvalde::cli
