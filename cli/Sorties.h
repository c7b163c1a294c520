// Output pieces shared by `deal` and `study`.  Everything goes to std::cout,
// whose buffer checks each write (cli/Terminal.h).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "cli/OptionsEtude.h"
#include "dealing/StockDonnes.h"
#include "run/PhaseComposition.h"

namespace tirvalde::cli {

// The composition report, one line each, in the study's language.
void ImprimeRapport(const OptionsEtude& options, const StockDonnes& stock, const BilanComposition& bilan);

// The counters, probabilities and time of the composition for scripts.
nlohmann::json JsonComposition(const OptionsEtude& options, const StockDonnes& stock, const BilanComposition& bilan);

// A list of a JSON document written item by item: `Element` writes item i
// (0-based) as dump(2) would inside the document, `retrait` being the
// indentation of the item's first line (for the lines of an object).
struct ListeJson {
  std::string Cle;
  int64_t Taille = 0;
  std::function<void(std::ostream&, int64_t i, const std::string& retrait)> Element;
};

// A list whose item i is `valeur(i)`, each made only when it is written.
ListeJson ListeValeursJson(std::string cle, int64_t taille, std::function<nlohmann::json(int64_t)> valeur);

// The deals of the sample (--list), "deals_pbn".
ListeJson ListeDonnesJson(const StockDonnes& stock);

// Writes `document` with the `listes` added as dump(2) writes it, each list
// formatted item after item as it is written: a listing of millions of deals
// is never held whole.  Stops when a write fails.
void EcritJson(nlohmann::json document, const std::vector<ListeJson>& listes);

// The deal listing, line after line; stops when a write fails.  Returns the
// number of deal lines written whole.
// `suite`, when given, is appended to deal d's line.
int ImprimeListe(const StockDonnes& stock, Langue langue, const std::function<std::string(int d)>& suite = {});

// Checks what was written to standard output.  When a write was refused it
// says why (status 1); when interrupted it says what was done (status 3):
// `faites` and the deals listed when `listees` is not negative.  False in
// both cases.
bool SortieTerminee(const OptionsEtude& options, const std::string& faites, int listees, int& statut);

// Writes the PBN file asked for with --pbn.  When writing fails or is
// interrupted, the unfinished file is removed (a file that was there keeps
// what it held), a message says so, `statut` is
// set (1 or 3) and false returned; `faites` says what was done ("200 of 200
// deals solved.").
// With `tables` (a study that solved the table), each board whose table is
// whole carries it with its par.
bool EcritFichierPbn(const OptionsEtude& options, const StockDonnes& stock, const std::vector<int8_t>* levees,
                     const std::string& faites, int& statut,
                     const std::vector<std::array<int8_t, 20>>* tables = nullptr);

// Writes the file `chemin` through `ecrit` in the same way: `messageEchec`
// ("cannot write the ... file {}") names it when it cannot be written.  A
// regular file is written beside its path and renamed over it when whole;
// only that unfinished file is ever removed (never /dev/full, a pipe or a
// terminal).
bool EcritFichier(Langue langue, const std::string& chemin, const std::string& messageEchec, const std::string& faites,
                  const std::function<void(std::ostream&)>& ecrit, int& statut);

}  // namespace tirvalde::cli
