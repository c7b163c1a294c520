// `tirvalde-cli bench`: solves the first N deals of a file on one thread for
// one strain and declarer (or the whole table, or every opening lead) and
// prints the time per deal, the total number of search nodes (a signature
// that changes only when the search changes) and the peak memory.  Switches
// turn each speed device off.
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "cli/Commandes.h"
#include "model/NotationPbn.h"
#include "solver/Entames.h"
#include "solver/SolveurDM.h"
#include "solver/TableDM.h"

namespace tirvalde::cli {

namespace {

// The saved deals of the shared fixtures beside the source tree.
std::string FixtureParDefaut() { return TIRVALDE_DONNES_SAUVEES; }

struct OptionsBench {
  std::string Entree = FixtureParDefaut();
  int Nombre = 200;
  std::string Couleur = "NT";
  std::string Declarant = "S";
  bool SansOrdre = false, SansAnalyse = false, SansApresEntame = false, SansTable = false;
  bool Table = false, Entames = false;
};

int CouleurDeTexte(std::string t) {
  std::transform(t.begin(), t.end(), t.begin(), [](unsigned char c) { return std::toupper(c); });
  if (t == "C") return Trefle;
  if (t == "D") return Carreau;
  if (t == "H") return Coeur;
  if (t == "S") return Pique;
  if (t == "NT" || t == "N") return SansAtout;
  return 0;
}

void Execute(const OptionsBench& o, int& statut) {
  const int couleur = CouleurDeTexte(o.Couleur);
  const int declarant = o.Declarant.size() == 1 ? JoueurDeLettre(o.Declarant[0]) : 0;
  if (couleur == 0 || declarant == 0) {
    std::cerr << "tirvalde-cli bench: bad strain \"" << o.Couleur << "\" or declarer \"" << o.Declarant << "\"\n";
    statut = StatutEntree;
    return;
  }
  std::ifstream fichier(o.Entree);
  if (!fichier) {
    std::cerr << "tirvalde-cli bench: cannot read \"" << o.Entree << "\"\n";
    statut = StatutEntree;
    return;
  }
  std::vector<Tjeux> donnes;
  std::string ligne;
  for (int numero = 1; static_cast<int>(donnes.size()) < o.Nombre && std::getline(fichier, ligne); ++numero) {
    const auto debut = ligne.find_first_not_of(" \t\r");
    if (debut == std::string::npos || ligne[debut] == '#') continue;
    // A line of saved results: the deal is its first four words.
    std::string texte = ligne.substr(debut);
    size_t pos = 0;
    for (int mots = 0; mots < 4 && pos != std::string::npos; ++mots) pos = texte.find(' ', pos + 1);
    if (pos != std::string::npos) texte.resize(pos);
    auto lu = LitDonnePbn(texte);
    if (auto* erreur = std::get_if<std::string>(&lu)) {
      std::cerr << "line " << numero << ": " << ligne << "\n  " << *erreur << "\n";
      statut = StatutEntree;
      return;
    }
    donnes.push_back(std::get<Tjeux>(lu));
  }
  if (donnes.empty()) {
    std::cerr << "tirvalde-cli bench: no deal in \"" << o.Entree << "\"\n";
    statut = StatutEntree;
    return;
  }

  OptionsSolveur options;
  options.OrdreCoups = !o.SansOrdre;
  options.AnalyseCouleur = !o.SansAnalyse;
  options.CoupuresApresEntame = !o.SansApresEntame;
  options.TableTransposition = !o.SansTable;
  auto solveur = std::make_unique<TListeSDM>(options);
  std::vector<double> ms;
  int rejetees = 0;
  long recherches = 0;  // searches made for the leads (one per run of equivalent cards)
  double msDenomination[6] = {};
  uint64_t noeudsDenomination[6] = {};
  for (const Tjeux& jeu : donnes) {
    const auto t0 = std::chrono::steady_clock::now();
    if (o.Table) {
      // Strain by strain, to show where the time goes.
      TtableDM table;
      for (int d = 1; d <= 5; ++d) {
        const auto debut = std::chrono::steady_clock::now();
        const uint64_t noeuds = solveur->NbNoeudsTotal;
        DemandeTable demande = 0;
        for (int j = 1; j <= 4; ++j) demande |= BitTable(d, j);
        CalculeTable(*solveur, jeu, table, demande);
        msDenomination[d] +=
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - debut).count();
        noeudsDenomination[d] += solveur->NbNoeudsTotal - noeuds;
      }
      rejetees += !table.Complete();
    } else if (o.Entames) {
      TvaleursCartes entames;
      CalculeEntames(*solveur, jeu, couleur, declarant, entames);
      recherches += entames.NbResolues;
      rejetees +=
          entames.Nombre == 0 || *std::min_element(entames.Levees.begin(), entames.Levees.begin() + entames.Nombre) < 0;
    } else {
      rejetees += solveur->Resout(DonneDM(jeu, couleur, Suivant[declarant])) < 0;
    }
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
  }
  double total = 0;
  for (double x : ms) total += x;
  std::vector<double> tries = ms;
  std::sort(tries.begin(), tries.end());
  const size_t n = tries.size();
  const double mediane = n % 2 ? tries[n / 2] : (tries[n / 2 - 1] + tries[n / 2]) / 2;
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  if (o.Table)
    std::printf("Deals: %zu, the whole table (20 results)\n", n);
  else
    std::printf("Deals: %zu, strain %s, declarer %s%s\n", n, o.Couleur.c_str(), o.Declarant.c_str(),
                o.Entames ? ", every opening lead" : "");
  std::printf("Mean: %.3f ms per deal\n", total / n);
  std::printf("Median: %.3f ms per deal\n", mediane);
  std::printf("Worst: %.3f ms\n", tries.back());
  std::printf("Total: %.3f s\n", total / 1000);
  std::printf("Bench: %llu nodes\n", static_cast<unsigned long long>(solveur->NbNoeudsTotal));
  std::printf("Largest table: %.1f MB\n", solveur->OctetsTableMax / 1e6);
  std::printf("Peak memory: %.1f MB\n", usage.ru_maxrss / 1024.0);
  if (o.Entames) std::printf("Lead searches: %ld (%.2f per deal)\n", recherches, double(recherches) / n);
  if (o.Table) {
    static constexpr const char* Noms[6] = {"", "C", "D", "H", "S", "NT"};
    for (int d = 1; d <= 5; ++d)
      std::printf("Strain %s: %.3f ms per deal, %llu nodes\n", Noms[d], msDenomination[d] / n,
                  static_cast<unsigned long long>(noeudsDenomination[d]));
    std::printf("Worst deal: %zu\n", static_cast<size_t>(std::max_element(ms.begin(), ms.end()) - ms.begin()) + 1);
  }
  if (rejetees) std::printf("Rejected: %d\n", rejetees);
}

}  // namespace

