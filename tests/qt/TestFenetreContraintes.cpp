// The constraint window: every list's place in the model, the single tick of
// the shape list, the reset, the narrowing of South's lengths, the
// consistency test, the three questions, the help button and the language.
#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

#include "OutilsFenetres.h"
#include "app/Fenetres.h"
#include "model/Langue.h"

using namespace tirvalde;

namespace {

enum Champ {
  LongMin,
  LongMax,
  Grille2Min,
  Grille2Max,
  PHMin,
  PHMax,
  PHLMin,
  PHLMax,
  LeveesMin,
  LeveesMax,
  AsMin,
  AsMax
};

int& ChampDe(ModeleContraintes& m, Champ champ, int p, int s) {
  switch (champ) {
    case LongMin:
      return m.LongMin[p][s];
    case LongMax:
      return m.LongMax[p][s];
    case Grille2Min:
      return m.Grille2Min[p][s];
    case Grille2Max:
      return m.Grille2Max[p][s];
    case PHMin:
      return m.PHMin[p];
    case PHMax:
      return m.PHMax[p];
    case PHLMin:
      return m.PHLMin[p];
    case PHLMax:
      return m.PHLMax[p];
    case LeveesMin:
      return m.LeveesMin[p];
    case LeveesMax:
      return m.LeveesMax[p];
    case AsMin:
      return m.AsMin[p];
    case AsMax:
      return m.AsMax[p];
  }
  return m.PHMin[p];
}

bool MemesBornes(const ModeleContraintes& a, const ModeleContraintes& b) {
  return a.LongMin == b.LongMin && a.LongMax == b.LongMax && a.Grille2Min == b.Grille2Min &&
         a.Grille2Max == b.Grille2Max && a.PHMin == b.PHMin && a.PHMax == b.PHMax && a.PHLMin == b.PHLMin &&
         a.PHLMax == b.PHLMax && a.AsMin == b.AsMin && a.AsMax == b.AsMax && a.LeveesMin == b.LeveesMin &&
         a.LeveesMax == b.LeveesMax && a.LeveesActif == b.LeveesActif && a.JoueurContraint == b.JoueurContraint;
}

int Valeur(QWidget* fenetre, int numero) {
  return fenetre->findChild<QComboBox*>(QStringLiteral("ComboBox%1").arg(numero))
      ->currentText()
      .remove(QLatin1Char(' '))
      .toInt();
}

struct Banc {
  DialoguesTest Dialogues;
  Fenetres F{tirvalde::ChoisitAffichage(1024, 768), 1, Dialogues};
  QListWidget* Formes() { return F.Form1->findChild<QListWidget*>(QStringLiteral("CheckListBox1")); }
  void Coche(int entree, bool oui) { Formes()->item(entree)->setCheckState(oui ? Qt::Checked : Qt::Unchecked); }
  QList<int> Cochees() {
    QList<int> cochees;
    for (int i = 0; i < Formes()->count(); ++i)
      if (Formes()->item(i)->checkState() == Qt::Checked) cochees << i;
    return cochees;
  }
};

}  // namespace

class TestFenetreContraintes : public QObject {
  Q_OBJECT

