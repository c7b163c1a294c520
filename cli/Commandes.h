// The subcommands of tirvalde-cli.  Each registers itself on the application;
// its callback stores the process exit status in `statut`:
// 0 success, 1 a file could not be written, 2 bad input, 3 stopped before
// the end (cap reached, cancelled).
#pragma once

#include <CLI/CLI.hpp>

namespace tirvalde::cli {

inline constexpr int StatutEcriture = 1;
inline constexpr int StatutEntree = 2;
inline constexpr int StatutArret = 3;

void AjouteCommandeDeal(CLI::App& app, int& statut);
void AjouteCommandeStudy(CLI::App& app, int& statut);
void AjouteCommandeSolve(CLI::App& app, int& statut);
void AjouteCommandeBench(CLI::App& app, int& statut);

}  // namespace tirvalde::cli
