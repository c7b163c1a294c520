// Whole studies through the windows: lists set, compute pressed, the three
// questions answered, the results read back; then the listing, the PBN file
// and the way back.  Also a study followed from the compute button to the
// histogram through the program's connections, a cancelled study and the
// report's height.
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>

#include "OutilsFenetres.h"
#include "app/Fenetres.h"
#include "model/Langue.h"
#include "model/Textes.h"
#include "results/Rapport.h"
#include "run/PhaseResolution.h"

using namespace tirvalde;

namespace {

// The listing's lines as its view shows them, joined by line ends.
QString TexteListing(Fenetres& f) {
  const QAbstractItemModel* lignes = Controle<QListView>(f.Form3.get(), "Memo1")->model();
  QStringList texte;
  for (int r = 0; r < lignes->rowCount(); ++r) texte << lignes->index(r, 0).data().toString();
  return texte.join(QLatin1Char('\n'));
}

// Presses compute and waits for the study to end (a bound, not a timing).
bool Calcule(Fenetres& f) {
  QSignalSpy fin(f.Form2.get(), &TForm2::etudeTerminee);
  Controle<QToolButton>(f.Form1.get(), "SpeedButton5")->click();
  return f.Form2->EtudeEnCours() && fin.wait(20 * 60 * 1000);
}

}  // namespace

class TestEtude : public QObject {
  Q_OBJECT

 private slots:
  void EtudeComplete() {
    DialoguesTest dialogues;
    Fenetres f(ChoisitAffichage(1024, 768), 1, dialogues);
    f.Form1->show();
    Choisit(f.Form1.get(), 1, 12);   // South at least 12 points
    Choisit(f.Form1.get(), 14, 20);  // North at most 20
    Controle<QListWidget>(f.Form1.get(), "CheckListBox1")->item(0)->setCheckState(Qt::Checked);  // 4333
    dialogues.Reponses = {DialoguesTest::Annuler, QStringLiteral("1"), QStringLiteral("20")};
    QVERIFY(Calcule(f));
    QCOMPARE(dialogues.Messages, QStringList{});
    QVERIFY(!f.Form1->isVisible());
    QVERIFY(f.Form2->isVisible());

    auto* grille = Controle<QTableWidget>(f.Form2.get(), "StringGrid1");
    for (int r = 1; r <= 4; ++r) QCOMPARE(grille->item(r, 1)->text(), QStringLiteral(" 3-4"));
    QCOMPARE(grille->item(1, 2)->text(), QStringLiteral(" 0-13"));
    QCOMPARE(grille->item(5, 4)->text(), QStringLiteral(" 0-10"));
    QCOMPARE(grille->item(9, 1)->text(), QStringLiteral(" 12-34"));
    QCOMPARE(grille->item(9, 3)->text(), QStringLiteral(" 0-20"));

    const TableLangue& t = RemplitLangue(Langue::Francais);
    const QStringList rapport = Controle<QTextEdit>(f.Form2.get(), "Memo1")->toPlainText().split(QLatin1Char('\n'));
    // The report's lines, and at their left the standard error of each
    // probability it gives, above the chart.
    const std::vector<std::string> erreurs =
        LignesErreurs(f.Etat.Stock, Sud, f.Etat.Modele.JoueurContraint, Langue::Francais);
    QCOMPARE(erreurs.size(), size_t{3});
    QCOMPARE(rapport.size(), 6);
    auto* memoErreurs = Controle<QTextEdit>(f.Form2.get(), "MemoErreurs");
    const QStringList lignesErreurs = memoErreurs->toPlainText().split(QLatin1Char('\n'));
    QCOMPARE(lignesErreurs.size(), 3);
    for (int i = 0; i < 3; ++i) QCOMPARE(lignesErreurs[i], Q(erreurs[i]));
    const QRect memo = Controle<QTextEdit>(f.Form2.get(), "Memo1")->geometry();
    QVERIFY(memoErreurs->isVisible());
    QVERIFY(memoErreurs->geometry().right() < memo.left());
    int hautDesComptes = Controle<QWidget>(f.Form2.get(), "PaintBox1")->y();
    for (QLabel* e : f.Form2->findChildren<QLabel*>())
      if (e->property("tag").toInt() == 2011) hautDesComptes = std::min(hautDesComptes, e->y());
    QVERIFY(memoErreurs->geometry().bottom() < hautDesComptes);
    QVERIFY(memoErreurs->document()->size().height() <= memoErreurs->viewport()->height());
    QCOMPARE(rapport[0], QString());
    QVERIFY(rapport[1].startsWith(QStringLiteral(" ") + Q(t.DonnesGenerees) + QStringLiteral(" = ")));
    QVERIFY(rapport[5].startsWith(Q(Cadre(" " + t.Temps, 26)) + QStringLiteral(" = ")));

    int somme = 0;
    for (QLabel* e : f.Form2->findChildren<QLabel*>())
      if (e->property("tag").toInt() == 2011) somme += e->text().toInt();
    QCOMPARE(somme, 20);
    QVERIFY(f.Form2->Histogramme().has_value());
    QCOMPARE(f.Form2->Histogramme()->Total, 20);
    const QString titre = Controle<QLabel>(f.Form2.get(), "Label1")->text();
    QVERIFY2(
        titre.contains(QStringLiteral("%  pour 3SA par  Sud   sur un échantillon de 20 donnes aléatoires    Temps = ")),
        qPrintable(titre));
    QVERIFY(!Controle<QProgressBar>(f.Form2.get(), "ProgressBar1")->isVisible());
    QVERIFY(!Controle<QPushButton>(f.Form2.get(), "BoutonAnnuler")->isVisible());

    // The listing: one line per deal, then the PBN file, then back.
    Controle<QToolButton>(f.Form2.get(), "SpeedButton2")->click();
    QVERIFY(f.Form3->isVisible());
    QVERIFY(!f.Form2->isVisible());
    const QString liste = TexteListing(f);
    QCOMPARE(liste.count(QRegularExpression(QStringLiteral("^ +\\d+  \\S"), QRegularExpression::MultilineOption)), 20);
    QVERIFY(liste.contains(QStringLiteral("        20  ")));

    QTemporaryDir dossier;
    dialogues.Fichier = dossier.filePath(QStringLiteral("etude.pbn"));
    Controle<QPushButton>(f.Form3.get(), "Button2")->click();
    QFile pbn(dialogues.Fichier);
    QVERIFY(pbn.open(QIODevice::ReadOnly));
    const QString contenu = QString::fromUtf8(pbn.readAll());
    QVERIFY(contenu.startsWith(QStringLiteral("% PBN 2.1")));
    QCOMPARE(contenu.count(QStringLiteral("[Deal \"")), 20);

    Controle<QPushButton>(f.Form3.get(), "Button1")->click();
    QVERIFY(f.Form2->isVisible());
    QVERIFY(!f.Form3->isVisible());
    QCOMPARE(Controle<QTextEdit>(f.Form2.get(), "Memo1")->toPlainText().split(QLatin1Char('\n')), rapport);

    Controle<QToolButton>(f.Form2.get(), "SpeedButton1")->click();
    QVERIFY(f.Form1->isVisible());
    QVERIFY(!f.Form2->isVisible());
    QCOMPARE(Controle<QComboBox>(f.Form1.get(), "ComboBox1")->currentText().trimmed(), QStringLiteral("0"));
    QCOMPARE(Controle<QListWidget>(f.Form1.get(), "CheckListBox1")->item(0)->checkState(), Qt::Unchecked);
  }

