// The constraint window (the main window): the lists of bounds on the four
// hands, South's shape list, and the six buttons (reset, compute, quit,
// help, French, English).  Valide reads the lists into the constraint model,
// asks for the strain, the declarer and the sample size, and says that a
// study is wanted; the program decides who runs it.
#pragma once

#include <QWidget>
#include <array>
#include <optional>

#include "fenetres/Affichage.h"
#include "model/Langue.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QToolButton;

namespace tirvalde {

struct EtatProgramme;
class Dialogues;
class TImage;

// Reads a list entry or an answer: every space removed, then a whole decimal
// number; nothing when the rest is not one.
std::optional<int> LitEntier(const QString& texte);

class TForm1 : public QWidget {
  Q_OBJECT

 public:
  TForm1(EtatProgramme& etat, Dialogues& dialogues, QWidget* parent = nullptr);

  void FaitLangue();
  void Initialise();
  void Valide();

  void SpeedButton1Click();  // French
  void SpeedButton2Click();  // English
  void SpeedButton3Click();  // help
  void SpeedButton4Click();  // reset
  void SpeedButton5Click();  // compute
  void SpeedButton6Click();  // quit

 signals:
  // The lists were read into a consistent model and the three questions
  // answered: the shared state holds them, and a study of them is wanted.
  void etudeDemandee();
  // A flag was pressed: the shared state and this window are already in
  // `langue`.
  void langueChoisie(tirvalde::Langue langue);
  // The quit button.
  void sortieDemandee();

 private:
  void FormCreate();
  void NewCheck(QListWidgetItem* entree);
  void PlaceImagesEtBoutons();
  void PlaceOptions();
  void LitOptions();
  void ChargeImages();
  QComboBox* Liste(int numero) const { return Listes_[numero]; }
  std::optional<int> Question(const std::string& titre, const std::string& question, const QString& defaut, int minimum,
                              int maximum);

  EtatProgramme& Etat;
  Dialogues& Dialogues_;

  std::array<QComboBox*, 97> Listes_{};  // ComboBox1..ComboBox96 at their numbers
  QListWidget* CheckListBox1 = nullptr;
  std::array<QLabel*, 4> LettresGrille1_{}, LettresGrille2_{}, LettresPoints_{};
  std::array<QLabel*, 4> TetesPoints_{};  // high-card points, points with length, tricks, aces
  std::array<QLabel*, 4> Bandes_{};       // spades, hearts, diamonds, clubs
  std::array<TImage*, 4> ImagesCouleurs_{};
  QLabel* Label4 = nullptr;   // title line
  QLabel* Label23 = nullptr;  // the program's name
  QLabel* Label24 = nullptr;  // heading of the shape list
  QLabel* Label42 = nullptr;  // teal band behind the points rows
  QLabel* Label43 = nullptr;  // band under the shape list
  TImage* Image5 = nullptr;
  std::array<QToolButton*, 7> Boutons_{};  // SpeedButton1..SpeedButton6 at their numbers
  // Options of the study beside the compute button: every contract, every
  // opening lead and the level of the contract the leads are against.
  QCheckBox* CaseTable = nullptr;
  QCheckBox* CaseEntames = nullptr;
  QLabel* LabelNiveau = nullptr;
  QComboBox* ListeNiveau = nullptr;
  bool ChangeCoches_ = false;
};

}  // namespace tirvalde
