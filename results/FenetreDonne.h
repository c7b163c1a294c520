// The deal window: one deal of the sample opened from the listing.  The four
// hands in compass layout (North at the top, South at the bottom) with suit
// symbols, hearts and diamonds in red, each hand's points; the double-dummy
// table and par when the study solved every contract; each opening lead's
// value when it solved the leads.  A button puts the deal on the clipboard as
// a PBN deal line.  The listing asks for it; the program opens it (one at a
// time, in front of the listing).
#pragma once

#include <QDialog>
#include <array>

#include "model/Langue.h"
#include "results/DonneDetaillee.h"

class QLabel;
class QPushButton;
class QTableWidget;

namespace tirvalde {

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
