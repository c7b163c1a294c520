// One study run off the GUI thread: the composition phase, then the solving
// phase, on a worker thread of its own.  Progress, the end of composition and
// the end of the study arrive as signals in the thread that owns the object.
// A cancel flag stops both phases; the destructor cancels and waits.
#pragma once

#include <QObject>
#include <atomic>
#include <thread>

#include "dealing/StockDonnes.h"
#include "model/Contraintes.h"
#include "run/PhaseComposition.h"
#include "run/PhaseResolution.h"

namespace tirvalde {

class TravailEtude : public QObject {
  Q_OBJECT

 public:
  struct Parametres {
    ModeleContraintes Modele;
    ReglagesComposition Reglages;
    int CouleurEtudiee = SansAtout;
  };

  enum Phase { EnComposition = 1, EnResolution = 2 };

  explicit TravailEtude(Parametres parametres, QObject* parent = nullptr);
  ~TravailEtude() override;

  void Lance();
  void Annule();
  // Waits for the worker thread to end (it ends soon after a cancel).
  void Attend();

  // Once `compositionTerminee` has arrived, the dealer's counters are final
  // and may be read; the deals themselves are only read by the solver from
  // then on.
  const StockDonnes& Stock() const { return Stock_; }
  const BilanComposition& Composition() const { return Composition_; }

  // Valid after `finie`, the worker thread having ended.
  StockDonnes PrendStock() { return std::move(Stock_); }
  const BilanResolution& Resolution() const { return Resolution_; }
  bool ResolutionFaite() const { return ResolutionFaite_; }
  const QString& Erreur() const { return Erreur_; }

 signals:
  void debutPhase(int phase, qint64 total);
  void progression(qint64 faites, qint64 total);
  // While dealing: deals accepted and wanted, random deals drawn, seconds.
  void avancementTirage(qint64 faites, qint64 total, quint64 tirees, double secondes);
  void compositionTerminee();
  void finie();

 private:
  void Travaille();
  void Progresse(int64_t faites, int64_t total);

  Parametres Parametres_;
  StockDonnes Stock_;
  BilanComposition Composition_;
  BilanResolution Resolution_;
  bool ResolutionFaite_ = false;
  QString Erreur_;
  std::atomic<bool> Annulee_{false};
  int64_t DernierPalier_ = -1;  // worker thread only
  std::thread Fil_;
};

}  // namespace tirvalde