  // The constraint window asks for one study; the program's connections
  // take it to the results window, which runs it for the strain and
  // declarer answered and draws the trick counts of the sample it keeps.
  // The oracle: that sample solved again by the core, apart from the windows.
  void DeLaDemandeAuHistogramme() {
    DialoguesTest dialogues;
    Fenetres f(ChoisitAffichage(1024, 768), 2, dialogues);
    f.Form1->show();
    Choisit(f.Form1.get(), 1, 15);  // South 15 to 17 points
    Choisit(f.Form1.get(), 2, 17);
    dialogues.Reponses = {QStringLiteral("4"), QStringLiteral("3"), QStringLiteral("24")};  // spades, North, 24 deals
    QSignalSpy demandes(f.Form1.get(), &TForm1::etudeDemandee);
    QSignalSpy fins(f.Form2.get(), &TForm2::etudeTerminee);
    Controle<QToolButton>(f.Form1.get(), "SpeedButton5")->click();
    QCOMPARE(demandes.size(), 1);
    QVERIFY(!f.Form1->isVisible());
    QVERIFY(f.Form2->isVisible());
    QVERIFY(f.Form2->EtudeEnCours());
    QVERIFY(fins.wait(20 * 60 * 1000));
    QCOMPARE(fins.size(), 1);
    QCOMPARE(dialogues.Messages, QStringList{});

    // The sample kept is the one asked for.
    const StockDonnes& stock = f.Etat.Stock;
    QCOMPARE(stock.NbDonnes(), 24);
    for (int d = 1; d <= 24; ++d) QVERIFY(stock.PointsH[d][Sud] >= 15 && stock.PointsH[d][Sud] <= 17);

    const BilanResolution attendu = PhaseResolution(stock.Donnes, Pique, Nord, 1, OptionsSolveur{}, ControlePhase{});
    QCOMPARE(attendu.Fin, FinPhase::Terminee);
    QCOMPARE(f.Etat.LeveesDeclarant, attendu.LeveesDeclarant);
    QVERIFY(f.Form2->Histogramme().has_value());
    QCOMPARE(f.Form2->Histogramme()->Comptes, attendu.CompteLevees);

    // Each bar's count label stands above its trick label.
    QMap<int, int> compteAuCentre, leveesAuCentre;
    for (QLabel* e : f.Form2->findChildren<QLabel*>()) {
      const int tag = e->property("tag").toInt();
      if (tag == 2011) compteAuCentre[e->geometry().center().x()] = e->text().toInt();
      if (tag == 1234) leveesAuCentre[e->geometry().center().x()] = e->text().toInt();
    }
    QCOMPARE(compteAuCentre.keys(), leveesAuCentre.keys());
    std::array<int32_t, 14> barres{};
    for (auto it = leveesAuCentre.cbegin(); it != leveesAuCentre.cend(); ++it)
      barres[it.value()] = compteAuCentre[it.key()];
    QCOMPARE(barres, attendu.CompteLevees);
    const QString titre = Controle<QLabel>(f.Form2.get(), "Label1")->text();
    QVERIFY2(titre.contains(QStringLiteral(" pour 4P par  Nord ")), qPrintable(titre));
  }

