// The figures of a study drawn from each deal's results: how sure the
// percentage of made games is, every contract of the declaring side, par,
// two contracts compared, the opening leads.  Each is a function of the
// sample's per-deal results alone (run/PhaseResolution.h), so that the
// windows, the command line and a study gathered from several processes
// compute the same figures.  A deal whose results needed are not all known
// (not solved, given up at the memory bound) is left out of a figure.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "model/Cartes.h"
#include "model/Marque.h"
#include "results/AnalyseDonne.h"
#include "results/BilanEntames.h"
#include "results/Par.h"
#include "run/PhaseResolution.h"
#include "run/ReglagesEtude.h"

namespace tirvalde {

// Made games and their 95% Wilson interval, percentages 0..100.
struct BilanFait {
  int64_t Faites = 0, Donnes = 0;
  double Pourcentage = 0, Bas = 0, Haut = 100;
};
BilanFait CalculeBilanFait(int64_t faites, int64_t donnes);

// Every contract: deals per trick count for each strain and declarer, over
// the deals whose whole table is known.
struct BilanContrats {
  // [strain 1..5][declarer 1..4][tricks 0..13]
  std::array<std::array<std::array<int32_t, 14>, 5>, 6> Comptes{};
  int64_t Donnes = 0;
  // Mean tricks of the declaring side; 0 without deals.
  double Moyenne(int denomination, int declarant) const;
  // Percentage 0..100 of the deals where `niveau` (1..7) makes.
  double PourcentageFait(int denomination, int declarant, int niveau) const;
};
BilanContrats CalculeBilanContrats(const std::vector<TableDonne>& tables);

// The game other than `contrat`'s strain that makes most often for its
// declarer or partner (3NT, 4H, 4S, 5C, 5D; on a tie the higher-scoring
// strain), played by whichever of the two makes it more often: the default
// B of a comparison.
TcontratEtude MeilleurAutreJeu(const BilanContrats& bilan, const TcontratEtude& contrat);

// Par over the sample, North-South's view.
struct BilanPar {
  std::map<int, int64_t> Scores;  // par score -> deals
  int64_t Donnes = 0;
  int64_t CampNS = 0, CampEO = 0, Passees = 0;  // side declaring the par contracts; passed out
  double Moyenne() const;
};
BilanPar CalculeBilanPar(const std::vector<TableDonne>& tables, int donneur, Vulnerabilite vul);

// Par of one deal when its whole table is known.
std::optional<TparDM> ParDeLaDonne(const TableDonne& table, int donneur, Vulnerabilite vul);

// Score of a contract for its declaring side, undoubled, with `levees`
// tricks of that side.
int ScoreContrat(const TcontratEtude& contrat, Vulnerabilite vul, int levees);

// Contract A against contract B, from the side of A's declarer (B's score is
// turned to that side when the other side declares it).
struct BilanComparaison {
  int64_t Donnes = 0, AMieux = 0, Egales = 0, BMieux = 0;
  int64_t SommeImps = 0;      // IMPs of playing A instead of B
  int64_t DemiPointsA = 0;    // matchpoints of A, in halves (2 better, 1 equal)
  double PartAMieux() const;  // 0..1
  double PartEgales() const;
  double PartBMieux() const;
  double ImpsMoyens() const;    // per deal
  double MatchPointsA() const;  // 0..1
};
// Adds one deal to `bilan`: the declaring sides' tricks of A and B.
void AjouteComparaison(BilanComparaison& bilan, const TcontratEtude& a, int leveesA, const TcontratEtude& b,
                       int leveesB, Vulnerabilite vul);
BilanComparaison CalculeComparaison(const std::vector<TableDonne>& tables, const TcontratEtude& a,
                                    const TcontratEtude& b, Vulnerabilite vul);

// The leads of one deal in the form BilanEntames adds.
ValeursEntames ValeursDeLaDonne(const Tjeux& jeu, int declarant, const EntamesDonne& entames);
// Every deal whose leads are known, against `contrat` (its level; the leads
// were solved for its strain and declarer).
BilanEntames CalculeBilanEntames(const std::vector<Tjeux>& donnes, const std::vector<EntamesDonne>& entames,
                                 const TcontratEtude& contrat);

// What `solve` would say of deal d (1..N): the results known (at least the
// study's), par when the whole table is known (the study's dealer and
// vulnerability), the leads when known; `demande` is set to match, so that
// LigneJson and LignesTexte give the deal's line.
TanalyseDonne AnalyseDeLEtude(const std::vector<Tjeux>& donnes, const BilanResolution& resolution, int d,
                              const ReglagesEtude& etude, DemandeAnalyse& demande);

// The standard errors of the report's three probabilities (declarer's hand;
// dummy's knowing declarer's; both), each when the report gives it.
struct ErreursRapport {
  std::optional<double> Declarant, MortSachantDeclarant, Conjointe;
};
ErreursRapport CalculeErreursRapport(uint64_t essais, uint64_t passagesDeclarant, uint64_t passagesMort,
                                     bool gaucheContrainte, bool droiteContrainte);

}  // namespace tirvalde
