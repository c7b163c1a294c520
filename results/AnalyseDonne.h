// What `solve` asks of one deal (the table or part of it, par, the opening
// leads) and the deal's answers, with their text and JSON Lines forms.
#pragma once

#include <string>
#include <vector>

#include "model/Cartes.h"
#include "model/Marque.h"
#include "results/Par.h"
#include "solver/Entames.h"
#include "solver/TableDM.h"

namespace tirvalde {

struct DemandeAnalyse {
  DemandeTable Table = TableEntiere;  // results shown
  DemandeTable Entames = 0;           // strains and declarers whose opening leads are shown
  bool Par = false;                   // par, from the whole table
  int Donneur = Nord;
  Vulnerabilite Vul = Vulnerabilite::Aucune;
};

struct TentamesDeclarant {
  int Denomination = 0;
  int Declarant = 0;
  TvaleursCartes Cartes;  // the leader's cards with the declaring side's tricks
};

struct TanalyseDonne {
  TtableDM Table;  // at least the results asked
  bool AvecPar = false;
  TparDM Par;                              // when AvecPar
  std::vector<TentamesDeclarant> Entames;  // strains C..NT, then declarers S W N E
};

// Solves what `demande` asks of `jeu`.  The results whose leads are asked
// come from the leads (the smallest lead's value); par solves the whole
// table.  Returns false when the search was cancelled through the solver's
// flag.  Without par, a result the solver rejected (the bound of its table
// reached) is -1; with par a table with a rejected result gives no par.
bool AnalyseDonne(TListeSDM& solveur, const Tjeux& jeu, const DemandeAnalyse& demande, TanalyseDonne& analyse);

// True when `analyse` holds everything `demande` asks: no result or lead
// given up at the solver's memory bound, par when asked.
bool AnalyseEntiere(const DemandeAnalyse& demande, const TanalyseDonne& analyse);

// The text lines: the deal from South's seat and the results asked (strains
// C..NT, declarers S W N E); then "  par <score> <contracts>" ("pass" when
// passed out) and one "  leads <strain> <declarer>: <card> <tricks> ..." line
// per strain and declarer asked; a result given up is "?" ("unknown" for
// par).  Ends with a newline.
std::string LignesTexte(const Tjeux& jeu, const DemandeAnalyse& demande, const TanalyseDonne& analyse);

// One JSON object on one line, without its newline:
// {"deal": ..., "tricks": {"C": {"S": 5, ...}, ...}, "par": {"score": ...,
// "contracts": [...]}, "leads": {"NT": {"S": {"SA": 8, ...}}}}, keys not asked
// left out; a result given up is null, and so is par.
std::string LigneJson(const Tjeux& jeu, const DemandeAnalyse& demande, const TanalyseDonne& analyse);

// "SA", "HT", "C2".
std::string TexteCarte(int couleur, int rang);

}  // namespace tirvalde
