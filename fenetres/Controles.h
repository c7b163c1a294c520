// Small controls shared by the windows: a picture, and a paint box that
// draws through a function at every paint.
#pragma once

#include <QLabel>
#include <QWidget>
#include <functional>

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

}  // namespace tirvalde
