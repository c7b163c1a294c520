// The deal listing window: every deal of the last study on one line, with
// the points of each hand; a return button, and a button that saves the
// sample as a PBN file.
#pragma once

#include <QWidget>

#include "model/Langue.h"

class QPlainTextEdit;
class QPushButton;

namespace tirvalde {

struct EtatProgramme;
class Dialogues;
class TForm2;

class TForm3 : public QWidget {
  Q_OBJECT

 public:
  TForm3(EtatProgramme& etat, Dialogues& dialogues, QWidget* parent = nullptr);

  void Relie(TForm2* resultats) { Form2_ = resultats; }

  void FaitLangue();
  // Fills the listing from the last study (nothing before any study).
  void AfficheMains();
  void Button1Click();  // back to the results
  void Button2Click();  // save as PBN

 protected:
  void closeEvent(QCloseEvent* evenement) override;

 private:
  void FormCreate();

  EtatProgramme& Etat;
  Dialogues& Dialogues_;
  TForm2* Form2_ = nullptr;
  QPlainTextEdit* Memo1 = nullptr;
  QPushButton* Button1 = nullptr;
  QPushButton* Button2 = nullptr;

  // The text of the last listing shown, kept so that opening the listing
  // again for the same sample costs nothing.
  uint64_t TexteEtude_ = 0;
  bool TexteValide_ = false;
  Langue TexteLangue_ = Langue::Francais;
};

}  // namespace tirvalde
