#include "Dessins.h"

#include <QFont>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace tirvalde::ressources {

namespace {

const QColor Noir{0x1A, 0x1A, 0x1A};
const QColor Rouge{0xD0, 0x10, 0x1A};
const QColor Contour{0x55, 0x55, 0x55};

// Maps a logical square (or rectangle) of `logique` units onto the picture,
// centred and as large as it fits, so that one drawing serves every size.
void Ajuste(QPainter& p, QSizeF taille, QSizeF logique) {
  const double echelle = std::min(taille.width() / logique.width(), taille.height() / logique.height());
  p.translate((taille.width() - echelle * logique.width()) / 2, (taille.height() - echelle * logique.height()) / 2);
  p.scale(echelle, echelle);
}

// ---- Suits, in a 100 x 100 box -------------------------------------------

QPainterPath FormeCoeur() {
  QPainterPath c;
  c.moveTo(50, 93);
  c.cubicTo(32, 74, 5, 58, 5, 33);
  c.cubicTo(5, 17, 17, 7, 30, 7);
  c.cubicTo(40, 7, 47, 13, 50, 22);
  c.cubicTo(53, 13, 60, 7, 70, 7);
  c.cubicTo(83, 7, 95, 17, 95, 33);
  c.cubicTo(95, 58, 68, 74, 50, 93);
  c.closeSubpath();
  return c;
}

// Foot shared by the spade and the club: a stem that flares to a base.
QPainterPath Pied() {
  QPainterPath t;
  t.moveTo(46, 62);
  t.cubicTo(46, 80, 40, 88, 31, 94);
  t.lineTo(69, 94);
  t.cubicTo(60, 88, 54, 80, 54, 62);
  t.closeSubpath();
  return t;
}

void Remplit(QPainter& p, const QPainterPath& forme, const QColor& couleur) {
  p.setPen(Qt::NoPen);
  p.setBrush(couleur);
  p.drawPath(forme);
}

void DessinePique(QPainter& p, QSizeF taille) {
  Ajuste(p, taille, {100, 100});
  QPainterPath corps;
  corps.moveTo(50, 4);
  corps.cubicTo(64, 24, 93, 38, 93, 59);
  corps.cubicTo(93, 72, 83, 80, 72, 80);
  corps.cubicTo(62, 80, 55, 75, 50, 67);
  corps.cubicTo(45, 75, 38, 80, 28, 80);
  corps.cubicTo(17, 80, 7, 72, 7, 59);
  corps.cubicTo(7, 38, 36, 24, 50, 4);
  corps.closeSubpath();
  Remplit(p, corps, Noir);
  Remplit(p, Pied(), Noir);
}

void DessineCoeur(QPainter& p, QSizeF taille) {
  Ajuste(p, taille, {100, 100});
  Remplit(p, FormeCoeur(), Rouge);
}

void DessineCarreau(QPainter& p, QSizeF taille) {
  Ajuste(p, taille, {100, 100});
  // Four slightly hollow sides, as on the cards.
  QPainterPath c;
  c.moveTo(50, 3);
  c.quadTo(64, 32, 88, 50);
  c.quadTo(64, 68, 50, 97);
  c.quadTo(36, 68, 12, 50);
  c.quadTo(36, 32, 50, 3);
  c.closeSubpath();
  Remplit(p, c, Rouge);
}

void DessineTrefle(QPainter& p, QSizeF taille) {
  Ajuste(p, taille, {100, 100});
  p.setPen(Qt::NoPen);
  p.setBrush(Noir);
  const double r = 19;
  p.drawEllipse(QPointF(50, 25), r, r);
  p.drawEllipse(QPointF(28, 57), r, r);
  p.drawEllipse(QPointF(72, 57), r, r);
  p.drawEllipse(QPointF(50, 50), 12, 12);  // fills the gap between the leaves
  Remplit(p, Pied(), Noir);
}

// ---- Flags, filling the whole picture (3:2) ------------------------------

void DessineDrapeauFrancais(QPainter& p, QSizeF taille) {
  const double w = taille.width(), h = taille.height();
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x00, 0x23, 0x95));
  p.drawRect(QRectF(0, 0, w / 3, h));
  p.setBrush(Qt::white);
  p.drawRect(QRectF(w / 3, 0, w / 3, h));
  p.setBrush(QColor(0xED, 0x29, 0x39));
  p.drawRect(QRectF(2 * w / 3, 0, w - 2 * w / 3, h));
  // A thin edge keeps the white band apart from the light background.
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(Contour, 1));
  p.drawRect(QRectF(0.5, 0.5, w - 1, h - 1));
}