 private slots:
  // Each list, set away from its neutral value, changes its own bound and
  // nothing else (the lists' tables of the window, written out here).
  void CorrespondanceListes_data() {
    QTest::addColumn<int>("liste");
    QTest::addColumn<int>("champ");
    QTest::addColumn<int>("joueur");
    QTest::addColumn<int>("couleur");
    QTest::addColumn<int>("valeur");
    // Columns spades, hearts, diamonds, clubs; rows South, West, North, East.
    const int longueurs[4][4][2] = {{{3, 4}, {5, 6}, {7, 8}, {9, 10}},
                                    {{15, 25}, {26, 27}, {28, 29}, {30, 31}},
                                    {{32, 33}, {34, 35}, {36, 37}, {38, 39}},
                                    {{40, 41}, {42, 43}, {44, 45}, {46, 47}}};
    const int grille2[4][4][2] = {{{16, 17}, {18, 19}, {20, 21}, {22, 23}},
                                  {{48, 49}, {50, 51}, {52, 53}, {54, 55}},
                                  {{56, 57}, {58, 59}, {60, 61}, {62, 63}},
                                  {{64, 65}, {66, 67}, {68, 69}, {70, 71}}};
    // High-card points, points with length, tricks, aces.
    const int points[4][4][2] = {{{1, 2}, {73, 74}, {82, 81}, {90, 89}},
                                 {{11, 12}, {75, 76}, {86, 83}, {94, 91}},
                                 {{13, 14}, {77, 78}, {87, 84}, {95, 92}},
                                 {{24, 72}, {79, 80}, {88, 85}, {96, 93}}};
    const char* joueurs = "SWNE";
    for (int p = 0; p < 4; ++p) {
      for (int k = 0; k < 4; ++k) {
        const int s = 4 - k;
        QTest::addRow("%c length %d min", joueurs[p], s) << longueurs[p][k][0] << int(LongMin) << p + 1 << s << 1;
        QTest::addRow("%c length %d max", joueurs[p], s) << longueurs[p][k][1] << int(LongMax) << p + 1 << s << 12;
        QTest::addRow("%c grid2 %d min", joueurs[p], s) << grille2[p][k][0] << int(Grille2Min) << p + 1 << s << 1;
        QTest::addRow("%c grid2 %d max", joueurs[p], s) << grille2[p][k][1] << int(Grille2Max) << p + 1 << s << 9;
      }
      const Champ champs[4][2] = {{PHMin, PHMax}, {PHLMin, PHLMax}, {LeveesMin, LeveesMax}, {AsMin, AsMax}};
      const int maxima[4] = {30, 30, 12, 3};
      const char* noms[4] = {"hcp", "pcs", "tricks", "aces"};
      for (int c = 0; c < 4; ++c) {
        QTest::addRow("%c %s min", joueurs[p], noms[c]) << points[p][c][0] << int(champs[c][0]) << p + 1 << 0 << 1;
        QTest::addRow("%c %s max", joueurs[p], noms[c])
            << points[p][c][1] << int(champs[c][1]) << p + 1 << 0 << maxima[c];
      }
    }
  }
  void CorrespondanceListes() {
    QFETCH(int, liste);
    QFETCH(int, champ);
    QFETCH(int, joueur);
    QFETCH(int, couleur);
    QFETCH(int, valeur);
    Banc banc;
    Choisit(banc.F.Form1.get(), liste, valeur);
    banc.F.Form1->Valide();  // the first question is answered 0: no study
    QCOMPARE(banc.Dialogues.Titres.size(), 1);
    ModeleContraintes attendu = ModeleContraintes::Neutre();
    ChampDe(attendu, Champ(champ), joueur, couleur) = valeur;
    attendu.CalculeDrapeaux();
    QVERIFY(MemesBornes(banc.F.Etat.Modele, attendu));
  }

  // Digits typed on a list pick that number, units (written " 5") too;
  // digits in quick succession make one number, a pause starts another.
  void ChiffresTapes() {
    Banc banc;
    QWidget* f = banc.F.Form1.get();
    auto* pique = f->findChild<QComboBox*>(QStringLiteral("ComboBox3"));
    auto* points = f->findChild<QComboBox*>(QStringLiteral("ComboBox1"));
    QTest::keyClicks(pique, QStringLiteral("7"));
    QCOMPARE(Valeur(f, 3), 7);
    QTest::keyClicks(points, QStringLiteral("15"));
    QCOMPARE(Valeur(f, 1), 15);
    QTest::qWait(QApplication::keyboardInputInterval() + 100);
    QTest::keyClicks(points, QStringLiteral("5"));
    QCOMPARE(Valeur(f, 1), 5);
    // No list holds 55: the second 5 starts again.
    QTest::keyClicks(points, QStringLiteral("5"));
    QCOMPARE(Valeur(f, 1), 5);
  }

