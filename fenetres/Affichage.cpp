/*
 * Measures the primary screen against a 1024 x 768 layout and stretches a window's controls to
 * match. ChoisitAffichageEcran yields the two factors; EchelleControles then picks a Traitement
 * for each direct child from its class and the kind of window, and applies it. Sizes are read from
 * the controls and written back, so the call belongs after layout and once per window: at factor
 * 1.5 a width of 100 becomes 150, and a second call would make it 225.
 */
#include "fenetres/Affichage.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QScreen>
#include <QTableWidget>
#include <QTextEdit>
#include <QToolButton>
#include <QWidget>
#include <cmath>

#include "fenetres/Controles.h"

namespace tirvalde {

Affichage ChoisitAffichage(int largeurEcran, int hauteurEcran) {
  Affichage a;
  a.LargeurEcran = largeurEcran;
  a.HauteurEcran = hauteurEcran;
  a.EchelleX = static_cast<double>(largeurEcran) / LargeurReference;
  a.EchelleY = static_cast<double>(hauteurEcran) / HauteurReference;
  // Height alone picks the picture set: 1280 x 1024 gives 1024 / 768 = 1.333 and stays XGA, while
  // 1400 x 1050 gives 1.367 and takes SXGA.
  a.ClasseEcran = a.EchelleY < 1.35 ? QStringLiteral("XGA") : QStringLiteral("SXGA");
  return a;
}

Affichage ChoisitAffichageEcran() {
  const QScreen* ecran = QGuiApplication::primaryScreen();
  if (ecran == nullptr) return ChoisitAffichage(LargeurReference, HauteurReference);
  const QSize taille = ecran->size();
  return ChoisitAffichage(taille.width(), taille.height());
}

int Echelle(int valeur, double facteur) {
  // nearbyint rounds halves to even under the default rounding mode.
  return static_cast<int>(std::nearbyint(valeur * facteur));
}

namespace {

enum class Police { Echelle, Fixe };

void EchelleGeometrie(QWidget* w, const Affichage& a) {
  const QRect r = w->geometry();
  // The four values are rounded separately, so touching controls can part by a pixel: at 1.5, x 3
  // and width 3 both become 4, ending at 8, while a neighbour at 6 moves to 9.
  w->setGeometry(Echelle(r.x(), a.EchelleX), Echelle(r.y(), a.EchelleY), Echelle(r.width(), a.EchelleX),
                 Echelle(r.height(), a.EchelleY));
}

void EchellePolice(QWidget* w, const Affichage& a) {
  QFont f = w->font();
  // pixelSize() is -1 for a font set in points, and such a font keeps its size.
  if (f.pixelSize() > 0) {
    f.setPixelSize(std::max(1, Echelle(f.pixelSize(), a.EchelleY)));
    w->setFont(f);
  }
}

// What happens to one control of a window: nothing, its geometry, or its
// geometry and its character height.
enum class Traitement { Aucun, Geometrie, GeometriePolice, Grille };

Traitement TraitementDe(QWidget* w, GenreFenetre genre) {
  // TImage derives from QLabel, so it must be ruled out before the label test; it has no Q_OBJECT
  // macro, hence dynamic_cast rather than qobject_cast.
  if (dynamic_cast<TImage*>(w) != nullptr) return Traitement::Aucun;
  const bool label = qobject_cast<QLabel*>(w) != nullptr;
  const bool speed = qobject_cast<QToolButton*>(w) != nullptr;
  // A QToolButton is also a QAbstractButton; keeping it out of `bouton` lets the constraint window
  // scale its geometry without its font.
  const bool bouton = !speed && qobject_cast<QAbstractButton*>(w) != nullptr;
  const bool memo = qobject_cast<QTextEdit*>(w) != nullptr || qobject_cast<QPlainTextEdit*>(w) != nullptr;
  const bool liste = qobject_cast<QComboBox*>(w) != nullptr;
  const bool listeCochee = qobject_cast<QListWidget*>(w) != nullptr;
  const bool grille = qobject_cast<QTableWidget*>(w) != nullptr;
  const bool progression = qobject_cast<QProgressBar*>(w) != nullptr;
  const bool dessin = dynamic_cast<TPaintBox*>(w) != nullptr;
  switch (genre) {
    case GenreFenetre::Contraintes:
      if (label || bouton || listeCochee || memo || liste) return Traitement::GeometriePolice;
      if (speed) return Traitement::Geometrie;
      return Traitement::Aucun;
    case GenreFenetre::Resultats:
      if (label || bouton || speed || memo) return Traitement::GeometriePolice;
      if (grille) return Traitement::Grille;
      if (progression || dessin) return Traitement::Geometrie;
      return Traitement::Aucun;
    case GenreFenetre::Liste:
      // The listing's lines are a list view standing for its memo.
      if (bouton || memo || qobject_cast<QListView*>(w) != nullptr) return Traitement::GeometriePolice;
      return Traitement::Aucun;
  }
  return Traitement::Aucun;
}

}  // namespace

void EchelleControles(QWidget* fenetre, GenreFenetre genre, const Affichage& a) {
  const auto enfants = fenetre->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
  for (QWidget* w : enfants) {
    switch (TraitementDe(w, genre)) {
      case Traitement::Aucun:
        break;
      case Traitement::Geometrie:
        EchelleGeometrie(w, a);
        break;
      case Traitement::GeometriePolice:
        EchelleGeometrie(w, a);
        EchellePolice(w, a);
        break;
      case Traitement::Grille: {
        // The static_cast holds because TraitementDe returns Grille only when the cast to
        // QTableWidget succeeded. Only the rows and columns present now are scaled.
        auto* g = static_cast<QTableWidget*>(w);
        EchelleGeometrie(g, a);
        EchellePolice(g, a);
        for (int r = 0; r < g->rowCount(); ++r) g->setRowHeight(r, Echelle(g->rowHeight(r), a.EchelleY));
        for (int c = 0; c < g->columnCount(); ++c) g->setColumnWidth(c, Echelle(g->columnWidth(c), a.EchelleX));
        break;
      }
    }
  }
}

}  // namespace tirvalde
