// The deal listing window: every deal of the last study on one line, with
// the points of each hand; a return button, and buttons that save the
// sample as a PBN or a CSV file.  A double-click or Enter on a deal's line
// asks for that deal in a window of its own, and the return button says the
// user wants to go back: the program opens the one and takes them there.
//
// The lines are never gathered into one text: a sample may hold ten million
// deals (over a gigabyte of text).  A list model formats a line when the view
// asks for it, and the view, whose lines all have the same size, only asks
// for the lines it paints, so the window opens at once at any sample size.
#pragma once

#include <QAbstractListModel>
#include <QListView>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <ostream>

#include "model/Langue.h"
#include "results/DonneDetaillee.h"

class QPushButton;

namespace tirvalde {

struct EtatProgramme;
struct StockDonnes;
class Dialogues;

// The lines of the listing: the heading, an empty line, one line per deal,
// two closing lines of three spaces; no line before any study.  A deal's
// line ends with the declaring side's tricks once the study solved it, and
// with par when it solved every contract.
class ModeleListing : public QAbstractListModel {
  Q_OBJECT

 public:
  explicit ModeleListing(const EtatProgramme& etat, QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

  // Takes the sample as it now is, its lines written in `langue` (a reset).
  void Recharge(Langue langue);
  // Writes the same lines in `langue` (a change of every line).
  void ChangeLangue(Langue langue);
  // Writes every line again (par's dealer or vulnerability changed).
  void Rafraichit();

  // The text of line r (0..rowCount-1), without its end.
  QString Ligne(int r) const;
  // The widest line: the heading, or the last deal, whose number is the
  // longest (every hand takes the same room).
  QString LigneLaPlusLarge() const;

 private:
  const EtatProgramme& Etat_;
  const StockDonnes& Stock_;
  int NbLignes_ = 0;
  Langue Langue_ = Langue::Francais;
};

// The view of the listing: a read-only text area made of whole lines; the
// selected lines are copied with the usual copy keys.  A double-click or
// Enter on a line says so.
class VueListing : public QListView {
  Q_OBJECT

 public:
  explicit VueListing(ModeleListing* modele, QWidget* parent = nullptr);

  // The selected lines in order, joined by line ends.
  QString TexteChoisi() const;
  void Copie() const;
  // Keeps `pixels` free above the first line (where buttons stand).
  void LaissePlaceEnHaut(int pixels);

 signals:
  // Line r (0..rowCount-1) was double-clicked, or Enter pressed on it.
  void ligneOuverte(int r);

 protected:
  void keyPressEvent(QKeyEvent* evenement) override;

 private:
  ModeleListing* Modele_;
};

class TForm3 : public QWidget {
  Q_OBJECT

 public:
  TForm3(EtatProgramme& etat, Dialogues& dialogues, QWidget* parent = nullptr);

  void FaitLangue();
  // Fills the listing from the last study (nothing before any study).
  void AfficheMains();
  void Button1Click();  // back to the results (also closing the window)
  void Button2Click();  // save as PBN
  void Button3Click();  // save as CSV
  // Writes the file with `ecrivain` and says whether it was written.
  void EcritFichier(const QString& chemin, const std::function<void(std::ostream&)>& ecrivain);
  // Asks for deal d (1..N) of the last study in the deal window.
  void OuvreDonne(int d);

 signals:
  // Return to the results window asked.
  void retourDemande();
  // A deal of the listing opened (double-click or Enter on its line): what
  // the deal window shows of it.
  void donneDemandee(const tirvalde::DonneDetaillee& donne);

 protected:
  void closeEvent(QCloseEvent* evenement) override;

 private:
  void FormCreate();

  EtatProgramme& Etat;
  Dialogues& Dialogues_;
  ModeleListing* Modele_ = nullptr;
  VueListing* Memo1 = nullptr;
  QPushButton* Button1 = nullptr;
  QPushButton* Button2 = nullptr;
  QPushButton* Button3 = nullptr;

  // The study whose lines the model holds, so that opening the listing again
  // for the same sample keeps its place and selection.
  uint64_t EtudeAffichee_ = 0;
  bool ModeleValide_ = false;
};

}  // namespace tirvalde
