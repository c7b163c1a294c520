// The deal listing window: its lines against the listing text of the core,
// in both languages and across studies; the lines copied; and the look of
// its lines (font, colours, line pitch, the widest line within reach).
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QToolButton>

#include "OutilsFenetres.h"
#include "app/Fenetres.h"
#include "results/Listing.h"
#include "run/PhaseComposition.h"

using namespace tirvalde;

namespace {

struct Banc {
  DialoguesTest Dialogues;
  Fenetres F;

  explicit Banc(int largeur = 1024, int hauteur = 768) : F(ChoisitAffichage(largeur, hauteur), 1, Dialogues) {}

  // A new study's sample of n deals (none: the sample emptied).
  void Etude(int n, uint64_t graine = 11) {
    F.Etat.VideEtude();
    if (n == 0) return;
    ReglagesComposition reglages;
    reglages.NbDonnes = n;
    reglages.Graine = graine;
    PhaseComposition(ModeleContraintes::Neutre(), reglages, F.Etat.Stock, {});
  }

  // As the results window opens the listing.
  void Ouvre() {
    F.Form3->showMaximized();
    F.Form3->AfficheMains();
  }

  void Langue(tirvalde::Langue langue) {
    F.Form1
        ->findChild<QToolButton*>(langue == Langue::Anglais ? QStringLiteral("SpeedButton2")
                                                            : QStringLiteral("SpeedButton1"))
        ->click();
  }

  QListView* Vue() const { return F.Form3->findChild<QListView*>(QStringLiteral("Memo1")); }

  QStringList Lignes() const {
    QStringList lignes;
    const QAbstractItemModel* m = Vue()->model();
    for (int r = 0; r < m->rowCount(); ++r) lignes << m->index(r, 0).data().toString();
    return lignes;
  }

  // The core's whole listing text, cut into its lines.
  QStringList Attendues(tirvalde::Langue langue) const {
    QString texte = QString::fromStdString(AfficheMains(F.Etat.Stock, langue));
    if (texte.isEmpty()) return {};
    texte.chop(1);  // the end of the last line
    return texte.split(QLatin1Char('\n'));
  }
};

}  // namespace

class TestFenetreListe : public QObject {
  Q_OBJECT

 private slots:
  void Lignes_data() {
    QTest::addColumn<int>("donnes");
    QTest::addColumn<bool>("anglais");
    QTest::newRow("before any study") << 0 << false;
    QTest::newRow("one deal, French") << 1 << false;
    QTest::newRow("one deal, English") << 1 << true;
    QTest::newRow("40 deals, French") << 40 << false;
    QTest::newRow("40 deals, English") << 40 << true;
  }
  void Lignes() {
    QFETCH(int, donnes);
    QFETCH(bool, anglais);
    const Langue langue = anglais ? Langue::Anglais : Langue::Francais;
    Banc banc;
    banc.Langue(langue);
    banc.Etude(donnes);
    banc.Ouvre();
    QCOMPARE(banc.Vue()->model()->rowCount(), donnes == 0 ? 0 : donnes + 4);
    QCOMPARE(banc.Lignes(), banc.Attendues(langue));
    QCOMPARE(banc.F.Form3->findChild<QPushButton*>(QStringLiteral("Button2"))->isEnabled(), donnes > 0);
  }

  // The flags re-render the lines of the open listing, keeping its place and
  // its selection; a new sample, or none, replaces them at the next opening.
  void LangueEtEtudes() {
    Banc banc;
    banc.Etude(300);
    banc.Ouvre();
    QListView* vue = banc.Vue();
    vue->scrollTo(vue->model()->index(200, 0), QAbstractItemView::PositionAtTop);
    vue->selectionModel()->select(vue->model()->index(150, 0), QItemSelectionModel::Select);
    const int place = vue->verticalScrollBar()->value();
    QVERIFY(place > 0);
    for (const Langue langue : {Langue::Anglais, Langue::Francais}) {
      banc.Langue(langue);
      QCOMPARE(banc.Lignes(), banc.Attendues(langue));
      QCOMPARE(vue->verticalScrollBar()->value(), place);
      QCOMPARE(vue->selectionModel()->selectedRows(), QModelIndexList{vue->model()->index(150, 0)});
    }

    banc.F.Form3->hide();
    banc.Etude(250, 12);
    banc.Langue(Langue::Anglais);  // while hidden, with the lines of the former sample
    banc.Ouvre();
    QCoreApplication::processEvents();
    QCOMPARE(banc.Lignes(), banc.Attendues(Langue::Anglais));
    QCOMPARE(vue->verticalScrollBar()->value(), 0);
    QVERIFY(!vue->selectionModel()->hasSelection());

    banc.F.Form3->hide();
    banc.Etude(0);
    banc.Ouvre();
    QCOMPARE(vue->model()->rowCount(), 0);
  }

