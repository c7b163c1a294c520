// tirvalde-ressources OUTPUT_DIR HELP_SOURCES_DIR
//
// Draws the program's pictures into OUTPUT_DIR/Images/SXGA/ and
// OUTPUT_DIR/Images/XGA/, and writes the help documents OUTPUT_DIR/Aide/Help_AN.pdf
// and OUTPUT_DIR/Aide/Help_Fr.pdf from HELP_SOURCES_DIR/aide_en.html and
// aide_fr.html.  Runs at build time on the offscreen platform.
#include <QDir>
#include <QGuiApplication>
#include <QImageWriter>
#include <QString>
#include <cstdio>

#include "Aide.h"
#include "Dessins.h"

namespace {

using namespace tirvalde::ressources;

// Writes one BMP per picture into the folder of one display class. It stops at the first failure
// and returns false, leaving the files already written in place.
bool EcritImages(const QDir& sortie, ClasseEcran classe, const QString& nomClasse) {
  const QString dossier = sortie.filePath(QStringLiteral("Images/") + nomClasse);
  // mkpath creates the missing parents too and succeeds when the folder already exists, so the
  // step can be run again.
  if (!QDir().mkpath(dossier)) {
    std::fprintf(stderr, "tirvalde-ressources: cannot create %s\n", qPrintable(dossier));
    return false;
  }
  for (const ImageProgramme& image : ImagesProgramme()) {
    const QString fichier = dossier + QLatin1Char('/') + QString::fromLatin1(image.Fichier);
    QImageWriter ecrivain(fichier, "bmp");
    // The class sets the size in pixels: Pique.bmp is drawn at 84 x 84 for SXGA and 56 x 56 for
    // XGA, on the default FondImages background.
    if (!ecrivain.write(DessineImage(image, TailleImage(image, classe)))) {
      std::fprintf(stderr, "tirvalde-ressources: cannot write %s: %s\n", qPrintable(fichier),
                   qPrintable(ecrivain.errorString()));
      return false;
    }
  }
  return true;
}

}  // namespace

// Exit codes: 0 when everything is written, 1 when a folder, picture or document fails, 2 for a
// wrong argument count.
int main(int argc, char** argv) {
  // A build step: never needs a display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // Must follow the qputenv, since the platform is chosen here, and precede the argument count,
  // since Qt removes the options it recognises from argc and argv. EcritAide also needs it for the
  // primary screen and the fonts.
  QGuiApplication application(argc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "usage: tirvalde-ressources OUTPUT_DIR HELP_SOURCES_DIR\n");
    return 2;
  }
  const QDir sortie(QString::fromLocal8Bit(argv[1]));
  const QDir sources(QString::fromLocal8Bit(argv[2]));

  if (!EcritImages(sortie, ClasseEcran::SXGA, QStringLiteral("SXGA")) ||
      !EcritImages(sortie, ClasseEcran::XGA, QStringLiteral("XGA"))) {
    return 1;
  }

  // EcritAide does not create the folder of its PDF, so it has to exist first.
  if (!QDir().mkpath(sortie.filePath(QStringLiteral("Aide")))) {
    std::fprintf(stderr, "tirvalde-ressources: cannot create %s/Aide\n", qPrintable(sortie.path()));
    return 1;
  }
  const DocumentAide documents[] = {
      {sources.filePath(QStringLiteral("aide_en.html")), sortie.filePath(QStringLiteral("Aide/Help_AN.pdf")),
       QStringLiteral("Tirvalde — Help"), QStringLiteral("Tirvalde — Help")},
      {sources.filePath(QStringLiteral("aide_fr.html")), sortie.filePath(QStringLiteral("Aide/Help_Fr.pdf")),
       QStringLiteral("Tirvalde — Aide"), QStringLiteral("Tirvalde — Aide")},
  };
  for (const DocumentAide& document : documents) {
    // An empty text means success; the first error ends the run, so a failed English help leaves
    // the French one unwritten.
    if (const QString erreur = EcritAide(document); !erreur.isEmpty()) {
      std::fprintf(stderr, "tirvalde-ressources: %s\n", qPrintable(erreur));
      return 1;
    }
  }
  return 0;
}
