// The solving phase of a study: every deal of the sample solved double dummy
// for the strain studied, the opening lead from the declarer's left, on
// worker threads that share out the deals by estimated cost.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "model/Cartes.h"
#include "run/ControlePhase.h"
#include "run/ReglagesEtude.h"
#include "run/Tranches.h"
#include "solver/OptionsSolveur.h"
#include "solver/TableDM.h"

namespace tirvalde {

// The table of one deal kept by a study, 20 bytes: [(strain - 1) * 4 +
// (declarer - 1)], strains C D H S NT, declarers S W N E (the bit order of
// DemandeTable), the declaring side's tricks, -1 when not solved.
using TableDonne = std::array<int8_t, 20>;
inline constexpr int IndexTable(int denomination, int declarant) { return (denomination - 1) * 4 + (declarant - 1); }
TtableDM TableDeLaDonne(const TableDonne& table);
TableDonne TableCompacte(const TtableDM& table);

// Every opening lead of one deal against the study's contract, 13 bytes: the
// leader's cards (the player on the declarer's left) spades to clubs, each
// from the ace down, as the deal gives them; for each, the declaring side's
// tricks after that lead; -1 throughout when not solved.
using EntamesDonne = std::array<int8_t, 13>;

struct BilanResolution {
  FinPhase Fin = FinPhase::Terminee;
  std::array<int32_t, 14> CompteLevees{};  // deals per trick count of the declaring side
  std::vector<int8_t> LeveesDeclarant;     // [0..N]: the declaring side's tricks, -1 when rejected or not solved
  // When the study asks (ReglagesEtude::GardeTables, ::Entames), [0..N],
  // entry 0 unused, else empty.  A deal not solved keeps -1 throughout.
  std::vector<TableDonne> Tables;     // the results of ReglagesEtude::ResultatsDemandes
  std::vector<EntamesDonne> Entames;  // every opening lead against the study's contract
  int DonnesFaites = 0;               // deals solved (or rejected) before the phase ended
  int NbRejetees = 0;                 // deals the solver could not solve (not counted above), of which
  int NbInvalides = 0;                //   not a valid deal
  int NbHorsMemoire = 0;              //   given up at the memory bound (or no memory for a solver)
  uint64_t NbNoeuds = 0;              // search nodes over all threads
  double Secondes = 0;                // duration of the phase (monotonic clock)
};

class TListeSDM;
enum class IssueDonne : uint8_t;

// Where the work on one deal stands: not done (or cancelled), solved, or
// rejected as not a valid deal or at the memory bound.
enum class EtatDonne : uint8_t { NonFaite, Resolue, Invalide, HorsMemoire };

// The state of a deal the solver answered with `issue`.
EtatDonne EtatDeLIssue(IssueDonne issue);

struct BilanTravail {
  FinPhase Fin = FinPhase::Terminee;
  std::vector<EtatDonne> Etats;  // [0..last deal of the slices]
  int DonnesFaites = 0;          // deals solved or rejected
  int NbRejetees = 0;            // NbInvalides + NbHorsMemoire
  int NbInvalides = 0, NbHorsMemoire = 0;
  uint64_t NbNoeuds = 0;
  double Secondes = 0;
  int NbThreads = 0;   // worker threads started (0: the calling thread worked alone)
  int NbSolveurs = 0;  // solvers built (one per worker that found work, and memory)
};

// Work on deal d with the worker's solver: its state, NonFaite when the
// search was cancelled.
using TravailDonne = std::function<EtatDonne(TListeSDM& solveur, int d)>;

// Runs `travail` on every deal of `tranches` with up to `nbThreads` workers,
// each taking the next slice not yet taken and building its own solver on
// its first slice (a worker never builds one for nothing).  Progress counts
// deals over all slices.  A worker that finds no memory for its solver
// leaves its slice to the others; the deals no solver could be built for are
// rejected.  Stops early when the cancel flag is raised.
BilanTravail ResoutTranches(const std::vector<Tranche>& tranches, int nbThreads, const OptionsSolveur& options,
                            const ControlePhase& controle, const TravailDonne& travail);

// Estimated relative solving cost of one deal (voids and singletons over the
// four hands), for a no-trump or a suit contract.
int CoutDonne(const Tjeux& jeu, int couleurEtudiee);

// Solves deals 1..N of `donnes` (entry 0 unused) for `couleurEtudiee` 1..5
// with `declarant` 1..4 on `nbThreads` threads.
BilanResolution PhaseResolution(const std::vector<Tjeux>& donnes, int couleurEtudiee, int declarant, int nbThreads,
                                const OptionsSolveur& options, const ControlePhase& controle);

// The same with what the study asks beyond its own result: with leads, each
// deal's leads are solved first (the smallest is the study's result), then
// the rest of the table asked in one call of CalculeTable, which shares its
// work among strains and declarers.
BilanResolution PhaseResolution(const std::vector<Tjeux>& donnes, const ReglagesEtude& etude, int nbThreads,
                                const OptionsSolveur& options, const ControlePhase& controle);

}  // namespace tirvalde
