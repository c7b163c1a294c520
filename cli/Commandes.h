// The subcommands of tirvalde-cli.  Each registers itself on the application;
// its callback stores the process exit status in `statut`:
// 0 success, 1 a file or standard output could not be written, 2 bad input,
// 3 stopped before the end (cap reached, interrupted).  `langue` is the
// language of the messages about option values (cli/Valeurs.h).
#pragma once

#include <CLI/CLI.hpp>

#include "model/Langue.h"

namespace tirvalde::cli {

inline constexpr int StatutEcriture = 1;
inline constexpr int StatutEntree = 2;
inline constexpr int StatutArret = 3;

void AjouteCommandeDeal(CLI::App& app, int& statut, Langue langue);
void AjouteCommandeStudy(CLI::App& app, int& statut, Langue langue);
void AjouteCommandeSolve(CLI::App& app, int& statut, Langue langue);
void AjouteCommandeBench(CLI::App& app, int& statut, Langue langue);

}  // namespace tirvalde::cli
