// One study run off the GUI thread: the composition phase, then the solving
// phase, on a worker thread of its own.  Progress, the end of composition and
// the end of the study arrive as signals in the thread that owns the object,
// each carrying what the window shows: the report's counters when the deals
// are dealt, the whole outcome when the study ends.  A cancel flag stops both
// phases; the destructor cancels and waits.
#pragma once

#include <QObject>
#include <QString>
#include <atomic>
#include <memory>
#include <optional>
#include <thread>

#include "dealing/StockDonnes.h"
#include "model/Contraintes.h"
#include "run/PhaseComposition.h"
#include "run/PhaseResolution.h"
#include "run/ReglagesEtude.h"

namespace tirvalde {

// How a study ended and all it left.
struct IssueEtude {
  enum FinEtude {
    Complete,      // every deal dealt and solved
    LimiteEssais,  // the dealer reached its cap on random deals: nothing solved
    Annulee,       // cancelled in either phase
    Echouee,       // an exception stopped it (Erreur below says which)
  };
  FinEtude Fin = Annulee;
  BilanComposition Composition;
  std::optional<BilanResolution> Resolution;  // when the solving phase ran to its end or was cancelled
  // What the study asked, its strain and declarer included: Resolution's
  // Tables and Entames are filled as it says (results/BilanEtude.h turns
  // them into figures).
  ReglagesEtude Etude;
  // The sample and the dealer's counters (never null).  It is handed over
  // with the outcome: the job keeps no copy, and the receiver may take it.
  std::shared_ptr<StockDonnes> Stock;
  QString Erreur;
};

class TravailEtude : public QObject {
  Q_OBJECT

 public:
  struct Parametres {
    ModeleContraintes Modele;
    ReglagesComposition Reglages;
    int CouleurEtudiee = SansAtout;
    // The table, the leads, par's dealer and vulnerability, the comparison.
    // Its strain and declarer are taken from CouleurEtudiee and
    // Reglages.Declarant above.
    ReglagesEtude Etude;
  };

  enum Phase { EnComposition = 1, EnResolution = 2 };

  explicit TravailEtude(Parametres parametres, QObject* parent = nullptr);
  ~TravailEtude() override;

  // Starts the job's thread; when the system refuses it, the study ends
  // at once as failed (etudeFinie, from the event loop).
  void Lance();
  void Annule();
  // Waits for the worker thread to end (it ends soon after a cancel, and
  // right after `etudeFinie`).
  void Attend();

 signals:
  void debutPhase(int phase, qint64 total);
  void progression(qint64 faites, qint64 total);
  // While dealing: deals accepted and wanted, random deals drawn, seconds.
  void avancementTirage(qint64 faites, qint64 total, quint64 tirees, double secondes);
  // Every deal is dealt: the phase's outcome and time, and the dealer's
  // counters (a sample holding no deals) for the composition report.
  void compositionTerminee(const tirvalde::BilanComposition& bilan, const tirvalde::StockDonnes& compteurs);
  // The last signal of the job.
  void etudeFinie(const tirvalde::IssueEtude& issue);

 private:
  // An outcome with nothing in it yet: an empty sample, what was asked.
  IssueEtude NouvelleIssue() const;
  void Travaille();
  void Progresse(int64_t faites, int64_t total);

  Parametres Parametres_;
  std::atomic<bool> Annulee_{false};
  int64_t DernierPalier_ = -1;  // worker thread only
  std::thread Fil_;
};

}  // namespace tirvalde
