/*
 * Runs a study on a worker thread and reports to the owner through Qt signals. Lance starts
 * Travaille, which deals the sample into the outcome's Stock, then solves those same deals,
 * passing both phases one control block that holds the cancel flag and the progress callbacks. The
 * atomic flag is what the two threads share while the job runs; Parametres_ is only read. Each
 * launched job ends with one etudeFinie, whichever way it went.
 */
#include "fenetres/TravailEtude.h"

#include <exception>
#include <system_error>

namespace tirvalde {

TravailEtude::TravailEtude(Parametres parametres, QObject* parent)
    : QObject(parent), Parametres_(std::move(parametres)) {}

TravailEtude::~TravailEtude() {
  Annule();
  // The worker uses this object's members, and destroying a std::thread still joinable would
  // terminate the program.
  Attend();
}

void TravailEtude::Lance() {
  // A finished thread stays joinable until Attend joins it, so a second call before that does
  // nothing.
  if (Fil_.joinable()) return;
  try {
    Fil_ = std::thread([this] { Travaille(); });
  } catch (const std::system_error& e) {
    // The system refuses the thread (its limit on threads or on memory):
    // the study ends as failed, from the event loop as always.
    IssueEtude issue = NouvelleIssue();
    issue.Fin = IssueEtude::Echouee;
    issue.Erreur = QString::fromUtf8(e.what());
    QMetaObject::invokeMethod(
        this, [this, issue] { emit etudeFinie(issue); }, Qt::QueuedConnection);
  }
}

void TravailEtude::Annule() { Annulee_.store(true); }

void TravailEtude::Attend() {
  if (Fil_.joinable()) Fil_.join();
}

void TravailEtude::Progresse(int64_t faites, int64_t total) {
  // At most a thousand signals per phase, whatever the sample size: the GUI
  // thread only needs to move the bar.
  const int64_t palier = total > 0 ? faites * 1000 / total : 0;
  // With 200000 deals, 399 done gives step 1 and 400 gives step 2, so a signal leaves every 200
  // deals.
  if (palier == DernierPalier_) return;
  DernierPalier_ = palier;
  emit progression(faites, total);
}

IssueEtude TravailEtude::NouvelleIssue() const {
  IssueEtude issue;
  issue.Stock = std::make_shared<StockDonnes>();
  issue.Etude = Parametres_.Etude;
  issue.Etude.CouleurEtudiee = Parametres_.CouleurEtudiee;
  issue.Etude.Declarant = Parametres_.Reglages.Declarant;
  return issue;
}

void TravailEtude::Travaille() {
  IssueEtude issue = NouvelleIssue();
  try {
    ControlePhase controle;
    controle.Annule = &Annulee_;
    controle.Progression = [this](int64_t faites, int64_t total) { Progresse(faites, total); };
    controle.ProgressionTirage = [this](const AvancementComposition& a) {
      emit avancementTirage(a.Faites, a.Total, a.Tirees, a.Secondes);
    };

    // No step equals -1, so the phase's first report goes out even at step 0.
    DernierPalier_ = -1;
    emit debutPhase(EnComposition, Parametres_.Reglages.NbDonnes);
    issue.Composition = PhaseComposition(Parametres_.Modele, Parametres_.Reglages, *issue.Stock, controle);
    // A cancelled composition enters neither branch and keeps the default Fin, Annulee.
    if (issue.Composition.Fin == FinPhase::LimiteEssais) {
      issue.Fin = IssueEtude::LimiteEssais;
    } else if (issue.Composition.Fin == FinPhase::Terminee && !Annulee_.load()) {
      StockDonnes compteurs;
      compteurs.NbEssais = issue.Stock->NbEssais;
      compteurs.NbPassages = issue.Stock->NbPassages;
      emit compositionTerminee(issue.Composition, compteurs);
      DernierPalier_ = -1;
      emit debutPhase(EnResolution, Parametres_.Reglages.NbDonnes);
      issue.Resolution =
          PhaseResolution(issue.Stock->Donnes, issue.Etude, Parametres_.Reglages.NbThreads, OptionsSolveur{}, controle);
      issue.Fin = issue.Resolution->Fin == FinPhase::Terminee ? IssueEtude::Complete : IssueEtude::Annulee;
    }
  } catch (const std::exception& e) {
    // An exception leaving the thread's function would end the whole program.
    issue.Fin = IssueEtude::Echouee;
    issue.Erreur = QString::fromUtf8(e.what());
  } catch (...) {
    issue.Fin = IssueEtude::Echouee;
    issue.Erreur = QStringLiteral("?");
  }
  emit etudeFinie(issue);
}

}  // namespace tirvalde
