#include "fenetres/Controles.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QPainter>

namespace tirvalde {

void TPaintBox::paintEvent(QPaintEvent*) {
  if (!Dessine) return;
  QPainter peintre(this);
  Dessine(peintre);
}

SaisieNombre::SaisieNombre(QComboBox* liste) : QObject(liste), Liste_(liste) {}

void SaisieNombre::Installe(QComboBox* liste) {
  auto* saisie = new SaisieNombre(liste);
  liste->installEventFilter(saisie);
  liste->view()->installEventFilter(saisie);
}

int SaisieNombre::Entree(const QString& nombre) const {
  for (int i = 0; i < Liste_->count(); ++i)
    if (Liste_->itemText(i).trimmed() == nombre) return i;
  return -1;
}

bool SaisieNombre::eventFilter(QObject* objet, QEvent* evenement) {
  if (evenement->type() != QEvent::KeyPress) return false;
  const auto* touche = static_cast<QKeyEvent*>(evenement);
  const QString texte = touche->text();
  if (texte.size() != 1 || !texte[0].isDigit() ||
      (touche->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
    return false;
  if (!Depuis_.isValid() || Depuis_.elapsed() > QApplication::keyboardInputInterval()) Saisie_.clear();
  Depuis_.restart();
  int i = Entree(Saisie_ + texte);
  if (i >= 0) {
    Saisie_ += texte;
  } else {
    Saisie_ = texte;
    i = Entree(texte);
  }
  if (i >= 0) {
    // In the open pop-up the entry is marked, and chosen by Enter or a click.
    if (objet == Liste_->view())
      Liste_->view()->setCurrentIndex(Liste_->model()->index(i, Liste_->modelColumn()));
    else
      Liste_->setCurrentIndex(i);
  }
  return true;
}

}  // namespace tirvalde
