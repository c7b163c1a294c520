// The deal window: one deal of the sample opened from the listing.  The four
// hands in compass layout (North at the top, South at the bottom) with suit
// symbols, hearts and diamonds in red, each hand's points; the double-dummy
// table and par when the study solved every contract; each opening lead's
// value when it solved the leads.  A button puts the deal on the clipboard as
// a PBN deal line.
#pragma once

#include <QDialog>
#include <array>
#include <optional>

#include "model/Cartes.h"
#include "model/Langue.h"
#include "model/Marque.h"
#include "results/BilanEntames.h"
#include "results/Par.h"
#include "solver/TableDM.h"

class QLabel;
class QPushButton;
class QTableWidget;

namespace tirvalde {

// What the deal window shows of one deal.
struct DonneDetaillee {
  int Numero = 0;
  Tjeux Jeu;
  std::array<int, 5> PointsH{}, PointsHL{};  // players 1..4
  // The study's contract: its result is in the table whatever was solved.
  int Denomination = SansAtout, Declarant = Sud;
  TtableDM Table;  // -1 where not solved
  std::optional<TparDM> Par;
  int Donneur = Nord;  // of the par, and the first hand of the PBN line
  Vulnerabilite Vul = Vulnerabilite::Aucune;
  // The leads against the study's strain at NiveauEntames by its declarer:
  // the declaring side's tricks after each card of the leader.
  std::optional<ValeursEntames> Entames;
  int NiveauEntames = 0;
};

class TFenetreDonne : public QDialog {
  Q_OBJECT

 public:
  TFenetreDonne(const DonneDetaillee& donne, Langue langue, QWidget* parent = nullptr);

  const DonneDetaillee& Donne() const { return Donne_; }
  void FaitLangue(Langue langue);
  // The deal as a PBN tag line, the dealer's hand first: [Deal "N:..."].
  QString LignePbn() const;
  // Puts that line on the clipboard.
  void Copie();

 private:
  DonneDetaillee Donne_;
  Langue Langue_;
  std::array<QLabel*, 5> Mains_{};  // players 1..4
  QLabel* Centre_ = nullptr;
  QLabel* TitreTable_ = nullptr;
  QTableWidget* Table_ = nullptr;
  QLabel* Par_ = nullptr;
  QLabel* Entames_ = nullptr;
  QLabel* Copiee_ = nullptr;
  QPushButton* Copier_ = nullptr;
  QPushButton* Fermer_ = nullptr;
};

}  // namespace tirvalde
