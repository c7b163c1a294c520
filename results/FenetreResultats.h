// The results window: the constraint table, the composition report, the
// histogram of tricks with its title and the 95% interval of its percentage,
// the progress of a running study with its cancel button, and the two
// navigation buttons.  When the study solved every contract or every lead, a
// row of buttons switches the chart's place to the other views (every
// contract, par, two contracts compared, the leads).  Button1Click starts a
// study; the study runs off the GUI thread and the window stays usable.  The
// two navigation buttons say where the user wants to go; the program takes
// them there.
#pragma once

#include <QWidget>
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "results/Histogramme.h"

class QImage;
class QLabel;
class QProgressBar;
class QPushButton;
class QTableWidget;
class QTextEdit;
class QToolButton;

namespace tirvalde {

struct EtatProgramme;
struct IssueEtude;
struct StockDonnes;
class Dialogues;
class TPaintBox;
class TravailEtude;
class VueComparaison;
class VueContrats;
class VueEntames;
class VuePar;

class TForm2 : public QWidget {
  Q_OBJECT

 public:
  TForm2(EtatProgramme& etat, Dialogues& dialogues, QWidget* parent = nullptr);
  ~TForm2() override;

  void FaitLangue();
  // Runs one study with the constraint model and the answers of the
  // constraint window.
  void Button1Click();
  void SpeedButton1Click();  // back to the constraint window (also closing the window)
  void SpeedButton2Click();  // the deal listing
  void Annule();             // the cancel button

  bool EtudeEnCours() const { return Travail_ != nullptr; }
  // The constraint table and the report of the last study, written again.
  void RemplitTableauEtRapport();
  const std::optional<Tea>& Histogramme() const { return Tea_; }
  // The chart of the last study's trick counts, its labels and its title.
  void FaitHistogramme();
  // The picture of the view shown: the chart with its labels, title and
  // interval line, or the other view.
  QImage ImageVue();
  void BoutonImageClick();  // save that picture as a PNG file

  // The views, in the order of their buttons: the histogram, every
  // contract, par, the comparison, the leads.
  enum Vue { VueHistogramme, VueDesContrats, VueDuPar, VueDeComparaison, VueDesEntames, NbVues };
  // Shows one view (one that the last study offers).
  void MontreVue(int vue);
  int VueMontree() const { return Vue_; }

 signals:
  // The study ended, completed or not, and the window shows how.
  void etudeTerminee();
  // Return to the constraint window asked (never while a study runs).
  void retourDemande();
  // The deal listing asked (never while a study runs).
  void listingDemande();
  // The dealer or vulnerability of par was changed in the par view (the
  // shared state already holds them).
  void parChoisi();

 protected:
  void closeEvent(QCloseEvent* evenement) override;

 private:
  void FormCreate();
  void RenseigneSG();
  void RenseigneMemo(const StockDonnes& stock);
  void AjusteMemo();
  void AjusteTitre();
  void PlaceGraphique();
  void PlaceEtiquettes();
  QFont PoliceComptes() const;
  QString TexteIntervalle() const;
  void EffaceHistogramme();
  void DessineHistogramme(QPainter& peintre);
  void FinEtude(const IssueEtude& issue);
  void MontreEnCours(bool enCours);
  void RemplitVues();
  void PlaceVues();

  EtatProgramme& Etat;
  Dialogues& Dialogues_;

  QTableWidget* StringGrid1 = nullptr;
  QTextEdit* Memo1 = nullptr;
  QTextEdit* MemoErreurs = nullptr;  // the standard errors of the report's probabilities, at its left
  TPaintBox* PaintBox1 = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* LabelIntervalle = nullptr;  // the 95% interval, under the title
  QProgressBar* ProgressBar1 = nullptr;
  QPushButton* Button1 = nullptr;
  QPushButton* BoutonAnnuler = nullptr;
  QToolButton* SpeedButton1 = nullptr;
  QToolButton* SpeedButton2 = nullptr;
  QToolButton* BoutonImage = nullptr;
  QRect MemoPrevu_;       // the report's place before it is fitted to its lines
  QRect TitrePrevu_;      // the title's place before it is fitted to its text
  QRect GraphiquePrevu_;  // the chart's place, its top lowered under a report that reaches it

  std::array<QToolButton*, NbVues> BoutonsVues_{};
  VueContrats* VueContrats_ = nullptr;
  VuePar* VuePar_ = nullptr;
  VueComparaison* VueComparaison_ = nullptr;
  VueEntames* VueEntames_ = nullptr;
  int Vue_ = VueHistogramme;

  std::optional<Tea> Tea_;
  std::vector<QLabel*> Etiquettes_;  // count and trick labels of the chart
  std::unique_ptr<TravailEtude> Travail_;
};

}  // namespace tirvalde