// The Union Flag on a 45 x 30 field: the white saltire of St Andrew, the red
// saltire of St Patrick offset so that, at the hoist, the broad white is
// above the red, and the red cross of St George with its white border.
void DessineDrapeauAnglais(QPainter& p, QSizeF taille) {
  const double w = taille.width(), h = taille.height();
  p.save();
  p.scale(w / 45.0, h / 30.0);
  const QColor bleu{0x01, 0x21, 0x69}, rouge{0xC8, 0x10, 0x2E};
  p.setPen(Qt::NoPen);
  p.setBrush(bleu);
  p.drawRect(QRectF(0, 0, 45, 30));
  p.setClipRect(QRectF(0, 0, 45, 30));

  const QLineF diagonale1(0, 0, 45, 30), diagonale2(45, 0, 0, 30);
  p.setPen(QPen(Qt::white, 6, Qt::SolidLine, Qt::FlatCap));
  p.drawLine(diagonale1);
  p.drawLine(diagonale2);

  // Each red arm lies on one side of its diagonal only: the side turned
  // clockwise from the centre.  The four triangles between an arm of the
  // cross and the next diagonal, clockwise, hold the red.
  const QPointF centre(22.5, 15);
  QPainterPath cotesRouges;
  cotesRouges.addPolygon(QPolygonF({centre, {0, 15}, {0, 0}}));
  cotesRouges.addPolygon(QPolygonF({centre, {22.5, 0}, {45, 0}}));
  cotesRouges.addPolygon(QPolygonF({centre, {45, 15}, {45, 30}}));
  cotesRouges.addPolygon(QPolygonF({centre, {22.5, 30}, {0, 30}}));
  p.setClipPath(cotesRouges, Qt::IntersectClip);
  p.setPen(QPen(rouge, 4, Qt::SolidLine, Qt::FlatCap));
  p.drawLine(diagonale1);
  p.drawLine(diagonale2);
  p.setClipRect(QRectF(0, 0, 45, 30));

  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  p.drawRect(QRectF(17.5, 0, 10, 30));
  p.drawRect(QRectF(0, 10, 45, 10));
  p.setBrush(rouge);
  p.drawRect(QRectF(19.5, 0, 6, 30));
  p.drawRect(QRectF(0, 12, 45, 6));
  p.restore();
}

// ---- Button pictures, in a 100 x 100 box ---------------------------------

// Reset: a circular arrow turning back to the start.
void DessineSemeuse(QPainter& p, QSizeF taille) {
  Ajuste(p, taille, {100, 100});
  const QColor vert{0x1B, 0x7F, 0x5A};
  const QPointF centre(50, 52);
  const double rayon = 32, epaisseur = 13;
  const double debut = 110, balayage = 285;  // degrees, counter-clockwise
  QPainterPath arc;
  arc.arcMoveTo(QRectF(centre.x() - rayon, centre.y() - rayon, 2 * rayon, 2 * rayon), debut);
  arc.arcTo(QRectF(centre.x() - rayon, centre.y() - rayon, 2 * rayon, 2 * rayon), debut, balayage);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(vert, epaisseur, Qt::SolidLine, Qt::FlatCap));
  p.drawPath(arc);

  // Arrow head at the end of the arc, pointing along the turn.
  const double fin = (debut + balayage) * std::numbers::pi / 180;
  const QPointF bout(centre.x() + rayon * std::cos(fin), centre.y() - rayon * std::sin(fin));
  const QPointF tangente(-std::sin(fin), -std::cos(fin));
  const QPointF radial(std::cos(fin), -std::sin(fin));
  const double largeur = 15, longueur = 20;
  QPolygonF tete(
      {bout + radial * largeur - tangente * 2, bout + tangente * longueur, bout - radial * largeur - tangente * 2});
  p.setPen(Qt::NoPen);
  p.setBrush(vert);
  p.drawPolygon(tete);
}