void AjouteCommandeBench(CLI::App& app, int& statut) {
  auto o = std::make_shared<OptionsBench>();
  CLI::App* commande = app.add_subcommand("bench", "Time the solver on the first deals of a file, one thread");
  commande->add_option("--input", o->Entree, "File of deals (default: the saved fixture)");
  commande->add_option("--count", o->Nombre, "Number of deals")->check(CLI::Range(1, 1000000));
  commande->add_option("--strain", o->Couleur, "Strain: C, D, H, S or NT");
  commande->add_option("--declarer", o->Declarant, "Declarer: S, W, N or E");
  CLI::Option* table =
      commande->add_flag("--table", o->Table, "Solve the whole table of each deal (5 strains x 4 declarers)");
  commande->add_flag("--leads", o->Entames, "Solve every opening lead of the strain and declarer")->excludes(table);
  commande->add_flag("--no-ordering", o->SansOrdre, "Keep candidates in generation order");
  commande->add_flag("--no-suit-analysis", o->SansAnalyse, "No single-suit analysis nor quick tricks at the lead");
  commande->add_flag("--no-after-lead", o->SansApresEntame, "No cut-offs after a lead");
  commande->add_flag("--no-tt", o->SansTable, "No transposition table");
  commande->callback([o, &statut] { Execute(*o, statut); });
}

}  // namespace tirvalde::cli
