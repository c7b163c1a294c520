// `tirvalde-cli bench`: solves the first N deals of a file on one thread for
// one strain and declarer (or the whole table, or every opening lead) and
// prints the time per deal, the total number of search nodes (a signature
// that changes only when the search changes) and the peak memory.  Switches
// turn each speed device off.
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <iomanip>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "cli/Commandes.h"
#include "cli/Terminal.h"
#include "cli/Valeurs.h"
#include "model/LectureDonnes.h"
#include "model/NotationPbn.h"
#include "model/Saisies.h"
#include "model/Textes.h"
#include "solver/Entames.h"
#include "solver/SolveurDM.h"
#include "solver/TableDM.h"

namespace tirvalde::cli {

namespace {

// The saved deals of the shared fixtures beside the source tree.
std::string FixtureParDefaut() { return TIRVALDE_DONNES_SAUVEES; }

// Values bound to the command line of bench. With no argument the run solves at most 200 deals of
// the default file, in NT declared by S.
struct OptionsBench {
  std::string Entree = FixtureParDefaut();
  int Nombre = 200;
  std::string Couleur = "NT";
  std::string Declarant = "S";
  // A Sans flag turns one solver device off, so with all of them false the run measures the solver
  // with these devices on.
  bool SansOrdre = false, SansAnalyse = false, SansApresEntame = false, SansTable = false;
  bool SansTableGardee = false, SansCouleursGardees = false, SansBornesAppelant = false;
  bool Table = false, Entames = false;
};

// Checks the strain and declarer, reads the deals, solves them one after another in one of three
// modes, then prints the figures. Each early return sets statut and explains itself on the error
// stream, so standard output holds either a full set of figures or nothing.
void Execute(const OptionsBench& o, int& statut) {
  const TableLangue& t = RemplitLangue(Langue::Anglais);
  const int couleur = DenominationDeTexte(o.Couleur);
  const int declarant = JoueurDeTexte(o.Declarant);
  // Zero marks a text that was not recognised. Both texts are checked even with --table, which
  // does not use them; if both are wrong, only the strain is reported.
  if (couleur == 0 || declarant == 0) {
    std::cerr << "tirvalde-cli bench: "
              << (couleur == 0 ? Remplit(t.CouleurInconnue, {Cite(o.Couleur)})
                               : Remplit(t.DeclarantInconnu, {Cite(o.Declarant)}))
              << "\n";
    statut = StatutEntree;
    return;
  }
  ReglagesLectureDonnes lecture;
  lecture.NbMax = o.Nombre;
  lecture.SuiteIgnoree = true;  // a line of saved results: the deal is its first four words
  lecture.Annule = &DrapeauInterruption();
  const FichierDonnes fichier = LitFichierDonnes(o.Entree, lecture);
  // One unreadable line stops the run before anything is solved, and only the first is shown. This
  // test comes before the general read error, so a wrong line is the one reported when both are
  // present.
  if (!fichier.LignesFausses.empty()) {
    const LigneFausse& fausse = fichier.LignesFausses.front();
    std::cerr << Remplit(t.LigneFausse, {std::to_string(fausse.Ligne), Cite(fausse.Texte)}) << "\n  " << fausse.Message
              << "\n";
    statut = StatutEntree;
    return;
  }
  if (fichier.Erreur) {
    std::cerr << "tirvalde-cli bench: " << TexteErreurLecture(*fichier.Erreur, o.Entree, Langue::Anglais) << "\n";
    statut = fichier.Erreur->Nature == ErreurLecture::Genre::Interrompue ? StatutArret : StatutEntree;
    return;
  }
  // Past this point there is at least one deal, which the divisions by n, the median and
  // tries.back() below rely on.
  if (fichier.Donnes.empty()) {
    std::cerr << "tirvalde-cli bench: no deal in " << Cite(o.Entree) << "\n";
    statut = StatutEntree;
    return;
  }

  OptionsSolveur options;
  // The switches say what to leave out and the solver options what to use, hence the negations.
  options.OrdreCoups = !o.SansOrdre;
  options.AnalyseCouleur = !o.SansAnalyse;
  options.CoupuresApresEntame = !o.SansApresEntame;
  options.TableTransposition = !o.SansTable;
  options.TableGardee = !o.SansTableGardee;
  options.CouleursGardees = !o.SansCouleursGardees;
  options.BornesAppelant = !o.SansBornesAppelant;
  // One solver serves the whole run: its node counter adds up over all the deals, and what it
  // keeps between calls can help later ones.
  auto solveur = std::make_unique<TListeSDM>(options);
  solveur->Annule = &DrapeauInterruption();
  // One time per finished deal, in file order.
  std::vector<double> ms;
  int rejetees = 0;
  long recherches = 0;  // searches made for the leads (one per run of equivalent cards)
  // Every result of the run folded into one number, to compare runs with
  // devices on and off.
  uint64_t empreinte = 1469598103934665603ull;
  // Multiplying after each exclusive-or makes the order of the results count, so only runs over
  // the same deals in the same mode compare. The cast turns a negative result such as -1 into 255,
  // apart from the 0 to 13 tricks a deal can give.
  auto ajoute = [&empreinte](int levees) { empreinte = (empreinte ^ static_cast<uint8_t>(levees)) * 1099511628211ull; };
  // Indexed by strain from 1 to 5; slot 0 stays unused. Filled only with --table.
  double msDenomination[6] = {};
  uint64_t noeudsDenomination[6] = {};
  for (const DonneLue& donne : fichier.Donnes) {
    const Tjeux& jeu = donne.Jeu;
    const auto t0 = std::chrono::steady_clock::now();
    if (o.Table) {
      // Strain by strain, to show where the time goes.
      TtableDM table;
      for (int d = 1; d <= 5; ++d) {
        const auto debut = std::chrono::steady_clock::now();
        // The solver's counter never restarts between strains, so the nodes of this one are the
        // difference from this reading.
        const uint64_t noeuds = solveur->NbNoeudsTotal;
        // One bit per declarer of this strain. The same table receives all five requests, so it
        // can be complete only after the loop.
        DemandeTable demande = 0;
        for (int j = 1; j <= 4; ++j) demande |= BitTable(d, j);
        CalculeTable(*solveur, jeu, table, demande);
        msDenomination[d] +=
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - debut).count();
        noeudsDenomination[d] += solveur->NbNoeudsTotal - noeuds;
      }
      rejetees += !table.Complete();
      for (int d = 1; d <= 5; ++d)
        for (int j = 1; j <= 4; ++j) ajoute(table(d, j));
    } else if (o.Entames) {
      TvaleursCartes entames;
      CalculeEntames(*solveur, jeu, couleur, declarant, entames);
      recherches += entames.NbResolues;
      for (int i = 0; i < entames.Nombre; ++i) ajoute(entames.Levees[i]);
      // A deal with no lead counts as rejected, and testing that first keeps min_element from
      // being read on an empty range. Only the first Nombre entries are looked at.
      rejetees +=
          entames.Nombre == 0 || *std::min_element(entames.Levees.begin(), entames.Levees.begin() + entames.Nombre) < 0;
    } else {
      // The player after the declarer is on lead.
      const int levees = solveur->Resout(DonneDM(jeu, couleur, Suivant[declarant]));
      rejetees += levees < 0;
      ajoute(levees);
    }
    // Tested before the time is stored, so ms.size() counts only the deals solved to the end,
    // without the one interrupted.
    if (Interrompu()) {
      // Figures over part of the file would not compare with any other run.
      std::cerr << "tirvalde-cli bench: " << t.EtudeAnnulee << " "
                << Remplit(t.DonnesResolues, {std::to_string(ms.size()), std::to_string(fichier.Donnes.size())})
                << "\n";
      statut = StatutArret;
      return;
    }
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
  }
  double total = 0;
  for (double x : ms) total += x;
  // Sorted as a copy: ms must keep the file order to find the worst deal's number.
  std::vector<double> tries = ms;
  std::sort(tries.begin(), tries.end());
  const size_t n = tries.size();
  // For 1, 2, 4 and 9 ms, n is 4 and the median is (2 + 4) / 2 = 3 ms; for an odd n it is the
  // middle value.
  const double mediane = n % 2 ? tries[n / 2] : (tries[n / 2 - 1] + tries[n / 2]) / 2;
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::cout << std::fixed << std::setprecision(3);
  if (o.Table)
    std::cout << "Deals: " << n << ", the whole table (20 results)\n";
  else
    std::cout << "Deals: " << n << ", strain " << o.Couleur << ", declarer " << o.Declarant
              << (o.Entames ? ", every opening lead" : "") << "\n";
  std::cout << "Mean: " << total / n << " ms per deal\n";
  std::cout << "Median: " << mediane << " ms per deal\n";
  std::cout << "Worst: " << tries.back() << " ms\n";
  std::cout << "Total: " << total / 1000 << " s\n";
  std::cout << "Bench: " << solveur->NbNoeudsTotal << " nodes\n";
  // Back to decimal at once, as the hexadecimal setting would otherwise stay on for the integers
  // printed below.
  std::cout << "Results: " << std::hex << empreinte << std::dec << "\n";
  std::cout << std::setprecision(1);
  std::cout << "Largest table: " << solveur->OctetsTableMax / 1e6 << " MB\n";
  // The system counts the peak in KiB; the figures are in millions of bytes.
  std::cout << "Peak memory: " << usage.ru_maxrss * 1024.0 / 1e6 << " MB\n";
  std::cout << std::setprecision(2);
  if (o.Entames)
    std::cout << "Lead searches: " << recherches << " (" << static_cast<double>(recherches) / n << " per deal)\n";
  if (o.Table) {
    std::cout << std::setprecision(3);
    for (int d = 1; d <= 5; ++d)
      std::cout << "Strain " << NomsDenominations[d] << ": " << msDenomination[d] / n << " ms per deal, "
                << noeudsDenomination[d] << " nodes\n";
    // Counted from 1 among the deals read; on a tie, the first one.
    std::cout << "Worst deal: " << (std::max_element(ms.begin(), ms.end()) - ms.begin()) + 1 << "\n";
  }
  if (rejetees) std::cout << "Rejected: " << rejetees << "\n";
  SortieReussie(statut, Langue::Anglais);
}

}  // namespace

