#include "fenetres/Controles.h"

#include <QPainter>

namespace tirvalde {

void TPaintBox::paintEvent(QPaintEvent*) {
  if (!Dessine) return;
  QPainter peintre(this);
  Dessine(peintre);
}

}  // namespace tirvalde
