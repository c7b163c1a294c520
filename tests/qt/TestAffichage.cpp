// Display class, scale factors, and the scaling of the windows' controls.
#include <QTableWidget>
#include <QTest>

#include "OutilsFenetres.h"
#include "app/Fenetres.h"
#include "fenetres/Affichage.h"

using namespace tirvalde;

// Qt Test runs each slot once per row of the slot with the same name plus _data; GrilleEchelonnee
// has none and runs once.
class TestAffichage : public QObject {
  Q_OBJECT

 private slots:
  void ChoisitAffichage_data() {
    QTest::addColumn<int>("largeur");
    QTest::addColumn<int>("hauteur");
    QTest::addColumn<double>("echelleX");
    QTest::addColumn<double>("echelleY");
    // Values are streamed into a row in the order the columns are added, so a new column must be
    // matched at the same place in every row.
    QTest::addColumn<QString>("classe");
    QTest::newRow("1024x768") << 1024 << 768 << 1.0 << 1.0 << "XGA";
    // The factors are relative to 1024x768: 1920 / 1024 = 1.875 and 1080 / 768 = 1.40625.
    QTest::newRow("1920x1080") << 1920 << 1080 << 1.875 << 1.40625 << "SXGA";
    QTest::newRow("1280x1024") << 1280 << 1024 << 1.25 << 1024.0 / 768 << "XGA";
    // This row and the next differ by one pixel of height and pin the class limit: at this width,
    // 1036 is still XGA and 1037 is SXGA.
    QTest::newRow("1036 high") << 1280 << 1036 << 1.25 << 1036.0 / 768 << "XGA";
    QTest::newRow("1037 high") << 1280 << 1037 << 1.25 << 1037.0 / 768 << "SXGA";
  }
  void ChoisitAffichage() {
    QFETCH(int, largeur);
    QFETCH(int, hauteur);
    QFETCH(double, echelleX);
    QFETCH(double, echelleY);
    QFETCH(QString, classe);
    // Qualified because the slot of the same name hides the function inside the class.
    const Affichage a = tirvalde::ChoisitAffichage(largeur, hauteur);
    QCOMPARE(a.EchelleX, echelleX);
    QCOMPARE(a.EchelleY, echelleY);
    QCOMPARE(a.ClasseEcran, classe);
  }

  void Echelle_data() {
    QTest::addColumn<int>("valeur");
    QTest::addColumn<double>("facteur");
    QTest::addColumn<int>("attendu");
    QTest::newRow("45 x 1.25") << 45 << 1.25 << 56;
    // Exact halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4, which tells this rule
    // from both truncation and rounding halves up. The last row, 44 x 1.875 = 82.5, gives 82.
    QTest::newRow("half down to even") << 5 << 0.5 << 2;
    QTest::newRow("half up to even") << 7 << 0.5 << 4;
    QTest::newRow("1.875") << 44 << 1.875 << 82;
  }
  void Echelle() {
    QFETCH(int, valeur);
    QFETCH(double, facteur);
    QFETCH(int, attendu);
    QCOMPARE(tirvalde::Echelle(valeur, facteur), attendu);
  }

