/*
 * Runs the two phases of a study one after the other on a single std::thread and turns their
 * callbacks into signals. The solver starts only if dealing ended normally and no cancel came
 * meanwhile. Exceptions are kept as text in Erreur_, so finie follows a failure as well as a
 * success.
 */
#include "app/TravailEtude.h"

#include <exception>

namespace tirvalde {

TravailEtude::TravailEtude(Parametres parametres, QObject* parent)
    : QObject(parent), Parametres_(std::move(parametres)) {}

TravailEtude::~TravailEtude() {
  // The flag must be set before the join, or the join would last as long as the study.
  Annule();
  Attend();
}

void TravailEtude::Lance() {
  // A finished thread stays joinable until Attend, so a second call does nothing until then.
  if (Fil_.joinable()) return;
  Fil_ = std::thread([this] { Travaille(); });
}

void TravailEtude::Annule() { Annulee_.store(true); }

void TravailEtude::Attend() {
  if (Fil_.joinable()) Fil_.join();
}

void TravailEtude::Progresse(int64_t faites, int64_t total) {
  // At most a thousand signals per phase, whatever the sample size: the GUI
  // thread only needs to move the bar.
  const int64_t palier = total > 0 ? faites * 1000 / total : 0;
  // With a total of 5000, counts 0 to 4 give step 0 and 5 gives step 1: one signal every five
  // deals.
  if (palier == DernierPalier_) return;
  DernierPalier_ = palier;
  emit progression(faites, total);
}

void TravailEtude::Travaille() {
  try {
    ControlePhase controle;
    controle.Annule = &Annulee_;
    controle.Progression = [this](int64_t faites, int64_t total) { Progresse(faites, total); };
    controle.ProgressionTirage = [this](const AvancementComposition& a) {
      emit avancementTirage(a.Faites, a.Total, a.Tirees, a.Secondes);
    };

    // No real step is -1, so the first report of a phase gets through even at zero.
    DernierPalier_ = -1;
    emit debutPhase(EnComposition, Parametres_.Reglages.NbDonnes);
    Composition_ = PhaseComposition(Parametres_.Modele, Parametres_.Reglages, Stock_, controle);
    if (Composition_.Fin == FinPhase::Terminee && !Annulee_.load()) {
      emit compositionTerminee();
      DernierPalier_ = -1;
      emit debutPhase(EnResolution, Parametres_.Reglages.NbDonnes);
      Resolution_ = PhaseResolution(Stock_.Donnes, Parametres_.CouleurEtudiee, Parametres_.Reglages.Declarant,
                                    Parametres_.Reglages.NbThreads, OptionsSolveur{}, controle);
      ResolutionFaite_ = true;
    }
  } catch (const std::exception& e) {
    Erreur_ = QString::fromUtf8(e.what());
  } catch (...) {
    Erreur_ = QStringLiteral("?");
  }
  // Emitted while the worker is still running: call Attend before PrendStock.
  emit finie();
}

}  // namespace tirvalde