  void EtudeAnnulee() {
    DialoguesTest dialogues;
    Fenetres f(ChoisitAffichage(1024, 768), 1, dialogues);
    f.Form1->show();
    dialogues.Reponses = {QStringLiteral("5"), QStringLiteral("1"), QStringLiteral("100000")};
    QSignalSpy fin(f.Form2.get(), &TForm2::etudeTerminee);
    Controle<QToolButton>(f.Form1.get(), "SpeedButton5")->click();
    auto* annuler = Controle<QPushButton>(f.Form2.get(), "BoutonAnnuler");
    QVERIFY(annuler->isVisible());
    QVERIFY(!Controle<QToolButton>(f.Form2.get(), "SpeedButton1")->isEnabled());
    annuler->click();
    QVERIFY(fin.wait(5 * 60 * 1000));
    QCOMPARE(Controle<QLabel>(f.Form2.get(), "Label1")->text(), Q(RemplitLangue(Langue::Francais).EtudeAnnulee));
    QVERIFY(!annuler->isVisible());
    QVERIFY(Controle<QToolButton>(f.Form2.get(), "SpeedButton1")->isEnabled());
    QVERIFY(!f.Form2->Histogramme().has_value());
    Controle<QToolButton>(f.Form2.get(), "SpeedButton2")->click();
    QCOMPARE(TexteListing(f), QString());
  }

  // With West constrained the report carries a long warning; its memo is as
  // tall as its lines, the same after a second such study, and the chart
  // stands under it.
  void HauteurRapport() {
    DialoguesTest dialogues;
    Fenetres f(ChoisitAffichage(1024, 768), 1, dialogues);
    f.Form1->show();
    auto* memo = Controle<QTextEdit>(f.Form2.get(), "Memo1");
    QList<QRect> places;
    for (int etude = 0; etude < 2; ++etude) {
      Choisit(f.Form1.get(), 12, 30);  // West at most 30 points
      dialogues.Reponses = {QStringLiteral("5"), QStringLiteral("1"), QStringLiteral("4")};
      QVERIFY(Calcule(f));
      QVERIFY(memo->toPlainText().contains(Q(RemplitLangue(Langue::Francais).AvertissementMort)));
      QVERIFY(memo->document()->size().height() <= memo->viewport()->height());
      // The chart's counts come down under the taller report.
      for (QLabel* e : f.Form2->findChildren<QLabel*>())
        if (e->property("tag").toInt() == 2011) QVERIFY(e->y() > memo->geometry().bottom());
      places << memo->geometry();
      Controle<QToolButton>(f.Form2.get(), "SpeedButton1")->click();
    }
    QCOMPARE(places[1], places[0]);
  }
};

QTEST_MAIN(TestEtude)
#include "TestEtude.moc"