  void NewCheck_data() {
    QTest::addColumn<QList<int>>("coches");  // entry + 1 ticks it, -(entry + 1) unticks it
    QTest::addColumn<QList<int>>("attendu");
    QTest::newRow("second tick wins") << QList<int>{1, 2} << QList<int>{1};
    QTest::newRow("untick the only one") << QList<int>{3, -3} << QList<int>{};
    QTest::newRow("last of three") << QList<int>{17, 1, 9} << QList<int>{8};
  }
  void NewCheck() {
    QFETCH(QList<int>, coches);
    QFETCH(QList<int>, attendu);
    Banc banc;
    for (int c : coches) banc.Coche(std::abs(c) - 1, c > 0);
    QCOMPARE(banc.Cochees(), attendu);
  }

  void Initialise() {
    Banc banc;
    QWidget* f = banc.F.Form1.get();
    Choisit(f, 1, 12);
    Choisit(f, 4, 5);
    Choisit(f, 93, 2);
    banc.Coche(5, true);
    f->findChild<QToolButton*>(QStringLiteral("SpeedButton4"))->click();
    QCOMPARE(Valeur(f, 1), 0);
    QCOMPARE(Valeur(f, 4), 13);
    QCOMPARE(Valeur(f, 93), 4);
    QCOMPARE(Valeur(f, 17), 10);
    QCOMPARE(Valeur(f, 72), 34);
    QCOMPARE(Valeur(f, 80), 36);
    QCOMPARE(Valeur(f, 85), 13);
    QCOMPARE(banc.Cochees(), QList<int>{});
  }

  // South's lengths after validation, clubs..spades.
  void RestrictionForme_data() {
    QTest::addColumn<int>("entree");
    QTest::addColumn<QList<int>>("minima");
    QTest::addColumn<QList<int>>("maxima");
    QTest::newRow("4333") << 0 << QList<int>{3, 3, 3, 3} << QList<int>{4, 4, 4, 4};
    QTest::newRow("5332 five spades") << 3 << QList<int>{2, 2, 2, 5} << QList<int>{5, 5, 5, 5};
    QTest::newRow("one void") << 8 << QList<int>{0, 0, 0, 0} << QList<int>{13, 13, 13, 2};
    QTest::newRow("more hearts than spades") << 14 << QList<int>{0, 0, 0, 1} << QList<int>{13, 13, 13, 2};
  }
  void RestrictionForme() {
    QFETCH(int, entree);
    QFETCH(QList<int>, minima);
    QFETCH(QList<int>, maxima);
    Banc banc;
    // South's spades entered as 1..2; the shape entry replaces what it governs.
    Choisit(banc.F.Form1.get(), 3, 1);
    Choisit(banc.F.Form1.get(), 4, 2);
    banc.Coche(entree, true);
    banc.F.Form1->Valide();
    for (int s = 1; s <= 4; ++s) {
      QCOMPARE(banc.F.Etat.Modele.LongMin[Sud][s], minima[s - 1]);
      QCOMPARE(banc.F.Etat.Modele.LongMax[Sud][s], maxima[s - 1]);
    }
  }

