// tirvalde-cli: deal, solve and study samples of bridge deals from a shell.
#include <iostream>

#include "cli/Commandes.h"

int main(int argc, char** argv) {
  CLI::App app{"Tirvalde: deals random bridge hands under constraints and solves them double dummy."};
  app.require_subcommand(1);
  int statut = 0;
  tirvalde::cli::AjouteCommandeDeal(app, statut);
  tirvalde::cli::AjouteCommandeStudy(app, statut);
  tirvalde::cli::AjouteCommandeSolve(app, statut);
  tirvalde::cli::AjouteCommandeBench(app, statut);
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    return app.exit(e);
  } catch (const CLI::CallForAllHelp& e) {
    return app.exit(e);
  } catch (const CLI::ParseError& e) {
    // One line naming the offending text.
    std::cerr << "tirvalde-cli: " << e.what() << "\n";
    return tirvalde::cli::StatutEntree;
  }
  return statut;
}