  // The selected lines are copied in the order of the listing, each once, by
  // the usual copy keys, whatever the order they were picked in.
  void Copie_data() {
    QTest::addColumn<QList<int>>("lignes");   // rows clicked, in order
    QTest::addColumn<QList<int>>("touches");  // the modifier held at each click
    QTest::addColumn<QList<int>>("copiees");  // rows copied; empty: every row
    const int ctrl = Qt::ControlModifier, maj = Qt::ShiftModifier, aucune = Qt::NoModifier;
    QTest::newRow("one deal") << QList<int>{4} << QList<int>{aucune} << QList<int>{4};
    QTest::newRow("heading and first deals") << QList<int>{0, 3} << QList<int>{aucune, maj} << QList<int>{0, 1, 2, 3};
    QTest::newRow("picked upwards") << QList<int>{9, 2, 5} << QList<int>{aucune, ctrl, ctrl} << QList<int>{2, 5, 9};
    QTest::newRow("range then one inside dropped")
        << QList<int>{3, 6, 4} << QList<int>{aucune, maj, ctrl} << QList<int>{3, 5, 6};
    QTest::newRow("select all") << QList<int>{} << QList<int>{} << QList<int>{};
  }
  void Copie() {
    QFETCH(QList<int>, lignes);
    QFETCH(QList<int>, touches);
    QFETCH(QList<int>, copiees);
    Banc banc;
    banc.Etude(10);
    banc.Ouvre();
    QListView* vue = banc.Vue();
    QVERIFY(QTest::qWaitForWindowExposed(banc.F.Form3.get()));
    if (lignes.isEmpty()) QTest::keySequence(vue, QKeySequence::SelectAll);
    for (int i = 0; i < lignes.size(); ++i)
      QTest::mouseClick(vue->viewport(), Qt::LeftButton, Qt::KeyboardModifiers(touches[i]),
                        vue->visualRect(vue->model()->index(lignes[i], 0)).center());
    QApplication::clipboard()->clear();
    QTest::keySequence(vue, QKeySequence::Copy);
    const QStringList toutes = banc.Attendues(Langue::Francais);
    QStringList attendu;
    if (copiees.isEmpty()) attendu = toutes;
    for (int r : copiees) attendu << toutes[r];
    QCOMPARE(QApplication::clipboard()->text(), attendu.join(QLatin1Char('\n')));
  }

  // The lines look as in a plain text area: a fixed-pitch navy font on the
  // tooltip colour, both scroll bars, the same line pitch; and the widest
  // line can be scrolled into view in full however narrow the view.
  void Apparence_data() {
    QTest::addColumn<int>("largeur");
    QTest::addColumn<int>("hauteur");
    QTest::newRow("1024x768") << 1024 << 768;
    QTest::newRow("1920x1080") << 1920 << 1080;
  }
  void Apparence() {
    QFETCH(int, largeur);
    QFETCH(int, hauteur);
    Banc banc(largeur, hauteur);
    banc.Etude(12);
    banc.Ouvre();
    QListView* vue = banc.Vue();
    QVERIFY(QFontInfo(vue->font()).fixedPitch());
    QCOMPARE(vue->palette().color(QPalette::Base), vue->palette().color(QPalette::ToolTipBase));
    QCOMPARE(vue->palette().color(QPalette::Text), QColor(0, 0, 128));
    QCOMPARE(vue->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(vue->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);

    QPlainTextEdit texte;
    texte.setFont(vue->font());
    texte.setLineWrapMode(QPlainTextEdit::NoWrap);
    texte.setPlainText(banc.Lignes().join(QLatin1Char('\n')));
    texte.show();
    QVERIFY(QTest::qWaitForWindowExposed(&texte));
    const QTextBlock donne = texte.document()->findBlockByNumber(2);
    QCOMPARE(vue->visualRect(vue->model()->index(3, 0)).top() - vue->visualRect(vue->model()->index(2, 0)).top(),
             qRound(texte.document()->documentLayout()->blockBoundingRect(donne).height()));

    vue->resize(200, vue->height());
    QCoreApplication::processEvents();
    const int plusLarge = QFontMetrics(vue->font()).horizontalAdvance(banc.Lignes().at(12 + 1));
    QVERIFY2(vue->horizontalScrollBar()->maximum() + vue->viewport()->width() >= plusLarge,
             qPrintable(QStringLiteral("%1 + %2 < %3")
                            .arg(vue->horizontalScrollBar()->maximum())
                            .arg(vue->viewport()->width())
                            .arg(plusLarge)));
  }
};

QTEST_MAIN(TestFenetreListe)
#include "TestFenetreListe.moc"