  void Coherent_data() {
    QTest::addColumn<QList<int>>("reglages");  // list number, value, ...
    QTest::addColumn<bool>("coherent");
    QTest::newRow("defaults") << QList<int>{} << true;
    QTest::newRow("minimum points 25 + 16") << QList<int>{1, 25, 13, 16} << false;
    QTest::newRow("maximum points 10 each") << QList<int>{2, 10, 12, 10, 14, 10, 72, 10} << true;
    QTest::newRow("maximum points 9,10,10,10") << QList<int>{2, 9, 12, 10, 14, 10, 72, 10} << false;
    QTest::newRow("four players 4 spades") << QList<int>{3, 4, 15, 4, 32, 4, 40, 4} << false;
    // Sets no deal can meet by counting, refused before the questions.
    QTest::newRow("aces South 3 and North 3") << QList<int>{90, 3, 95, 3} << false;
    QTest::newRow("aces South 3 and North 1") << QList<int>{90, 3, 95, 1} << true;
    QTest::newRow("singleton spade with 5 points") << QList<int>{4, 1, 16, 5} << false;
    QTest::newRow("13 tricks with no points") << QList<int>{2, 0, 82, 13} << false;
  }
  void Coherent() {
    QFETCH(QList<int>, reglages);
    QFETCH(bool, coherent);
    Banc banc;
    for (int i = 0; i + 1 < reglages.size(); i += 2) Choisit(banc.F.Form1.get(), reglages[i], reglages[i + 1]);
    banc.F.Form1->Valide();
    const TableLangue& t = RemplitLangue(Langue::Francais);
    if (coherent) {
      QCOMPARE(banc.Dialogues.Messages, QStringList{});
      QCOMPARE(banc.Dialogues.Titres, QStringList{Q(t.TitreCouleur)});
    } else {
      QCOMPARE(banc.Dialogues.Messages, QStringList{Q(t.MessageIncoherence)});
      QCOMPARE(banc.Dialogues.Titres, QStringList{});
      // The window is reset after the message.
      QCOMPARE(Valeur(banc.F.Form1.get(), 1), 0);
      QCOMPARE(Valeur(banc.F.Form1.get(), 2), 34);
      QCOMPARE(Valeur(banc.F.Form1.get(), 3), 0);
    }
  }

  // Answers to the questions (no study is started: the last answer is 0 or
  // the questions stop before).
  void Questions_data() {
    QTest::addColumn<QStringList>("reponses");
    QTest::addColumn<int>("questions");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<int>("couleur");
    QTest::addColumn<int>("declarant");
    QTest::newRow("cancel gives the default strain")
        << QStringList{DialoguesTest::Annuler, QStringLiteral("0")} << 2 << QStringList{} << 5 << 1;
    QTest::newRow("out of range asked again")
        << QStringList{QStringLiteral("6"), QStringLiteral("2"), QStringLiteral("5"), QStringLiteral("4"),
                       QStringLiteral("0")}
        << 5
        << QStringList{QStringLiteral("Répondez par un nombre de 1 à 5."),
                       QStringLiteral("Répondez par un nombre de 1 à 4.")}
        << 2 << 4;
    QTest::newRow("not a number ends") << QStringList{QStringLiteral("abc")} << 1
                                       << QStringList{QStringLiteral("'abc' n'est pas une valeur entière correcte")}
                                       << 5 << 1;
    QTest::newRow("negative sample size asked again")
        << QStringList{QStringLiteral("3"), QStringLiteral("2"), QStringLiteral("-1"), QStringLiteral("0")} << 4
        << QStringList{QStringLiteral("Répondez par un nombre de 1 à 10000000.")} << 3 << 2;
    QTest::newRow("spaces removed") << QStringList{QStringLiteral(" 1 "), QStringLiteral("0")} << 2 << QStringList{}
                                    << 1 << 1;
  }
  void Questions() {
    QFETCH(QStringList, reponses);
    QFETCH(int, questions);
    QFETCH(QStringList, messages);
    QFETCH(int, couleur);
    QFETCH(int, declarant);
    Banc banc;
    banc.Dialogues.Reponses = reponses;
    banc.F.Form1->Valide();
    QCOMPARE(banc.Dialogues.Titres.size(), questions);
    QCOMPARE(banc.Dialogues.Messages, messages);
    QCOMPARE(banc.F.Etat.CouleurEtudiee, couleur);
    QCOMPARE(banc.F.Etat.Declarant, declarant);
    QVERIFY(!banc.F.Form2->EtudeEnCours());
  }

