// The program's pictures, drawn with QPainter: the four suits, the two flags,
// the four button pictures and the decorative fan of cards.  Each picture is
// drawn at the size of the display class that shows it, on the light yellow
// of the windows' background, so that it looks transparent there.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QSize>
#include <QSizeF>
#include <span>

namespace tirvalde::ressources {

// Background of every picture: the usual tooltip colour of the windows.
inline const QColor FondImages{0xFF, 0xFF, 0xDC};

enum class ClasseEcran { SXGA, XGA };

struct ImageProgramme {
  const char* Fichier;  // file name under Images/<class>/
  QSize TailleSXGA;
  QSize TailleXGA;
  // Draws the picture on a painter whose area is `taille` pixels, already
  // filled with the background.
  void (*Dessine)(QPainter& peintre, QSizeF taille);
};

// Every picture the windows load, in a fixed order.
std::span<const ImageProgramme> ImagesProgramme();

QSize TailleImage(const ImageProgramme& image, ClasseEcran classe);

// Draws one picture at any size on a plain background (the help document
// uses larger ones, on white).
QImage DessineImage(const ImageProgramme& image, QSize taille, const QColor& fond = FondImages);

}  // namespace tirvalde::ressources
