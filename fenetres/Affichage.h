// Display class and scaling.  The windows are laid out for a 1024 x 768
// screen; at start-up the screen is measured once, giving two scale factors
// and the picture set ("XGA" or "SXGA"), and each window then scales its
// controls by those factors after laying them out.
#pragma once

#include <QString>

class QWidget;

namespace tirvalde {

inline constexpr int LargeurReference = 1024, HauteurReference = 768;

struct Affichage {
  double EchelleX = 1.0, EchelleY = 1.0;
  QString ClasseEcran = QStringLiteral("XGA");
  int LargeurEcran = LargeurReference, HauteurEcran = HauteurReference;

  bool Grand() const { return ClasseEcran == QLatin1String("SXGA"); }
};

// Factors and picture set for a screen of the given size in pixels.
Affichage ChoisitAffichage(int largeurEcran, int hauteurEcran);

// The same for the primary screen (1024 x 768 when there is none).
Affichage ChoisitAffichageEcran();

// A value laid out for 1024 x 768 times a factor, rounded to the nearest integer,
// halves to even.
int Echelle(int valeur, double facteur);

enum class GenreFenetre { Contraintes, Resultats, Liste };

// Scales the direct child controls of a window, by class: position and size
// always; the character height and the rows and columns of a grid according
// to the window.  Pictures and unlisted classes are left alone.
void EchelleControles(QWidget* fenetre, GenreFenetre genre, const Affichage& affichage);

}  // namespace tirvalde