  // One control of each window and kind after scaling: its rectangle, and
  // its character height (0 when it keeps its unscaled height).
  void EchelleControles_data() {
    QTest::addColumn<int>("largeur");
    QTest::addColumn<int>("hauteur");
    QTest::addColumn<int>("fenetre");
    QTest::addColumn<QString>("controle");
    QTest::addColumn<QRect>("rectangle");
    QTest::addColumn<int>("police");
    // Both factors are 1 here, so this is the unscaled rectangle. In the next row x and width
    // follow the horizontal factor, y and height the vertical one: 150 x 1.875 = 281.25 gives 281,
    // 460 x 1.40625 = 646.875 gives 647.
    QTest::newRow("paint box 1024") << 1024 << 768 << 2 << "PaintBox1" << QRect(150, 120, 724, 460) << 0;
    QTest::newRow("paint box 1920") << 1920 << 1080 << 2 << "PaintBox1" << QRect(281, 169, 1358, 647) << 0;
    QTest::newRow("title 1280") << 1280 << 1024 << 2 << "Label1" << QRect(250, 813, 780, 53) << 27;
    QTest::newRow("grid 1920") << 1920 << 1080 << 2 << "StringGrid1" << QRect(19, 14, 420, 335) << 17;
    QTest::newRow("progress 1920") << 1920 << 1080 << 2 << "ProgressBar1" << QRect(375, 914, 1125, 28) << 0;
    QTest::newRow("return 1920") << 1920 << 1080 << 2 << "SpeedButton1" << QRect(1620, 939, 244, 42) << 17;
    QTest::newRow("picture 1920") << 1920 << 1080 << 2 << "BoutonImage" << QRect(1020, 939, 281, 42) << 17;
    QTest::newRow("views 1920") << 1920 << 1080 << 2 << "BoutonVuePar" << QRect(450, 1012, 197, 42) << 17;
    QTest::newRow("interval 1280") << 1280 << 1024 << 2 << "LabelIntervalle" << QRect(250, 867, 600, 32) << 21;
    QTest::newRow("list 1280") << 1280 << 1024 << 1 << "ComboBox1" << QRect(72, 616, 78, 32) << 19;
    QTest::newRow("listing return 1920") << 1920 << 1080 << 3 << "Button1" << QRect(1706, 14, 169, 42) << 20;
    QTest::newRow("listing memo 1920") << 1920 << 1080 << 3 << "Memo1" << QRect(0, 0, 1920, 1069) << 15;
  }
  void EchelleControles() {
    QFETCH(int, largeur);
    QFETCH(int, hauteur);
    QFETCH(int, fenetre);
    QFETCH(QString, controle);
    QFETCH(QRect, rectangle);
    QFETCH(int, police);
    // Declared before the windows that receive it, so it is destroyed after them.
    DialoguesTest dialogues;
    Fenetres fenetres(tirvalde::ChoisitAffichage(largeur, hauteur), 1, dialogues);
    // The casts give the branches one common type; a number other than 1 or 2 selects Form3.
    QWidget* parent = fenetre == 1   ? static_cast<QWidget*>(fenetres.Form1.get())
                      : fenetre == 2 ? static_cast<QWidget*>(fenetres.Form2.get())
                                     : static_cast<QWidget*>(fenetres.Form3.get());
    auto* w = parent->findChild<QWidget*>(controle);
    // QVERIFY returns from the slot on failure, so the lines below never use a null pointer.
    QVERIFY(w != nullptr);
    QCOMPARE(w->geometry(), rectangle);
    // pixelSize() is -1 for a font sized in points, so these rows also require a size set in
    // pixels.
    if (police > 0) QCOMPARE(w->font().pixelSize(), police);
  }

  // Checks the cells inside the grid, which its outer rectangle does not show; 82 is also the
  // result Echelle_data expects for 44 x 1.875.
  void GrilleEchelonnee() {
    DialoguesTest dialogues;
    Fenetres fenetres(tirvalde::ChoisitAffichage(1920, 1080), 1, dialogues);
    auto* grille = fenetres.Form2->findChild<QTableWidget*>(QStringLiteral("StringGrid1"));
    QVERIFY(grille != nullptr);
    for (int r = 0; r < grille->rowCount(); ++r) QCOMPARE(grille->rowHeight(r), 25);
    for (int c = 0; c < grille->columnCount(); ++c) QCOMPARE(grille->columnWidth(c), 82);
  }
};

// Supplies main() with the application object that widgets need. The .moc included after it
// carries the meta-object code through which the private slots are found.
QTEST_MAIN(TestAffichage)
#include "TestAffichage.moc"