void AjouteCommandeBench(CLI::App& app, int& statut, Langue langue) {
  // Parsing happens after this function returns. The options and the callback refer to these
  // fields, and the callback's copy of the pointer keeps them alive until then. statut is held by
  // reference and must outlive the parsing too.
  auto o = std::make_shared<OptionsBench>();
  CLI::App* commande = app.add_subcommand("bench", "Time the solver on the first deals of a file, one thread");
  commande->add_option("--input", o->Entree, "File of deals (default: the saved fixture)")->check(NonVide(langue));
  commande->add_option("--count", o->Nombre, "Number of deals")->check(Nombre(1, 1000000, langue));
  // Strain and declarer are taken as plain text here; Execute translates and checks them.
  commande->add_option("--strain", o->Couleur, "Strain: C, D, H, S or NT (T, K, P, N, SA accepted)");
  commande->add_option("--declarer", o->Declarant, "Declarer: S, W, N or E (O accepted)");
  // Without the override, a form such as --no-ordering=false is refused: a switch is either given
  // or absent.
  commande->add_flag("--no-ordering", o->SansOrdre, "Keep candidates in generation order")->disable_flag_override();
  commande->add_flag("--no-suit-analysis", o->SansAnalyse, "No single-suit analysis nor quick tricks at the lead")
      ->disable_flag_override();
  commande->add_flag("--no-after-lead", o->SansApresEntame, "No cut-offs after a lead")->disable_flag_override();
  commande->add_flag("--no-tt", o->SansTable, "No transposition table")->disable_flag_override();
  commande->add_flag("--no-shared-tt", o->SansTableGardee, "Stored bounds and ordering memories not kept between calls")
      ->disable_flag_override();
  commande->add_flag("--no-shared-suits", o->SansCouleursGardees, "Single-suit answers emptied after every search")
      ->disable_flag_override();
  commande
      ->add_flag("--no-known-bounds", o->SansBornesAppelant,
                 "No first guess nor bound from results already known (table, leads)")
      ->disable_flag_override();
  CLI::Option* table =
      commande->add_flag("--table", o->Table, "Solve the whole table of each deal (5 strains x 4 declarers)")
          ->disable_flag_override();
  // Execute tests the table first, so without this exclusion --leads would be ignored silently
  // when both are given.
  commande->add_flag("--leads", o->Entames, "Solve every opening lead of the strain and declarer")
      ->excludes(table)
      ->disable_flag_override();
  commande->callback([o, &statut] { Execute(*o, statut); });
}

}  // namespace tirvalde::cli
