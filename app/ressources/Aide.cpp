#include "Aide.h"

#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QScreen>
#include <QTextDocument>
#include <QUrl>

#include "Dessins.h"

namespace tirvalde::ressources {

namespace {

// Page geometry in millimetres (A4 portrait).
constexpr double LargeurPage = 210, HauteurPage = 297;
constexpr double MargeGauche = 20, MargeDroite = 20, MargeHaut = 18, MargeBas = 22;
constexpr double BasPiedDePage = 11;  // distance of the foot line's baseline area from the bottom

// The pictures are offered at several times the size the text shows them,
// so that they stay sharp when printed.
constexpr int TailleImageAide = 160;

}  // namespace

QString EcritAide(const DocumentAide& document) {
  QFile source(document.Source);
  if (!source.open(QIODevice::ReadOnly)) return QStringLiteral("cannot read %1").arg(document.Source);
  const QString html = QString::fromUtf8(source.readAll());

  // The text is laid out in the logical pixels of the screen (fonts in points
  // are converted at its resolution) and then drawn scaled to the PDF's.
  const double dpiTexte = QGuiApplication::primaryScreen()->logicalDotsPerInchY();
  const double parMm = dpiTexte / 25.4;

  QTextDocument texte;
  texte.setUseDesignMetrics(true);
  texte.setDocumentMargin(0);
  QFont police(QStringLiteral("DejaVu Sans"));
  police.setPointSizeF(10);
  texte.setDefaultFont(police);
  for (const ImageProgramme& image : ImagesProgramme()) {
    const QString nom = QFileInfo(QString::fromLatin1(image.Fichier)).completeBaseName();
    const QSize taille = image.TailleSXGA.scaled(TailleImageAide, TailleImageAide, Qt::KeepAspectRatio);
    texte.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("images/%1.png").arg(nom)),
                      DessineImage(image, taille, Qt::white));
  }
  texte.setHtml(html);
  const QSizeF zone((LargeurPage - MargeGauche - MargeDroite) * parMm, (HauteurPage - MargeHaut - MargeBas) * parMm);
  texte.setPageSize(zone);
  const int pages = texte.pageCount();

  QPdfWriter pdf(document.Pdf);
  pdf.setTitle(document.Titre);
  pdf.setCreator(QStringLiteral("Tirvalde"));
  pdf.setResolution(600);
  pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));

  QPainter peintre;
  if (!peintre.begin(&pdf)) return QStringLiteral("cannot write %1").arg(document.Pdf);
  peintre.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
  const double echelle = pdf.resolution() / dpiTexte;
  // The foot line is drawn in the same logical pixels as the text.
  QFont policePied(QStringLiteral("DejaVu Sans"));
  policePied.setPixelSize(qRound(8 * dpiTexte / 72));

  for (int page = 0; page < pages; ++page) {
    if (page > 0) pdf.newPage();
    peintre.save();
    peintre.scale(echelle, echelle);
    peintre.translate(MargeGauche * parMm, MargeHaut * parMm - page * zone.height());
    texte.drawContents(&peintre, QRectF(QPointF(0, page * zone.height()), zone));
    peintre.restore();

    peintre.save();
    peintre.scale(echelle, echelle);
    peintre.setFont(policePied);
    peintre.setPen(QColor(0x70, 0x70, 0x70));
    const QRectF pied(MargeGauche * parMm, (HauteurPage - BasPiedDePage - 5) * parMm, zone.width(), 5 * parMm);
    peintre.drawLine(pied.topLeft(), pied.topRight());
    peintre.drawText(pied, Qt::AlignLeft | Qt::AlignBottom, document.PiedDePage);
    peintre.drawText(pied, Qt::AlignRight | Qt::AlignBottom, QStringLiteral("%1 / %2").arg(page + 1).arg(pages));
    peintre.restore();
  }
  if (!peintre.end()) return QStringLiteral("cannot finish %1").arg(document.Pdf);
  return {};
}

}  // namespace tirvalde::ressources
