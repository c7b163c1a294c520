// The histogram as the results window draws it: bar width, left margin,
// colours, the labels and the title, drawn again at every paint.
#include <QImage>
#include <QLabel>
#include <QTest>

#include "OutilsFenetres.h"
#include "app/Fenetres.h"

using namespace tirvalde;

using Comptes = QMap<int, int>;  // tricks -> deals

class TestFenetreResultats : public QObject {
  Q_OBJECT

 private slots:
  // The paint box of a 1024 x 768 screen is 724 x 460.
  void Histogramme_data() {
    QTest::addColumn<int>("couleur");
    QTest::addColumn<Comptes>("comptes");
    QTest::addColumn<int>("largeurBarre");
    QTest::addColumn<int>("marge");
    QTest::addColumn<QList<int>>("faites");
    QTest::addColumn<QString>("titre");
    QTest::newRow("3NT, all 9 tricks") << 5 << Comptes{{9, 20}} << 145 << 290 << QList<int>{9}
                                       << "100%  pour 3SA par  Sud   sur un échantillon de 20 donnes aléatoires ";
    QTest::newRow("4S, 7 to 10 tricks") << 4 << Comptes{{7, 1}, {8, 1}, {9, 1}, {10, 1}} << 90 << 182 << QList<int>{10}
                                        << "25%  pour 4P par  Sud   sur un échantillon de 4 donnes aléatoires ";
    QTest::newRow("5C, 11 the first made") << 1 << Comptes{{9, 2}, {10, 3}, {11, 5}} << 103 << 208 << QList<int>{11}
                                           << "50%  pour 5T par  Sud   sur un échantillon de 10 donnes aléatoires ";
  }
  void Histogramme() {
    QFETCH(int, couleur);
    QFETCH(Comptes, comptes);
    QFETCH(int, largeurBarre);
    QFETCH(int, marge);
    QFETCH(QList<int>, faites);
    QFETCH(QString, titre);
    DialoguesTest dialogues;
    Fenetres f(ChoisitAffichage(1024, 768), 1, dialogues);
    std::array<int32_t, 14> compte{};
    int total = 0;
    for (auto it = comptes.cbegin(); it != comptes.cend(); ++it) {
      compte[it.key()] = it.value();
      total += it.value();
    }
    f.Etat.CouleurEtudiee = couleur;
    f.Etat.Declarant = Sud;
    f.Etat.NbDonnes = total;
    f.Etat.CompteLevees = compte;
    f.Form2->show();
    f.Form2->FaitHistogramme();

    auto* boite = f.Form2->findChild<QWidget*>(QStringLiteral("PaintBox1"));
    QCOMPARE(boite->size(), QSize(724, 460));
    const QImage image = boite->grab().toImage();
    const int bas = boite->height() - 3;
    const QList<int> levees = comptes.keys();
    const int n = levees.last() - levees.first() + 1;
    for (int i = 0; i < n; ++i) {
      const int t = levees.first() + i;
      const QColor attendue = faites.contains(t) ? QColor(0, 128, 0) : QColor(255, 0, 0);
      QCOMPARE(image.pixelColor(marge + i * largeurBarre + largeurBarre / 2, bas), attendue);
    }
    const auto colore = [&](int x) {
      const QColor c = image.pixelColor(x, bas);
      return c == QColor(0, 128, 0) || c == QColor(255, 0, 0);
    };
    QVERIFY(!colore(marge - 2));
    QVERIFY(colore(marge + 2));
    QVERIFY(colore(marge + n * largeurBarre - 3));
    QVERIFY(!colore(marge + n * largeurBarre + 2));
    // A later paint draws the same chart again.
    QCOMPARE(boite->grab().toImage(), image);

    QStringList nombres, numeros;
    for (QLabel* e : f.Form2->findChildren<QLabel*>()) {
      if (e->property("tag").toInt() == 2011) nombres << e->text();
      if (e->property("tag").toInt() == 1234) numeros << e->text();
    }
    QCOMPARE(nombres.size(), n);
    QCOMPARE(numeros.size(), n);
    int somme = 0;
    for (const QString& nombre : nombres) somme += nombre.toInt();
    QCOMPARE(somme, total);
    auto* titreAffiche = f.Form2->findChild<QLabel*>(QStringLiteral("Label1"));
    QVERIFY2(titreAffiche->text().startsWith(titre), qPrintable(titreAffiche->text()));
  }

  // A new chart replaces every label of the previous one.
  void EtiquettesRemplacees() {
    DialoguesTest dialogues;
    Fenetres f(ChoisitAffichage(1024, 768), 1, dialogues);
    f.Etat.NbDonnes = 4;
    f.Etat.CompteLevees = std::array<int32_t, 14>{0, 0, 0, 0, 0, 1, 1, 1, 1, 0, 0, 0, 0, 0};
    f.Form2->FaitHistogramme();
    f.Etat.CompteLevees = std::array<int32_t, 14>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4, 0};
    f.Form2->FaitHistogramme();
    QStringList numeros;
    for (QLabel* e : f.Form2->findChildren<QLabel*>())
      if (e->property("tag").isValid()) numeros << e->text();
    numeros.sort();
    QCOMPARE(numeros, (QStringList{QStringLiteral("12"), QStringLiteral("4")}));
  }
};

QTEST_MAIN(TestFenetreResultats)
#include "TestFenetreResultats.moc"
