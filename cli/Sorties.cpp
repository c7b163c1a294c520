#include "cli/Sorties.h"

#include <fstream>
#include <iostream>

#include "model/NotationPbn.h"
#include "model/Textes.h"
#include "results/Pbn.h"
#include "results/Rapport.h"

namespace tirvalde::cli {

void ImprimeRapport(const OptionsEtude& o, const StockDonnes& stock, const BilanComposition& bilan) {
  for (const auto& ligne : RenseigneMemo(stock, o.Reglages.Declarant, o.Modele.JoueurContraint,
                                         FormateDuree(bilan.Secondes), o.LangueEtude))
    std::cout << ligne << "\n";
}

nlohmann::json JsonComposition(const OptionsEtude& o, const StockDonnes& stock, const BilanComposition& bilan) {
  static const char* const Sieges[] = {"", "S", "W", "N", "E"};
  static const char* const Couleurs[] = {"", "C", "D", "H", "S", "NT"};
  const int d = o.Reglages.Declarant, p = Partenaire[d];
  auto ratio = [](uint64_t a, uint64_t b) -> nlohmann::json {
    if (b == 0) return nullptr;
    return static_cast<double>(a) / static_cast<double>(b);
  };
  nlohmann::json j;
  j["deals"] = o.Reglages.NbDonnes;
  j["deals_completed"] = bilan.DonnesFaites;
  j["declarer"] = Sieges[d];
  j["strain"] = Couleurs[o.CouleurEtudiee];
  j["seed"] = o.Reglages.Graine;
  j["threads"] = o.Reglages.NbThreads;
  j["attempts"] = stock.NbEssais;
  nlohmann::json passages;
  for (int q = 1; q <= 4; ++q) passages[Sieges[q]] = stock.NbPassages[q];
  j["passes"] = passages;
  const int l = Suivant[d], r = Precedent[d];
  j["probabilities"] = {
      {"declarer", ratio(stock.NbPassages[d], stock.NbEssais)},
      {"dummy_given_declarer",
       o.Modele.JoueurContraint[l] ? nlohmann::json(nullptr) : ratio(stock.NbPassages[p], stock.NbPassages[d])},
      {"declarer_and_dummy", o.Modele.JoueurContraint[l] || o.Modele.JoueurContraint[r]
                                 ? nlohmann::json(nullptr)
                                 : ratio(stock.NbPassages[p], stock.NbEssais)}};
  j["dealing_seconds"] = bilan.Secondes;
  if (o.Liste) {
    nlohmann::json donnes = nlohmann::json::array();
    for (int n = 1; n <= stock.NbDonnes(); ++n) donnes.push_back(DonneEnPbn(stock.Donnes[n], Nord));
    j["deals_pbn"] = donnes;
  }
  return j;
}

bool EcritFichierPbn(const OptionsEtude& o, const StockDonnes& stock, const std::vector<int8_t>* levees) {
  if (o.FichierPbn.empty()) return true;
  std::ofstream fichier(o.FichierPbn, std::ios::binary);
  OptionsPbn pbn;
  pbn.Declarant = o.Reglages.Declarant;
  pbn.CouleurEtudiee = o.CouleurEtudiee;
  pbn.LeveesDeclarant = levees;
  if (fichier) EcritPbn(fichier, stock.Donnes, pbn);
  fichier.close();
  if (!fichier) {
    std::cerr << "tirvalde-cli: cannot write the PBN file \"" << o.FichierPbn << "\"\n";
    return false;
  }
  return true;
}

}  // namespace tirvalde::cli
