// PBN files read and written board by board, for `solve`: the Deal, Dealer and
// Vulnerable tags of each board are read, every other line is kept as it was,
// and a board is written back with its double-dummy analysis:
//
//   [DoubleDummyTricks "..."]   20 hexadecimal digits, declarers N S E W,
//                               each with NT S H D C (the declarer's tricks)
//   [OptimumScore "NS 420"]     par, North-South's view
//   [ParContract "4S-N, 4S-S"]  par contracts ("Pass" when passed out)
//   [OptimumResultTable "Declarer;Denomination\2R;Result\2R"]
//   N NT 9                      one line per declarer and strain, same order
//
// Tags of those names already in a board are replaced, not repeated.
#pragma once

#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

#include "model/Cartes.h"
#include "model/Marque.h"
#include "results/Par.h"
#include "solver/TableDM.h"

namespace tirvalde {

struct TplanchePbn {
  int Ligne = 0;                         // line of the file where the board starts (1 = first)
  std::vector<std::string> Lignes;       // the board's lines, without their line ends
  std::string Deal, Dealer, Vulnerable;  // tag values ("#" already replaced by the previous board's)
  bool Tags = false;                     // false for a paragraph of comments only, which is no board
};

struct TfichierPbn {
  std::vector<std::string> Entete;  // lines before the first board (the "% PBN" lines, comments)
  std::vector<TplanchePbn> Planches;
};

// True when the text starts like a PBN file (its first line that is not
// blank starts with '%', '[' or a comment), rather than with one deal per line.
bool ResemblePbn(std::string_view debut);

// Splits a PBN file into boards: a board ends at a blank line.  A paragraph
// of comments between boards is kept in its place, with `Tags` false.
TfichierPbn LitFichierPbn(std::istream& entree);

// The deal, dealer and vulnerability of one board; a missing Dealer or
// Vulnerable tag, or one whose value is "?", gives nothing for it.  On failure, a message naming the bad
// text.
struct TdonnePlanche {
  Tjeux Jeu;
  std::optional<int> Donneur;
  std::optional<Vulnerabilite> Vul;
};
std::variant<TdonnePlanche, std::string> LitPlanche(const TplanchePbn& planche);

// A board for a deal that came without one: Board, Dealer, Vulnerable, Deal.
TplanchePbn NouvellePlanche(int numero, const Tjeux& jeu, int donneur, Vulnerabilite vul);

// The four analysis tags' values.
std::string TexteDoubleDummyTricks(const TtableDM& table);
std::string TexteOptimumScore(const TparDM& par);
std::string TexteParContract(const TparDM& par);
// The OptimumResultTable section of a whole table: its tag, then one line
// per declarer N S E W and strain NT S H D C.  Lines end with CR LF.
void EcritOptimumResultTable(std::ostream& sortie, const TtableDM& table);

// Writes the header (or "% PBN 2.1" when it is empty), then
// every board with its analysis; `tables[i]` and `pars[i]` belong to
// `fichier.Planches[i]`, a null par (or a table with an unknown result)
// leaves the board as it was read.  Lines end with CR LF.
void EcritFichierPbn(std::ostream& sortie, const TfichierPbn& fichier, const std::vector<TtableDM>& tables,
                     const std::vector<std::optional<TparDM>>& pars);

}  // namespace tirvalde
