// Small controls shared by the windows: a picture, a paint box that draws
// through a function at every paint, and typing a number in a list.
#pragma once

#include <QElapsedTimer>
#include <QLabel>
#include <QString>
#include <QWidget>
#include <functional>

class QComboBox;
class QPainter;

namespace tirvalde {

// A picture loaded from a file; not scaled with the other controls.
class TImage : public QLabel {
 public:
  using QLabel::QLabel;
};

// An area drawn from the caller's data at every paint, so that uncovering or
// resizing it never leaves it blank.
class TPaintBox : public QWidget {
 public:
  using QWidget::QWidget;
  std::function<void(QPainter&)> Dessine;

 protected:
  void paintEvent(QPaintEvent* evenement) override;
};

// Digits typed on a list of numbers (closed or open) pick the entry of that
// number: the lists write units with a space before them (" 5"), which the
// list's own search by the start of the text never reaches.  Digits typed
// in quick succession make one number ("1", "5": 15); one that no entry
// holds starts a new number.
class SaisieNombre : public QObject {
 public:
  // Watches `liste` and its pop-up; owned by the list.
  static void Installe(QComboBox* liste);

 protected:
  bool eventFilter(QObject* objet, QEvent* evenement) override;

 private:
  explicit SaisieNombre(QComboBox* liste);
  int Entree(const QString& nombre) const;

  QComboBox* Liste_;
  QString Saisie_;
  QElapsedTimer Depuis_;
};

}  // namespace tirvalde