  void Aide_data() {
    QTest::addColumn<QString>("drapeau");
    QTest::addColumn<QString>("document");
    QTest::newRow("French") << "SpeedButton1"
                            << "Aide/Help_Fr.pdf";
    QTest::newRow("English") << "SpeedButton2"
                             << "Aide/Help_AN.pdf";
  }
  void Aide() {
    QFETCH(QString, drapeau);
    QFETCH(QString, document);
    Banc banc;
    banc.F.Form1->findChild<QToolButton*>(drapeau)->click();
    banc.F.Form1->findChild<QToolButton*>(QStringLiteral("SpeedButton3"))->click();
    // Either the document was found and opened, or a message names it.
    const QStringList dits = banc.Dialogues.Documents + banc.Dialogues.Messages;
    QCOMPARE(dits.size(), 1);
    QVERIFY2(dits.first().contains(document), qPrintable(dits.first()));
  }

  // Switching language changes the three windows at once, shape ticks kept.
  void Langue_data() {
    QTest::addColumn<QString>("drapeau");
    QTest::addColumn<QString>("premiereForme");
    QTest::addColumn<QString>("derniereForme");
    QTest::addColumn<QString>("retour");
    QTest::addColumn<QString>("sud");
    QTest::addColumn<QString>("longueurTrefle");
    QTest::addColumn<QString>("as");
    QTest::newRow("English") << "SpeedButton2"
                             << "Hand 4333"
                             << "As many Spades as Hearts"
                             << "RETURN"
                             << "South"
                             << "CL"
                             << "Aces";
    QTest::newRow("French") << "SpeedButton1"
                            << "Main 4333"
                            << "Autant de Piques que de Coeurs"
                            << "RETOUR"
                            << "Sud"
                            << "LT"
                            << "As";
  }
  void Langue() {
    QFETCH(QString, drapeau);
    QFETCH(QString, premiereForme);
    QFETCH(QString, derniereForme);
    QFETCH(QString, retour);
    QFETCH(QString, sud);
    QFETCH(QString, longueurTrefle);
    QFETCH(QString, as);
    Banc banc;
    banc.F.Form1->show();  // a list shown keeps its width unless told otherwise
    banc.F.Form1->findChild<QToolButton*>(QStringLiteral("SpeedButton2"))->click();  // away from the start
    banc.Coche(4, true);
    banc.F.Form1->findChild<QToolButton*>(drapeau)->click();
    QCOMPARE(banc.Formes()->item(0)->text(), premiereForme);
    QCOMPARE(banc.Formes()->item(16)->text(), derniereForme);
    QCOMPARE(banc.Cochees(), QList<int>{4});
    QCOMPARE(banc.F.Form2->findChild<QToolButton*>(QStringLiteral("SpeedButton1"))->text(), retour);
    auto* grille = banc.F.Form2->findChild<QTableWidget*>(QStringLiteral("StringGrid1"));
    QCOMPARE(grille->item(0, 1)->text(), sud);
    QCOMPARE(grille->item(1, 0)->text(), longueurTrefle);
    QCOMPARE(grille->item(11, 0)->text(), as);
    QCOMPARE(banc.F.Form3->findChild<QPushButton*>(QStringLiteral("Button1"))->text(), retour);
    // The level list holds the game's name of the new language whole.
    auto* niveau = banc.F.Form1->findChild<QComboBox*>(QStringLiteral("ListeNiveau"));
    QStyleOptionComboBox option;
    option.initFrom(niveau);
    option.rect = QRect(QPoint(0, 0), niveau->size());
    const QRect texte =
        niveau->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, niveau);
    QVERIFY2(texte.width() >= QFontMetrics(niveau->font()).horizontalAdvance(niveau->itemText(0)),
             qPrintable(niveau->itemText(0)));
  }
};

QTEST_MAIN(TestFenetreContraintes)
#include "TestFenetreContraintes.moc"