// Compute: Newton's apple.
void DessineNewton(QPainter& p, QSizeF taille) {
  Ajuste(p, taille, {100, 100});
  QPainterPath pomme;
  pomme.moveTo(50, 31);
  pomme.cubicTo(40, 21, 12, 22, 12, 52);
  pomme.cubicTo(12, 76, 29, 94, 41, 94);
  pomme.cubicTo(46, 94, 47, 91, 50, 91);
  pomme.cubicTo(53, 91, 54, 94, 59, 94);
  pomme.cubicTo(71, 94, 88, 76, 88, 52);
  pomme.cubicTo(88, 22, 60, 21, 50, 31);
  pomme.closeSubpath();
  p.setPen(QPen(QColor(0x8E, 0x12, 0x12), 2));
  p.setBrush(QColor(0xD9, 0x2B, 0x2B));
  p.drawPath(pomme);
  // Light on the left cheek.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 110));
  p.drawEllipse(QRectF(22, 40, 12, 22));
  // Stem and leaf.
  p.setPen(QPen(QColor(0x5D, 0x3A, 0x1A), 5, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  QPainterPath tige;
  tige.moveTo(50, 33);
  tige.quadTo(50, 18, 57, 8);
  p.drawPath(tige);
  QPainterPath feuille;
  feuille.moveTo(55, 20);
  feuille.cubicTo(62, 6, 78, 4, 86, 8);
  feuille.cubicTo(80, 20, 66, 25, 55, 20);
  feuille.closeSubpath();
  p.setPen(QPen(QColor(0x1F, 0x5F, 0x20), 1.5));
  p.setBrush(QColor(0x3C, 0x9A, 0x3C));
  p.drawPath(feuille);
}

// Quit: an open door and an arrow going out.
void DessineLuke(QPainter& p, QSizeF taille) {
  Ajuste(p, taille, {100, 100});
  // Frame and the dark doorway.
  p.setPen(QPen(QColor(0x4E, 0x34, 0x2E), 4, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  p.setBrush(QColor(0x3A, 0x3A, 0x46));
  p.drawRect(QRectF(14, 8, 48, 86));
  // The door, swung open towards us on its left hinges.
  QPolygonF porte({{14, 8}, {40, 16}, {40, 90}, {14, 94}});
  p.setPen(QPen(QColor(0x5D, 0x36, 0x1B), 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  p.setBrush(QColor(0xB0, 0x6A, 0x32));
  p.drawPolygon(porte);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xF2, 0xC1, 0x4E));
  p.drawEllipse(QPointF(34, 54), 3.2, 3.2);
  // The arrow leaves through the doorway.
  const QColor vert{0x1B, 0x8A, 0x3A};
  p.setPen(QPen(vert, 11, Qt::SolidLine, Qt::FlatCap));
  p.drawLine(QPointF(46, 52), QPointF(78, 52));
  p.setPen(Qt::NoPen);
  p.setBrush(vert);
  p.drawPolygon(QPolygonF({{74, 36}, {97, 52}, {74, 68}}));
}

// Help: a lifebuoy, red and white.
void DessineBouee(QPainter& p, QSizeF taille) {
  Ajuste(p, taille, {100, 100});
  const QPointF centre(50, 50);
  const double exterieur = 44, interieur = 22;
  const QRectF grand(centre.x() - exterieur, centre.y() - exterieur, 2 * exterieur, 2 * exterieur);
  const QRectF petit(centre.x() - interieur, centre.y() - interieur, 2 * interieur, 2 * interieur);
  for (int i = 0; i < 8; ++i) {
    const double debut = 22.5 + 45 * i;
    QPainterPath secteur;
    secteur.arcMoveTo(grand, debut);
    secteur.arcTo(grand, debut, 45);
    secteur.arcTo(petit, debut + 45, -45);
    secteur.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(i % 2 == 0 ? QColor(0xE3, 0x2B, 0x22) : QColor(Qt::white));
    p.drawPath(secteur);
  }
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(0x60, 0x20, 0x18), 2.5));
  p.drawEllipse(grand);
  p.drawEllipse(petit);
  // Rope lashed round the ring on the red quarters.
  p.setPen(QPen(QColor(0x9C, 0x7A, 0x45), 3.5, Qt::SolidLine, Qt::RoundCap));
  for (int i = 0; i < 4; ++i) {
    const double angle = (45 + 90 * i) * std::numbers::pi / 180;
    const QPointF direction(std::cos(angle), -std::sin(angle));
    const QPointF travers(-direction.y(), direction.x());
    for (double decalage : {-5.0, 5.0}) {
      p.drawLine(centre + direction * (interieur - 2) + travers * decalage,
                 centre + direction * (exterieur + 3) + travers * decalage);
    }
  }
}

// ---- Decoration: a fan of three aces and the joker on top ----------------

void DessineCarte(QPainter& p, const QRectF& carte) {
  p.setPen(QPen(Contour, 1.2));
  p.setBrush(Qt::white);
  p.drawRoundedRect(carte, 4, 4);
}

// One pip of a suit, drawn into `zone` with the suit drawings above.
void DessineEnseigne(QPainter& p, void (*dessine)(QPainter&, QSizeF), const QRectF& zone) {
  p.save();
  p.translate(zone.topLeft());
  dessine(p, zone.size());
  p.restore();
}

void DessineAs(QPainter& p, const QRectF& carte, void (*enseigne)(QPainter&, QSizeF), const QColor& couleur) {
  DessineCarte(p, carte);
  QFont police(QStringLiteral("DejaVu Sans"));
  police.setBold(true);
  police.setPixelSize(11);
  p.setFont(police);
  p.setPen(couleur);
  p.drawText(QRectF(carte.left() + 2, carte.top() + 1, 12, 12), Qt::AlignCenter, QStringLiteral("A"));
  DessineEnseigne(p, enseigne, QRectF(carte.left() + 3, carte.top() + 13, 10, 10));
}

void DessineJoker(QPainter& p, const QRectF& carte) {
  DessineCarte(p, carte);
  // A jester's cap with three points and bells.
  const double cx = carte.center().x(), bas = carte.center().y() + 10;
  const std::array<QColor, 3> couleurs{QColor(0xD0, 0x10, 0x1A), QColor(0x1E, 0x5A, 0xC8), QColor(0x1B, 0x8A, 0x3A)};
  const std::array<QPointF, 3> pointes{QPointF(cx - 13, bas - 22), QPointF(cx, bas - 30), QPointF(cx + 13, bas - 22)};
  for (int i = 0; i < 3; ++i) {
    QPainterPath corne;
    corne.moveTo(cx - 9 + 6 * i, bas - 3);
    corne.quadTo(cx - 8 + 8 * i, bas - 16, pointes[i].x(), pointes[i].y());
    corne.quadTo(cx - 2 + 4 * i, bas - 14, cx - 3 + 6 * i, bas - 3);
    corne.closeSubpath();
    p.setPen(QPen(QColor(0x33, 0x33, 0x33), 0.8));
    p.setBrush(couleurs[i]);
    p.drawPath(corne);
  }
  p.setBrush(QColor(0xF2, 0xC1, 0x1E));
  for (const QPointF& pointe : pointes) p.drawEllipse(pointe, 2.6, 2.6);
  p.setBrush(QColor(0xF2, 0xC1, 0x1E));
  p.drawRoundedRect(QRectF(cx - 11, bas - 4, 22, 5), 2, 2);
  QFont police(QStringLiteral("DejaVu Sans"));
  police.setBold(true);
  police.setPixelSize(7);
  p.setFont(police);
  p.setPen(couleurs[1]);
  p.drawText(QRectF(carte.left(), bas + 4, carte.width(), 10), Qt::AlignCenter, QStringLiteral("JOKER"));
}

void DessineJokerMaitre(QPainter& p, QSizeF taille) {
  Ajuste(p, taille, {88, 93});
  const QPointF pivot(44, 96);
  const QRectF carte(-17, -81, 34, 54);  // relative to the pivot, before turning
  struct Carte {
    double Angle;
    void (*Enseigne)(QPainter&, QSizeF);
    QColor Couleur;
  };
  const std::array<Carte, 3> as{Carte{-20, DessinePique, Noir}, Carte{-6.5, DessineCoeur, Rouge},
                                Carte{6.5, DessineTrefle, Noir}};
  for (const Carte& c : as) {
    p.save();
    p.translate(pivot);
    p.rotate(c.Angle);
    DessineAs(p, carte, c.Enseigne, c.Couleur);
    p.restore();
  }
  p.save();
  p.translate(pivot);
  p.rotate(20);
  DessineJoker(p, carte);
  p.restore();
}

const std::array<ImageProgramme, 11> Images{{
    {"Pique.bmp", {84, 84}, {56, 56}, DessinePique},
    {"Coeur.bmp", {84, 84}, {56, 56}, DessineCoeur},
    {"Carreau.bmp", {84, 84}, {56, 56}, DessineCarreau},
    {"Trefle.bmp", {84, 84}, {56, 56}, DessineTrefle},
    // Flags: the flag buttons are 102 x 68 and 72 x 48.
    {"Francais.bmp", {90, 60}, {63, 42}, DessineDrapeauFrancais},
    {"Anglais.bmp", {90, 60}, {63, 42}, DessineDrapeauAnglais},
    // Button pictures beside a caption on buttons 68 and 48 pixels high.
    {"Semeuse.bmp", {56, 56}, {40, 40}, DessineSemeuse},
    {"Newton.bmp", {56, 56}, {40, 40}, DessineNewton},
    {"Luke.bmp", {56, 56}, {40, 40}, DessineLuke},
    {"bouee.bmp", {56, 56}, {40, 40}, DessineBouee},
    {"jokerMaitre.bmp", {88, 93}, {58, 62}, DessineJokerMaitre},
}};

}  // namespace

std::span<const ImageProgramme> ImagesProgramme() { return Images; }

QSize TailleImage(const ImageProgramme& image, ClasseEcran classe) {
  return classe == ClasseEcran::SXGA ? image.TailleSXGA : image.TailleXGA;
}

QImage DessineImage(const ImageProgramme& image, QSize taille, const QColor& fond) {
  QImage resultat(taille, QImage::Format_RGB32);
  resultat.fill(fond);
  QPainter peintre(&resultat);
  peintre.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
  image.Dessine(peintre, QSizeF(taille));
  return resultat;
}

}  // namespace tirvalde::ressources
