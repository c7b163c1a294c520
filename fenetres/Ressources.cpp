/*
 * Finds the program's files on disk and builds fonts, with a substitute when the named family is
 * missing. CreePolice gets from RepliDe the style and the ordered substitutes that suit the name,
 * then takes the first one that Present finds in the system's list.
 */
#include "fenetres/Ressources.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>

namespace tirvalde {

QString CheminRessource(const QString& relatif) {
  const QStringList dossiers{QDir::currentPath(), QCoreApplication::applicationDirPath()};
  for (const QString& dossier : dossiers) {
    const QString chemin = dossier + QLatin1Char('/') + relatif;
    if (QFileInfo(chemin).isFile()) return chemin;
  }
  return {};
}

QString DocumentAide(Langue langue) {
  return langue == Langue::Anglais ? QStringLiteral("Aide/Help_AN.pdf") : QStringLiteral("Aide/Help_Fr.pdf");
}

namespace {

struct Repli {
  QFont::StyleHint Genre;
  QStringList Familles;  // tried in order when the named family is absent
};

Repli RepliDe(const QString& famille) {
  // Matching a fragment in lower case lets "Courier" and "Courier New" share one list; a name with
  // neither fragment, such as "MS Sans Serif", gets the sans-serif one.
  const QString f = famille.toLower();
  if (f.contains(QLatin1String("courier")))
    return {QFont::Monospace,
            {QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Nimbus Mono PS"),
             QStringLiteral("FreeMono")}};
  if (f.contains(QLatin1String("times")))
    return {QFont::Serif,
            {QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif"), QStringLiteral("Nimbus Roman"),
             QStringLiteral("FreeSerif")}};
  return {QFont::SansSerif,
          {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans"), QStringLiteral("Nimbus Sans"),
           QStringLiteral("FreeSans")}};
}

bool Present(const QStringList& familles, const QString& famille) {
  return familles.contains(famille, Qt::CaseInsensitive);
}

}  // namespace

QFont CreePolice(const QString& famille, int pixels, bool gras) {
  // Listed once, at the first call, so the application object must exist by then and fonts
  // installed later are not noticed.
  static const QStringList familles = QFontDatabase::families();
  QFont police;
  const Repli repli = RepliDe(famille);
  QString choisie = famille;
  if (!Present(familles, famille)) {
    choisie.clear();
    for (const QString& autre : repli.Familles)
      if (Present(familles, autre)) {
        choisie = autre;
        break;
      }
    // Only the fixed-pitch style has this last resort; for the others the family stays unset and
    // the style hint below guides Qt's choice.
    if (choisie.isEmpty() && repli.Genre == QFont::Monospace)
      choisie = QFontDatabase::systemFont(QFontDatabase::FixedFont).family();
  }
  if (!choisie.isEmpty()) police.setFamily(choisie);
  police.setStyleHint(repli.Genre);
  police.setPixelSize(std::max(1, pixels));
  police.setBold(gras);
  return police;
}

}  // namespace tirvalde
