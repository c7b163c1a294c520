// The generated pictures and help documents: every file the windows open is
// there, at the size its control expects, and loads; the help texts name the
// buttons and quote the messages exactly as the program shows them.
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTest>
#include <QTextDocument>

#include "model/Langue.h"

namespace {

// TIRVALDE_BIN and TIRVALDE_AIDE_SOURCES must expand to string literals, because QStringLiteral
// takes nothing else.
const QString Bin = QStringLiteral(TIRVALDE_BIN);
const QString SourcesAide = QStringLiteral(TIRVALDE_AIDE_SOURCES);

// Renders the HTML to plain text, so that tags and entities in the source cannot hide a match. A
// file that does not open gives an empty string, which textesAide reports as missing. The result
// has single spaces only, so a text looked up in it must go through simplified() too.
QString TexteAide(const QString& fichier) {
  QFile source(SourcesAide + QLatin1Char('/') + fichier);
  if (!source.open(QIODevice::ReadOnly)) return {};
  QTextDocument document;
  document.setHtml(QString::fromUtf8(source.readAll()));
  // Line breaks of the HTML source and non-breaking spaces read as spaces.
  return document.toPlainText().replace(QChar(0x00A0), QLatin1Char(' ')).simplified();
}

}  // namespace

// QtTest runs each private slot as a test and pairs a slot with the one of the same name ending in
// _data: the first runs once per row that the second adds, and QFETCH reads the columns by name.
class VerifieRessources : public QObject {
  Q_OBJECT

 private slots:
  // Each picture gives two rows, one per screen class, named by its path: Images/SXGA/Pique.bmp
  // must be 84 by 84 and Images/XGA/Pique.bmp 56 by 56. A new picture needs one entry here with
  // both sizes.
  void images_data() {
    QTest::addColumn<QString>("chemin");
    QTest::addColumn<QSize>("taille");
    struct Attendu {
      const char* Fichier;
      QSize SXGA, XGA;
    };
    const Attendu attendus[] = {
        {"Pique.bmp", {84, 84}, {56, 56}},       {"Coeur.bmp", {84, 84}, {56, 56}},
        {"Carreau.bmp", {84, 84}, {56, 56}},     {"Trefle.bmp", {84, 84}, {56, 56}},
        {"Francais.bmp", {90, 60}, {63, 42}},    {"Anglais.bmp", {90, 60}, {63, 42}},
        {"Semeuse.bmp", {56, 56}, {40, 40}},     {"Newton.bmp", {56, 56}, {40, 40}},
        {"Luke.bmp", {56, 56}, {40, 40}},        {"bouee.bmp", {56, 56}, {40, 40}},
        {"jokerMaitre.bmp", {88, 93}, {58, 62}},
    };
    for (const Attendu& a : attendus) {
      for (const auto& [classe, taille] : {std::pair{"SXGA", a.SXGA}, std::pair{"XGA", a.XGA}}) {
        const QString chemin = QStringLiteral("Images/%1/%2").arg(QLatin1String(classe), QLatin1String(a.Fichier));
        QTest::newRow(qPrintable(chemin)) << chemin << taille;
      }
    }
  }

  void images() {
    QFETCH(QString, chemin);
    QFETCH(QSize, taille);
    const QImage image(Bin + QLatin1Char('/') + chemin, "BMP");
    // This check comes first because the lines below read pixel (0, 0), which a null image does
    // not have.
    QVERIFY2(!image.isNull(), qPrintable(chemin + QStringLiteral(" is missing or does not load")));
    QCOMPARE(image.size(), taille);
    // Something is drawn: a good share of the pixels differ from the corner.
    const QRgb fond = image.pixel(0, 0);
    qsizetype dessines = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) dessines += image.pixel(x, y) != fond;
    // More than a tenth of the pixels must differ. The product avoids a rounded division: a 56 by
    // 56 picture has 3136 pixels, so 314 pass (3140 > 3136) and 313 do not.
    QVERIFY2(dessines * 10 > qsizetype(image.width()) * image.height(),
             qPrintable(chemin + QStringLiteral(" is blank")));
  }

  void aides_data() {
    QTest::addColumn<QString>("chemin");
    QTest::newRow("English") << QStringLiteral("Aide/Help_AN.pdf");
    QTest::newRow("French") << QStringLiteral("Aide/Help_Fr.pdf");
  }

  void aides() {
    QFETCH(QString, chemin);
    QFile pdf(Bin + QLatin1Char('/') + chemin);
    QVERIFY2(pdf.open(QIODevice::ReadOnly), qPrintable(chemin + QStringLiteral(" is missing")));
    const QByteArray contenu = pdf.readAll();
    QVERIFY(contenu.startsWith("%PDF-"));
    // Trimmed first, since a line end may follow the closing marker.
    QVERIFY2(contenu.trimmed().endsWith("%%EOF"), "the document is cut short");
    // A help text that failed to load would give a single blank page.
    QRegularExpressionMatchIterator pages =
        QRegularExpression(QStringLiteral("/Type\\s*/Page(?!s)")).globalMatch(QString::fromLatin1(contenu));
    // The look-ahead in the pattern leaves out /Type /Pages, the nodes of the page tree, so only
    // the pages themselves count. The search runs on raw bytes and finds page objects only when
    // they are not inside compressed streams.
    int nbPages = 0;
    for (; pages.hasNext(); pages.next()) ++nbPages;
    QVERIFY2(nbPages >= 3, "the document has hardly any pages");
  }

  // The expected texts come from the language table itself, so changing a label or message there
  // makes this test fail until the help page of that language quotes the new wording.
  void textesAide_data() {
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("texte");
    using tirvalde::Langue;
    for (const auto& [langue, source] :
         {std::pair{Langue::Anglais, "aide_en.html"}, std::pair{Langue::Francais, "aide_fr.html"}}) {
      const tirvalde::TableLangue& t = tirvalde::RemplitLangue(langue);
      std::vector<std::string> textes{
          t.BoutonInitialiser,   t.BoutonCalculer,    t.BoutonQuitter,         t.BoutonAide,          t.BoutonRetour,
          t.BoutonAfficherMains, t.BoutonAnnuler,     t.MessageIncoherence,    t.TitreCouleur,        t.QuestionCouleur,
          t.TitreDeclarant,      t.QuestionDeclarant, t.TitreEchantillon,      t.QuestionEchantillon, t.TeteListeFormes,
          t.DonnesGenerees,      t.AvertissementMort, t.AvertissementConjoint, t.EtudeAnnulee};
      textes.insert(textes.end(), t.FormesSud.begin(), t.FormesSud.end());
      for (const std::string& texte : textes) {
        // The file name goes in front so that a text spelled the same in both languages still
        // gives two distinct row names.
        const QString ligne = QString::fromUtf8(source) + QStringLiteral(": ") + QString::fromStdString(texte);
        QTest::newRow(qPrintable(ligne)) << QString::fromUtf8(source) << QString::fromStdString(texte);
      }
    }
  }

  void textesAide() {
    QFETCH(QString, source);
    QFETCH(QString, texte);
    const QString aide = TexteAide(source);
    QVERIFY2(!aide.isEmpty(), qPrintable(source + QStringLiteral(" is missing")));
    QVERIFY2(aide.contains(texte.simplified()), qPrintable(source + QStringLiteral(" does not quote: ") + texte));
  }
};

// Q_OBJECT is used in a source file rather than a header, so the generated moc file has to be
// included here, after the class.
QTEST_MAIN(VerifieRessources)
#include "VerifieRessources.moc"
