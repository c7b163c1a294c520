// `tirvalde-cli solve`: reads deals, one per line or the boards of a PBN
// file, and prints the double-dummy tricks of the declaring side for the
// strains and declarers asked (with par and the opening leads on request),
// in the order of the input whatever the number of threads.
#include <algorithm>
#include <atomic>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "cli/Commandes.h"
#include "cli/OptionsEtude.h"
#include "model/NotationPbn.h"
#include "results/AnalyseDonne.h"
#include "results/FichierPbn.h"
#include "run/ControlePhase.h"
#include "solver/SolveurDM.h"

namespace tirvalde::cli {

namespace {

struct OptionsSolve {
  std::string Entree;
  std::vector<std::string> Couleurs;
  std::vector<std::string> Declarants;
  int NbThreads = 0;
  bool Entames = false, Par = false, Json = false;
  std::string Donneur = "N", Vul = "None", SortiePbn;
};

// One deal to solve, with the dealer and vulnerability of its par.
struct DonneLue {
  Tjeux Jeu;
  int Donneur = Nord;
  Vulnerabilite Vul = Vulnerabilite::Aucune;
  int Planche = -1;  // its board in the PBN file read, -1 for a line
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
  const int donneur = o.Donneur.size() == 1 && o.Donneur != "O" && o.Donneur != "o" ? JoueurDeLettre(o.Donneur[0]) : 0;
  const auto vul = LitVulnerabilite(o.Vul);
  if (donneur == 0 || !vul || o.Vul == "-") {
    std::cerr << "tirvalde-cli solve: bad dealer \"" << o.Donneur << "\" or vulnerability \"" << o.Vul
              << "\" (expected N, E, S or W and None, NS, EW or All)\n";
    statut = StatutEntree;
    return;
  }
  // What is shown, and what is solved: a PBN file written needs the whole
  // table and par of every deal.
  DemandeAnalyse montre;
  montre.Table = 0;
  for (int c : couleurs)
    for (int d : declarants) montre.Table |= BitTable(c, d);
  montre.Entames = o.Entames ? montre.Table : 0;
  montre.Par = o.Par;
  DemandeAnalyse resolue = montre;
  resolue.Par = o.Par || !o.SortiePbn.empty();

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
  const std::string texte{std::istreambuf_iterator<char>(entree), std::istreambuf_iterator<char>()};

  std::vector<DonneLue> donnes;
  TfichierPbn pbn;
  const bool entreePbn = ResemblePbn(texte);
  if (entreePbn) {
    std::istringstream flux(texte);
    pbn = LitFichierPbn(flux);
    for (size_t b = 0; b < pbn.Planches.size(); ++b) {
      auto lu = LitPlanche(pbn.Planches[b]);
      if (auto* erreur = std::get_if<std::string>(&lu)) {
        std::cerr << "line " << pbn.Planches[b].Ligne << ": " << *erreur << "\n";
        statut = StatutEntree;
        continue;
      }
      const TdonnePlanche& p = std::get<TdonnePlanche>(lu);
      donnes.push_back({p.Jeu, p.Donneur.value_or(donneur), p.Vul.value_or(*vul), static_cast<int>(b)});
    }
  } else {
    std::istringstream flux(texte);
    std::string ligne;
    for (int numero = 1; std::getline(flux, ligne); ++numero) {
      const auto debut = ligne.find_first_not_of(" \t\r");
      if (debut == std::string::npos || ligne[debut] == '#') continue;
      auto lu = LitDonnePbn(ligne);
      if (auto* erreur = std::get_if<std::string>(&lu)) {
        std::cerr << "line " << numero << ": " << ligne << "\n  " << *erreur << "\n";
        statut = StatutEntree;
        continue;
      }
      donnes.push_back({std::get<Tjeux>(lu), donneur, *vul, -1});
    }
  }

  // Each thread takes the next deal not yet taken and solves every result of
  // it; results land at the deal's place, so the output keeps input order.
  std::vector<TanalyseDonne> analyses(donnes.size());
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
        DemandeAnalyse demande = resolue;
        demande.Donneur = donnes[i].Donneur;
        demande.Vul = donnes[i].Vul;
        if (!AnalyseDonne(*solveur, donnes[i].Jeu, demande, analyses[i])) return;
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
    if (o.Json)
      sortie << LigneJson(donnes[i].Jeu, montre, analyses[i]) << '\n';
    else
      sortie << LignesTexte(donnes[i].Jeu, montre, analyses[i]);
  }
  std::cout << sortie.str();

  if (!o.SortiePbn.empty()) {
    // Every board read (those with a bad deal as they were), or one board
    // per deal line.
    std::vector<TtableDM> tables;
    std::vector<std::optional<TparDM>> pars;
    if (entreePbn) {
      tables.resize(pbn.Planches.size());
      pars.resize(pbn.Planches.size());
    } else {
      pbn = TfichierPbn{};
    }
    for (size_t i = 0; i < donnes.size(); ++i) {
      size_t b = static_cast<size_t>(donnes[i].Planche);
      if (!entreePbn) {
        b = pbn.Planches.size();
        pbn.Planches.push_back(
            NouvellePlanche(static_cast<int>(b) + 1, donnes[i].Jeu, donnes[i].Donneur, donnes[i].Vul));
        tables.emplace_back();
        pars.emplace_back();
      }
      tables[b] = analyses[i].Table;
      if (analyses[i].AvecPar) pars[b] = analyses[i].Par;
    }
    std::ofstream ecrit(o.SortiePbn, std::ios::binary);
    if (ecrit) EcritFichierPbn(ecrit, pbn, tables, pars);
    if (!ecrit || !ecrit.flush()) {
      std::cerr << "tirvalde-cli solve: cannot write \"" << o.SortiePbn << "\"\n";
      statut = StatutEcriture;
    }
  }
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
  commande->add_flag("--leads", o->Entames, "The declaring side's tricks after each opening lead");
  commande->add_flag("--par", o->Par, "Par score and contracts (solves the whole table)");
  commande->add_option("--dealer", o->Donneur, "Dealer for par: N, E, S or W (default N; a PBN board's own first)");
  commande->add_option("--vul", o->Vul, "Vulnerability for par: None, NS, EW or All (default None)");
  commande->add_flag("--json", o->Json, "One JSON object per deal and line");
  commande->add_option("--pbn", o->SortiePbn, "Write every board with its table and par to this PBN file");
  commande->callback([o, &statut] { Execute(*o, statut); });
}

}  // namespace tirvalde::cli
