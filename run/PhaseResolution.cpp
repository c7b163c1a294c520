// The solving phase: deals 1..N are cut into slices of about equal estimated
// cost, one slice per worker thread; each worker solves its deals one by one
// with its own solver.  The calling thread polls a counter and reports
// progress; workers never call back.  Nothing a worker does can throw past
// its own body.  `solve` runs its own work per deal through the same workers.
#include "run/PhaseResolution.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <thread>

#include "model/Tables.h"
#include "run/Tranches.h"
#include "run/Travailleurs.h"
#include "solver/Entames.h"
#include "solver/SolveurDM.h"

namespace tirvalde {

namespace {

// Estimated relative solving cost by [voids 0..4][singletons 0..6] over the
// sixteen holdings of a deal.
constexpr uint16_t CoutSansAtout[5][7] = {
    {50, 55, 61, 64, 73, 60, 55},        {79, 82, 91, 109, 80, 70, 50}, {111, 146, 157, 75, 29, 21, 20},
    {192, 231, 255, 255, 200, 200, 200}, {100, 80, 80, 80, 80, 80, 80},
};
constexpr uint16_t CoutAtout[5][7] = {
    {60, 64, 68, 70, 74, 61, 42},     {90, 95, 102, 108, 76, 61, 53},     {139, 150, 140, 100, 64, 50, 50},
    {165, 255, 255, 169, 40, 40, 40}, {255, 255, 200, 200, 100, 100, 80},
};

}  // namespace

TtableDM TableDeLaDonne(const TableDonne& table) {
  TtableDM t;
  for (int d = 1; d <= 5; ++d)
    for (int j = 1; j <= 4; ++j) t.Levees[d][j] = table[IndexTable(d, j)];
  return t;
}

TableDonne TableCompacte(const TtableDM& table) {
  TableDonne t;
  for (int d = 1; d <= 5; ++d)
    for (int j = 1; j <= 4; ++j) t[IndexTable(d, j)] = table.Levees[d][j];
  return t;
}

EtatDonne EtatDeLIssue(IssueDonne issue) {
  switch (issue) {
    case IssueDonne::Resolue:
      return EtatDonne::Resolue;
    case IssueDonne::DonneInvalide:
      return EtatDonne::Invalide;
    case IssueDonne::MemoireAtteinte:
      return EtatDonne::HorsMemoire;
    case IssueDonne::Annulee:
      break;
  }
  return EtatDonne::NonFaite;
}

int CoutDonne(const Tjeux& jeu, int couleurEtudiee) {
  int chicanes = 0, singletons = 0;
  for (uint16_t m : jeu.m) {
    const int n = NbCartes(m);
    chicanes += n == 0;
    singletons += n == 1;
  }
  const int v = chicanes < 4 ? chicanes : 4, s = singletons < 6 ? singletons : 6;
  return couleurEtudiee == SansAtout ? CoutSansAtout[v][s] : CoutAtout[v][s];
}

BilanTravail ResoutTranches(const std::vector<Tranche>& tranches, int nbThreads, const OptionsSolveur& options,
                            const ControlePhase& controle, const TravailDonne& travail) {
  const auto debut = std::chrono::steady_clock::now();
  BilanTravail bilan;
  int derniere = 0;
  int64_t total = 0;
  std::vector<Tranche> pleines;
  for (const Tranche& t : tranches)
    if (t.Taille() > 0) {
      pleines.push_back(t);
      derniere = std::max(derniere, t.Derniere);
      total += t.Taille();
    }
  const int nbTranches = static_cast<int>(pleines.size());
  bilan.Etats.assign(static_cast<size_t>(derniere) + 1, EtatDonne::NonFaite);
  auto annule = [&] { return controle.Annule && controle.Annule->load(std::memory_order_relaxed); };

  std::atomic<int> faites{0};
  std::atomic<int> prochaine{0};
  std::atomic<uint64_t> noeuds{0};
  auto rejette = [&](const Tranche& t) {
    for (int d = t.Premiere; d <= t.Derniere; ++d)
      if (bilan.Etats[d] == EtatDonne::NonFaite) {
        bilan.Etats[d] = EtatDonne::HorsMemoire;
        faites.fetch_add(1, std::memory_order_release);
      }
  };
  // A worker that finds no memory for its solver leaves its slice to the
  // others; what no one took is done at the end on the calling thread.
  std::mutex verrou;
  std::vector<int> laissees;
  laissees.reserve(static_cast<size_t>(nbTranches));  // a worker short of memory must still leave its slice
  std::atomic<int> solveurs{0};
  auto resout = [&](TListeSDM& solveur, const Tranche& t) {
    for (int d = t.Premiere; d <= t.Derniere && !annule(); ++d) {
      const EtatDonne etat = travail(solveur, d);
      if (etat == EtatDonne::NonFaite) break;
      bilan.Etats[d] = etat;
      faites.fetch_add(1, std::memory_order_release);
    }
  };
  auto nouveauSolveur = [&]() -> std::unique_ptr<TListeSDM> {
    try {
      auto solveur = std::make_unique<TListeSDM>(options);
      solveur->Annule = controle.Annule;
      solveurs.fetch_add(1, std::memory_order_relaxed);
      return solveur;
    } catch (...) {
      return nullptr;
    }
  };
  // A solver whose work was cut short by an exception (a failed
  // allocation) may hold half-written memories that it keeps from deal to
  // deal: it is never used again, and the next slice gets a fresh one.
  auto abandonne = [&](std::unique_ptr<TListeSDM>& solveur) {
    noeuds.fetch_add(solveur->NbNoeudsTotal, std::memory_order_relaxed);
    solveur.reset();
  };
  auto travailleur = [&] {
    std::unique_ptr<TListeSDM> solveur;
    for (int k; !annule() && (k = prochaine.fetch_add(1)) < nbTranches;) {
      if (!solveur && !(solveur = nouveauSolveur())) {
        std::lock_guard<std::mutex> garde(verrou);
        laissees.push_back(k);
        return;
      }
      try {
        resout(*solveur, pleines[k]);
      } catch (...) {
        // No memory for the work on a deal: the deals of the slice not yet
        // done are rejected, which the study reports.
        if (!annule()) rejette(pleines[k]);
        abandonne(solveur);
      }
    }
    if (solveur) noeuds.fetch_add(solveur->NbNoeudsTotal, std::memory_order_relaxed);
  };

  if (controle.Progression) controle.Progression(0, total);
  int vues = 0;
  const auto surveille = [&] {
    const int f = faites.load(std::memory_order_acquire);
    if (f != vues && controle.Progression) controle.Progression(f, total);
    vues = f;
  };
  bilan.NbThreads = LanceTravailleurs(std::min(nbThreads < 1 ? 1 : nbThreads, nbTranches), travailleur, surveille);
  for (int k = prochaine.load(); k < nbTranches; ++k) laissees.push_back(k);
  if (!laissees.empty() && !annule()) {
    std::unique_ptr<TListeSDM> solveur;
    for (int k : laissees) {
      if (annule()) break;
      if (!solveur) solveur = nouveauSolveur();
      try {
        if (!solveur) throw std::bad_alloc();
        resout(*solveur, pleines[k]);
        surveille();
      } catch (...) {
        rejette(pleines[k]);
        if (solveur) abandonne(solveur);
      }
    }
    if (solveur) noeuds.fetch_add(solveur->NbNoeudsTotal, std::memory_order_relaxed);
  }
  surveille();
  bilan.NbSolveurs = solveurs.load();

  for (EtatDonne etat : bilan.Etats) {
    bilan.DonnesFaites += etat != EtatDonne::NonFaite;
    bilan.NbInvalides += etat == EtatDonne::Invalide;
    bilan.NbHorsMemoire += etat == EtatDonne::HorsMemoire;
  }
  bilan.NbRejetees = bilan.NbInvalides + bilan.NbHorsMemoire;
  bilan.NbNoeuds = noeuds.load();
  bilan.Fin = bilan.DonnesFaites == total ? FinPhase::Terminee : FinPhase::Annulee;
  bilan.Secondes = std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
  return bilan;
}

namespace {

// Counts the results and copies the phase's figures.
void Termine(BilanResolution& bilan, const BilanTravail& travail, int n) {
  for (int d = 1; d <= n; ++d)
    if (travail.Etats[d] == EtatDonne::Resolue) ++bilan.CompteLevees[bilan.LeveesDeclarant[d]];
  bilan.Fin = travail.Fin;
  bilan.DonnesFaites = travail.DonnesFaites;
  bilan.NbRejetees = travail.NbRejetees;
  bilan.NbInvalides = travail.NbInvalides;
  bilan.NbHorsMemoire = travail.NbHorsMemoire;
  bilan.NbNoeuds = travail.NbNoeuds;
  bilan.Secondes = travail.Secondes;
}

std::vector<Tranche> TranchesEtude(const std::vector<Tjeux>& donnes, int n, int couleurEtudiee, int nbThreads) {
  std::vector<int64_t> coutCumule(static_cast<size_t>(n) + 1, 0);
  for (int d = 1; d <= n; ++d) coutCumule[d] = coutCumule[d - 1] + CoutDonne(donnes[d], couleurEtudiee);
  return TranchesParCout(coutCumule, nbThreads);
}

}  // namespace

BilanResolution PhaseResolution(const std::vector<Tjeux>& donnes, int couleurEtudiee, int declarant, int nbThreads,
                                const OptionsSolveur& options, const ControlePhase& controle) {
  BilanResolution bilan;
  const int n = donnes.empty() ? 0 : static_cast<int>(donnes.size()) - 1;
  bilan.LeveesDeclarant.assign(static_cast<size_t>(n) + 1, -1);
  if (nbThreads < 1) nbThreads = 1;
  const int entameur = Suivant[declarant];

  const BilanTravail travail =
      ResoutTranches(TranchesEtude(donnes, n, couleurEtudiee, nbThreads), nbThreads, options, controle,
                     [&](TListeSDM& solveur, int d) {
                       TfutursPlis futur;
                       if (!solveur.SolveDonne(DonneDM(donnes[d], couleurEtudiee, entameur), futur))
                         return EtatDonne::NonFaite;
                       if (futur.Issue != IssueDonne::Resolue) return EtatDeLIssue(futur.Issue);
                       // The result counts the tricks of the side on lead, the defenders.
                       bilan.LeveesDeclarant[d] = static_cast<int8_t>(13 - futur.Plis[0]);
                       return EtatDonne::Resolue;
                     });
  Termine(bilan, travail, n);
  return bilan;
}

BilanResolution PhaseResolution(const std::vector<Tjeux>& donnes, const ReglagesEtude& etude, int nbThreads,
                                const OptionsSolveur& options, const ControlePhase& controle) {
  if (!etude.GardeTables() && !etude.Entames)
    return PhaseResolution(donnes, etude.CouleurEtudiee, etude.Declarant, nbThreads, options, controle);
  BilanResolution bilan;
  const int n = donnes.empty() ? 0 : static_cast<int>(donnes.size()) - 1;
  bilan.LeveesDeclarant.assign(static_cast<size_t>(n) + 1, -1);
  TableDonne inconnue;
  inconnue.fill(-1);
  EntamesDonne sansEntames;
  sansEntames.fill(-1);
  if (etude.GardeTables()) bilan.Tables.assign(static_cast<size_t>(n) + 1, inconnue);
  if (etude.Entames) bilan.Entames.assign(static_cast<size_t>(n) + 1, sansEntames);
  if (nbThreads < 1) nbThreads = 1;
  const int c = etude.CouleurEtudiee, j = etude.Declarant;
  const DemandeTable demande = etude.ResultatsDemandes();

  // With the whole table a deal costs about the same in every strain: the
  // no-trump estimate serves.
  const BilanTravail travail = ResoutTranches(
      TranchesEtude(donnes, n, etude.Table ? SansAtout : c, nbThreads), nbThreads, options, controle,
      [&](TListeSDM& solveur, int d) {
        const Tjeux& jeu = donnes[d];
        TtableDM table;
        DemandeTable reste = demande;
        EntamesDonne valeurs = sansEntames;
        bool entamesConnues = false;
        if (etude.Entames) {
          TvaleursCartes entames;
          if (!CalculeEntames(solveur, jeu, c, j, entames)) return EtatDonne::NonFaite;
          // The study's result is the leader's best lead, known only when
          // every lead is.
          int minimum = 13;
          for (int i = 0; i < entames.Nombre && i < 13; ++i) {
            valeurs[i] = entames.Levees[i];
            minimum = entames.Levees[i] < 0 ? -1 : std::min(minimum, static_cast<int>(entames.Levees[i]));
            if (minimum < 0) break;
          }
          if (entames.Nombre == 13 && minimum >= 0) {
            entamesConnues = true;
            table.Levees[c][j] = static_cast<int8_t>(minimum);
            reste &= ~BitTable(c, j);
          }
        }
        // A deal cancelled during its table is not solved: none of its
        // results is kept, its leads included.
        if (!CalculeTable(solveur, jeu, table, reste)) return EtatDonne::NonFaite;
        if (entamesConnues) bilan.Entames[d] = valeurs;
        if (etude.GardeTables()) bilan.Tables[d] = TableCompacte(table);
        // The deals of a study are whole deals: a result not found was given
        // up at the memory bound.
        if (table(c, j) < 0) return EtatDonne::HorsMemoire;
        bilan.LeveesDeclarant[d] = table.Levees[c][j];
        return EtatDonne::Resolue;
      });
  Termine(bilan, travail, n);
  return bilan;
}

}  // namespace tirvalde
