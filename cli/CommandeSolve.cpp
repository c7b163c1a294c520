// `tirvalde-cli solve`: reads deals, one per line, and prints the
// double-dummy tricks of the declaring side for the strains and declarers
// asked, in the order of the input whatever the number of threads.
#include <algorithm>
#include <atomic>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "cli/Commandes.h"
#include "cli/OptionsEtude.h"
#include "model/NotationPbn.h"
#include "run/ControlePhase.h"
#include "solver/SolveurDM.h"

namespace tirvalde::cli {

namespace {

struct OptionsSolve {
  std::string Entree;
  std::vector<std::string> Couleurs;
  std::vector<std::string> Declarants;
  int NbThreads = 0;
};

// Strain codes 1..5 in the order C D H S NT, from letters; empty on a bad one.
bool LitCouleurs(const std::vector<std::string>& textes, std::vector<int>& couleurs) {
  bool voulue[6] = {};
  for (std::string t : textes) {
    std::transform(t.begin(), t.end(), t.begin(), [](unsigned char c) { return std::toupper(c); });
    if (t == "C")
      voulue[Trefle] = true;
    else if (t == "D")
      voulue[Carreau] = true;
    else if (t == "H")
      voulue[Coeur] = true;
    else if (t == "S")
      voulue[Pique] = true;
    else if (t == "NT" || t == "N")
      voulue[SansAtout] = true;
    else {
      std::cerr << "tirvalde-cli solve: unknown strain \"" << t << "\" (expected C, D, H, S or NT)\n";
      return false;
    }
  }
  for (int s = 1; s <= 5; ++s)
    if (voulue[s] || textes.empty()) couleurs.push_back(s);
  return true;
}

// Declarers 1..4 in the order S W N E.
bool LitDeclarants(const std::vector<std::string>& textes, std::vector<int>& joueurs) {
  bool voulu[5] = {};
  for (const std::string& t : textes) {
    const int j = t.size() == 1 ? JoueurDeLettre(t[0]) : 0;
    if (j == 0) {
      std::cerr << "tirvalde-cli solve: unknown declarer \"" << t << "\" (expected S, W, N or E)\n";
      return false;
    }
    voulu[j] = true;
  }
  for (int p = 1; p <= 4; ++p)
    if (voulu[p] || textes.empty()) joueurs.push_back(p);
  return true;
}

void Execute(const OptionsSolve& o, int& statut) {
  std::vector<int> couleurs, declarants;
  if (!LitCouleurs(o.Couleurs, couleurs) || !LitDeclarants(o.Declarants, declarants)) {
    statut = StatutEntree;
    return;
  }
  std::ifstream fichier;
  if (!o.Entree.empty() && o.Entree != "-") {
    fichier.open(o.Entree);
    if (!fichier) {
      std::cerr << "tirvalde-cli solve: cannot read \"" << o.Entree << "\"\n";
      statut = StatutEntree;
      return;
    }
  }
  std::istream& entree = fichier.is_open() ? static_cast<std::istream&>(fichier) : std::cin;

  std::vector<Tjeux> donnes;
  std::string ligne;
  for (int numero = 1; std::getline(entree, ligne); ++numero) {
    const auto debut = ligne.find_first_not_of(" \t\r");
    if (debut == std::string::npos || ligne[debut] == '#') continue;
    auto lu = LitDonnePbn(ligne);
    if (auto* erreur = std::get_if<std::string>(&lu)) {
      std::cerr << "line " << numero << ": " << ligne << "\n  " << *erreur << "\n";
      statut = StatutEntree;
      continue;
    }
    donnes.push_back(std::get<Tjeux>(lu));
  }

  // Each thread takes the next deal not yet taken and solves every result of
  // it; results land at the deal's place, so the output keeps input order.
  const size_t parDonne = couleurs.size() * declarants.size();
  std::vector<int> resultats(donnes.size() * parDonne, -1);
  std::vector<uint8_t> faites(donnes.size(), 0);
  InstalleInterruption();
  const std::atomic<bool>& interruption = DrapeauInterruption();
  std::atomic<size_t> prochaine{0};
  const int nbThreads = std::max(1, o.NbThreads > 0 ? o.NbThreads : NbThreadsParDefaut());
  auto travail = [&] {
    try {
      auto solveur = std::make_unique<TListeSDM>();
      solveur->Annule = &interruption;
      for (size_t i; (i = prochaine.fetch_add(1)) < donnes.size();) {
        size_t k = i * parDonne;
        bool complete = true;
        for (int c : couleurs)
          for (int d : declarants) {
            TfutursPlis futur;
            if (!solveur->SolveDonne(DonneDM(donnes[i], c, Suivant[d]), futur)) complete = false;
            resultats[k++] = futur.Plis[0] < 0 ? -1 : 13 - futur.Plis[0];
          }
        if (!complete) return;
        faites[i] = 1;
      }
    } catch (...) {
      // No memory for a solver: its deals stay unsolved and are reported.
    }
  };
  std::vector<std::thread> threads;
  for (int t = 0; t < nbThreads; ++t) threads.emplace_back(travail);
  for (auto& th : threads) th.join();

  std::ostringstream sortie;
  for (size_t i = 0; i < donnes.size(); ++i) {
    if (!faites[i]) {
      std::cout << sortie.str();
      std::cerr << "tirvalde-cli solve: stopped after " << i << " of " << donnes.size() << " deals\n";
      statut = StatutArret;
      return;
    }
    sortie << DonneEnPbn(donnes[i], Sud);
    for (size_t k = 0; k < parDonne; ++k) sortie << ' ' << resultats[i * parDonne + k];
    sortie << '\n';
  }
  std::cout << sortie.str();
}

}  // namespace

void AjouteCommandeSolve(CLI::App& app, int& statut) {
  auto o = std::make_shared<OptionsSolve>();
  CLI::App* commande = app.add_subcommand("solve", "Solve deals double dummy, one deal per line (PBN notation)");
  commande->add_option("--input", o->Entree, "File of deals (default: standard input)");
  commande->add_option("--strains", o->Couleurs, "Strains among C,D,H,S,NT (default: all)")->delimiter(',');
  commande->add_option("--declarers", o->Declarants, "Declarers among S,W,N,E (default: all)")->delimiter(',');
  commande->add_option("--threads", o->NbThreads, "Solver threads (default: processors less two)")
      ->check(CLI::Range(1, 256));
  commande->callback([o, &statut] { Execute(*o, statut); });
}

}  // namespace tirvalde::cli
