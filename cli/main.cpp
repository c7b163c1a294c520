// tirvalde-cli: deal, solve and study samples of bridge deals from a shell.
#include <iostream>
#include <string_view>

#include "cli/Commandes.h"
#include "cli/Terminal.h"
#include "cli/Valeurs.h"
#include "model/Saisies.h"
#include "model/Textes.h"

namespace {

int Execute(int argc, char** argv, tirvalde::Langue langue) {
  using namespace tirvalde::cli;
  CLI::App app{"Tirvalde: deals random bridge hands under constraints and solves them double dummy."};
  app.require_subcommand(1);
  int statut = 0;
  AjouteCommandeDeal(app, statut, langue);
  AjouteCommandeStudy(app, statut, langue);
  AjouteCommandeSolve(app, statut, langue);
  AjouteCommandeBench(app, statut, langue);

  // A first word that is neither an option nor a subcommand is named.
  if (argc > 1 && argv[1][0] != '-') {
    bool connue = false;
    for (const CLI::App* commande : app.get_subcommands({})) connue |= commande->get_name() == argv[1];
    if (!connue) {
      std::cerr << "tirvalde-cli: "
                << tirvalde::Remplit(tirvalde::RemplitLangue(langue).SousCommandeInconnue, {tirvalde::Cite(argv[1])})
                << "\n";
      return StatutEntree;
    }
  }
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    return app.exit(e);
  } catch (const CLI::CallForAllHelp& e) {
    return app.exit(e);
  } catch (const CLI::ParseError& e) {
    // One line naming the offending text, escaped and cut.
    std::cerr << "tirvalde-cli: " << tirvalde::Echappe(e.what(), 200) << "\n";
    return StatutEntree;
  }
  return statut;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace tirvalde::cli;
  NomProgramme = "tirvalde-cli";
  // Every write to standard output is checked (cli/Terminal.h); Ctrl-C and
  // SIGTERM stop every phase, reading and writing included.
  TamponControle sortie(DescripteurSortie());
  std::streambuf* ancienne = std::cout.rdbuf(&sortie);
  InstalleInterruption();
  const tirvalde::Langue langue = LangueDesArguments(argc, argv);
  int statut = Execute(argc, argv, langue);
  if (statut != StatutEcriture && statut != StatutArret && !SortieReussie(statut, langue) && statut == StatutArret)
    std::cerr << "tirvalde-cli: " << tirvalde::RemplitLangue(langue).EtudeAnnulee << "\n";
  std::cout.rdbuf(ancienne);
  return statut;
}
