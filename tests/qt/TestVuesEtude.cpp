// The views a study offers beside its histogram, each after a whole study
// run through the windows (options ticked, compute pressed, questions
// answered): every contract with a strain's histogram, par, two contracts
// compared, the opening leads; their texts in both languages; the saves
// (CSV, PBN with tables, the picture); and the deal window opened from the
// listing, with its PBN line on the clipboard.
#include <sys/resource.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QListView>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <csignal>
#include <memory>

#include "OutilsFenetres.h"
#include "app/Fenetres.h"
#include "fenetres/TextesFenetres.h"
#include "model/NotationPbn.h"
#include "model/Textes.h"
#include "results/FenetreDonne.h"
#include "results/FenetreVuesEtude.h"
#include "results/Histogramme.h"
#include "results/Listing.h"
#include "results/Par.h"
#include "run/PhaseResolution.h"
#include "tests/commun/OutilsTests.h"

using namespace tirvalde;

namespace {

// Files may grow to `octets` bytes while it lives: a write past that fails
// as it would on a full disk (the signal it raises is ignored meanwhile).
class LimiteFichiers {
 public:
  explicit LimiteFichiers(rlim_t octets) {
    getrlimit(RLIMIT_FSIZE, &Avant_);
    Signal_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limite = Avant_;
    limite.rlim_cur = octets;
    setrlimit(RLIMIT_FSIZE, &limite);
  }
  ~LimiteFichiers() {
    setrlimit(RLIMIT_FSIZE, &Avant_);
    std::signal(SIGXFSZ, Signal_);
  }
  LimiteFichiers(const LimiteFichiers&) = delete;
  LimiteFichiers& operator=(const LimiteFichiers&) = delete;

 private:
  rlimit Avant_{};
  void (*Signal_)(int) = SIG_DFL;
};

QByteArray Contenu(const QString& chemin) {
  QFile fichier(chemin);
  return fichier.open(QIODevice::ReadOnly) ? fichier.readAll() : QByteArray();
}

bool Remplace(const QString& chemin, const QByteArray& contenu) {
  QFile fichier(chemin);
  return fichier.open(QIODevice::WriteOnly | QIODevice::Truncate) && fichier.write(contenu) == contenu.size();
}

// Small samples: every deal is solved for 20 contracts and every lead.
int TailleEchantillon() { return TestsReduits() ? 4 : 12; }

struct Banc {
  DialoguesTest Dialogues;
  Fenetres F{ChoisitAffichage(1024, 768), 2, Dialogues};

  // Ticks the options of the constraint window and runs a study of n deals
  // in `couleur` (1..5) by `declarant` (1..4); `niveau` 0 is the game.
  bool Etudie(bool table, bool entames, int niveau, int couleur, int declarant, int n) {
    F.Form1->show();
    Controle<QCheckBox>(F.Form1.get(), "CaseTable")->setChecked(table);
    Controle<QCheckBox>(F.Form1.get(), "CaseEntames")->setChecked(entames);
    Controle<QComboBox>(F.Form1.get(), "ListeNiveau")->setCurrentIndex(niveau);
    Dialogues.Reponses = {QString::number(couleur), QString::number(declarant), QString::number(n)};
    QSignalSpy fin(F.Form2.get(), &TForm2::etudeTerminee);
    Controle<QToolButton>(F.Form1.get(), "SpeedButton5")->click();
    return F.Form2->EtudeEnCours() && fin.wait(20 * 60 * 1000) && F.Form2->Histogramme().has_value();
  }

  void Langue(tirvalde::Langue langue) {
    Controle<QToolButton>(F.Form1.get(), langue == Langue::Anglais ? "SpeedButton2" : "SpeedButton1")->click();
  }
  QString Texte(QWidget* fenetre, const char* nom) const { return Controle<QLabel>(fenetre, nom)->text(); }
  QString Resultats(const char* nom) const { return Texte(F.Form2.get(), nom); }
  const BilanResolution& Resolution() const { return F.Etat.Resolution; }
  int N() const { return F.Etat.Stock.NbDonnes(); }

  // Opens the listing and the deal window of deal d by a double-click on
  // its line.
  TFenetreDonne* OuvreDonne(int d) {
    Controle<QToolButton>(F.Form2.get(), "SpeedButton2")->click();
    auto* vue = Controle<QListView>(F.Form3.get(), "Memo1");
    if (!QTest::qWaitForWindowExposed(F.Form3.get())) return nullptr;
    vue->scrollTo(vue->model()->index(d + 1, 0));
    const QPoint centre = vue->visualRect(vue->model()->index(d + 1, 0)).center();
    // A press and release, then the second press as the system reports a
    // double-click.
    QWidget* zone = vue->viewport();
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                                    QEvent::MouseButtonRelease}) {
      const bool relache = type == QEvent::MouseButtonRelease;
      QMouseEvent evenement(type, centre, zone->mapToGlobal(centre), Qt::LeftButton,
                            relache ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(zone, &evenement);
    }
    return F.FenetreDonne();
  }
};

QString Pourcent(int64_t n, int64_t total, Langue langue = Langue::Francais) {
  return TexteNombre(total > 0 ? 100.0 * static_cast<double>(n) / static_cast<double>(total) : 0.0, 1, langue);
}

std::array<int32_t, 14> ComptesDe(const std::vector<TableDonne>& tables, int denomination, int declarant) {
  std::array<int32_t, 14> comptes{};
  for (size_t d = 1; d < tables.size(); ++d) ++comptes[tables[d][IndexTable(denomination, declarant)]];
  return comptes;
}

}  // namespace

class TestVuesEtude : public QObject {
  Q_OBJECT

  // One study with every contract and every lead, 3NT by South, shared by
  // the tests that read it.
  std::unique_ptr<Banc> Complete_;

 private slots:
  void initTestCase() {
    Complete_ = std::make_unique<Banc>();
    QVERIFY(Complete_->Etudie(true, true, 0, SansAtout, Sud, TailleEchantillon()));
    QCOMPARE(Complete_->Dialogues.Messages, QStringList{});
  }

  // The options reach the study, and what it kept is what the core solves
  // for the same sample; the study's own result is the same in both.
  void OptionsEtResultats() {
    Banc& b = *Complete_;
    QVERIFY(b.F.Etat.Etude.Table);
    QVERIFY(b.F.Etat.Etude.Entames);
    QCOMPARE(b.F.Etat.Etude.NiveauContrat(), 3);
    const int n = b.N();
    QCOMPARE(n, TailleEchantillon());
    QCOMPARE(static_cast<int>(b.Resolution().Tables.size()), n + 1);
    QCOMPARE(static_cast<int>(b.Resolution().Entames.size()), n + 1);
    const BilanResolution attendu =
        PhaseResolution(b.F.Etat.Stock.Donnes, b.F.Etat.Etude, 1, OptionsSolveur{}, ControlePhase{});
    QCOMPARE(b.Resolution().Tables, attendu.Tables);
    QCOMPARE(b.Resolution().Entames, attendu.Entames);
    for (int d = 1; d <= n; ++d)
      QCOMPARE(b.Resolution().Tables[d][IndexTable(SansAtout, Sud)], b.F.Etat.LeveesDeclarant[d]);

    // The switch offers every view; the histogram is shown first.
    for (const char* nom :
         {"BoutonVueHistogramme", "BoutonVueContrats", "BoutonVuePar", "BoutonVueComparaison", "BoutonVueEntames"})
      QVERIFY2(Controle<QToolButton>(b.F.Form2.get(), nom)->isVisible(), nom);
    QCOMPARE(b.F.Form2->VueMontree(), int(TForm2::VueHistogramme));
  }

  // Every contract: each row's mean and percentages are those of the
  // sample's tables for that strain and declarer; clicking a row shows that
  // strain's histogram, green where its game makes.
  void Contrats() {
    Banc& b = *Complete_;
    Controle<QToolButton>(b.F.Form2.get(), "BoutonVueContrats")->click();
    QCOMPARE(b.F.Form2->VueMontree(), int(TForm2::VueDesContrats));
    QVERIFY(Controle<QWidget>(b.F.Form2.get(), "VueContrats")->isVisible());
    QVERIFY(!Controle<QWidget>(b.F.Form2.get(), "PaintBox1")->isVisible());

    auto* table = Controle<QTableWidget>(b.F.Form2.get(), "TableContrats");
    const std::vector<TableDonne>& tables = b.Resolution().Tables;
    const int n = b.N();
    for (int s = Trefle; s <= SansAtout; ++s)
      for (int k = 0; k < 2; ++k) {
        const int j = k == 0 ? Sud : Nord;
        const int r = (s - 1) * 2 + k;
        int somme = 0;
        std::array<int, 8> faites{};
        for (int d = 1; d <= n; ++d) {
          const int t = tables[d][IndexTable(s, j)];
          somme += t;
          for (int niveau = 1; niveau <= 7; ++niveau) faites[niveau] += t >= niveau + 6;
        }
        QCOMPARE(table->item(r, 0)->text(), Q(LettresCouleur(s, Langue::Francais)));
        QCOMPARE(table->item(r, 1)->text(), Q(RemplitLangue(Langue::Francais).NomsTableau[j - 1]));
        QCOMPARE(table->item(r, 2)->text(), TexteNombre(static_cast<double>(somme) / n, 2, Langue::Francais));
        for (int niveau = 1; niveau <= 7; ++niveau)
          QCOMPARE(table->item(r, 2 + niveau)->text(), Pourcent(faites[niveau], n));
      }

    // The study's own row draws the study's histogram.
    auto* vue = b.F.Form2->findChild<VueContrats*>();
    QCOMPARE(vue->ContratChoisi(), std::make_pair(SansAtout, Sud));
    QCOMPARE(vue->Histogramme()->Comptes, *b.F.Etat.CompteLevees);

    // Hearts by North: row (3 - 1) * 2 + 1.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier,
                      table->visualRect(table->model()->index(5, 4)).center());
    QCOMPARE(vue->ContratChoisi(), std::make_pair(Coeur, Nord));
    QCOMPARE(vue->Histogramme()->Comptes, ComptesDe(tables, Coeur, Nord));
    QCOMPARE(vue->Histogramme()->Niveau, 4);
    QVERIFY2(b.Texte(vue, "TitreHistoContrat").startsWith(QStringLiteral("4C par Nord : ")),
             qPrintable(b.Texte(vue, "TitreHistoContrat")));
    // The keys move the histogram with the row.
    QTest::keyClick(table, Qt::Key_Up);
    QCOMPARE(vue->ContratChoisi(), std::make_pair(Coeur, Sud));
    QTest::keyClick(table, Qt::Key_Down);
    QTest::keyClick(table, Qt::Key_Down);
    QCOMPARE(vue->ContratChoisi(), std::make_pair(Pique, Sud));
    QCOMPARE(vue->Histogramme()->Comptes, ComptesDe(tables, Pique, Sud));
    QCOMPARE(table->currentRow(), 6);
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier,
                      table->visualRect(table->model()->index(5, 4)).center());

    // The picture saved is the view shown.
    QCOMPARE(b.F.Form2->ImageVue().size(), vue->size());
    Controle<QToolButton>(b.F.Form2.get(), "BoutonVueHistogramme")->click();
    QVERIFY(Controle<QWidget>(b.F.Form2.get(), "PaintBox1")->isVisible());
    QVERIFY(!vue->isVisible());
  }

  // Par for the dealer and vulnerability picked: the distribution and the
  // sides are those of each deal's par; the listing and the deal window
  // follow the choice.
  void Par() {
    Banc& b = *Complete_;
    Controle<QToolButton>(b.F.Form2.get(), "BoutonVuePar")->click();
    auto* donneur = Controle<QComboBox>(b.F.Form2.get(), "ListeDonneur");
    auto* vul = Controle<QComboBox>(b.F.Form2.get(), "ListeVulPar");
    QCOMPARE(donneur->currentText(), QStringLiteral("Nord"));
    QCOMPARE(vul->currentText(), QStringLiteral("Personne"));
    QSignalSpy choix(b.F.Form2.get(), &TForm2::parChoisi);
    donneur->setCurrentIndex(donneur->findText(QStringLiteral("Est")));
    vul->setCurrentIndex(vul->findText(QStringLiteral("Tous")));
    QCOMPARE(choix.size(), 2);
    QCOMPARE(b.F.Etat.Etude.Donneur, Est);
    QCOMPARE(b.F.Etat.Etude.Vul, Vulnerabilite::Tous);

    const int n = b.N();
    std::map<int, int> scores;
    int ns = 0, eo = 0, passees = 0;
    double somme = 0;
    std::vector<TparDM> pars(n + 1);
    for (int d = 1; d <= n; ++d) {
      pars[d] = CalculePar(TableDeLaDonne(b.Resolution().Tables[d]), Est, Vulnerabilite::Tous);
      ++scores[pars[d].Score];
      somme += pars[d].Score;
      if (pars[d].Contrats.empty())
        ++passees;
      else
        ++(pars[d].Contrats.front().Declarant % 2 == 1 ? ns : eo);
    }
    auto* table = Controle<QTableWidget>(b.F.Form2.get(), "TableScoresPar");
    QCOMPARE(table->rowCount(), static_cast<int>(scores.size()));
    int r = 0;
    for (auto it = scores.rbegin(); it != scores.rend(); ++it, ++r) {
      QCOMPARE(table->item(r, 0)->text(), QString::number(it->first));
      QCOMPARE(table->item(r, 1)->text(), QString::number(it->second));
    }
    const TextesFenetres& tf = TextesDe(Langue::Francais);
    QCOMPARE(b.Resultats("ParMoyen"), tf.ParMoyen.arg(TexteNombre(somme / n, 1, Langue::Francais)));
    QCOMPARE(b.Resultats("ParNordSud"), tf.ParNordSud.arg(Pourcent(ns, n)));
    QCOMPARE(b.Resultats("ParEstOuest"), tf.ParEstOuest.arg(Pourcent(eo, n)));
    QCOMPARE(b.Resultats("ParPasse"), tf.ParPasse.arg(Pourcent(passees, n)));

    // The listing's lines end with that par, and so does the deal window.
    TFenetreDonne* fenetre = b.OuvreDonne(1);
    QVERIFY(fenetre != nullptr);
    const QAbstractItemModel* lignes = Controle<QListView>(b.F.Form3.get(), "Memo1")->model();
    for (int d = 1; d <= n; ++d)
      QCOMPARE(lignes->index(d + 1, 0).data().toString(),
               Q(LigneDonne(b.F.Etat.Stock, d, Langue::Francais) +
                 SuiteLigneDonne(b.F.Etat.LeveesDeclarant[d], pars[d], Langue::Francais)));
    QVERIFY2(b.Texte(fenetre, "LignePar").startsWith(QStringLiteral("Par (donneur Est, vulnérables : Tous) : ")),
             qPrintable(b.Texte(fenetre, "LignePar")));
    // In French letters, the score on East-West's side as "EO".
    const QString score = pars[1].Score > 0   ? tf.ScoreNS.arg(pars[1].Score)
                          : pars[1].Score < 0 ? tf.ScoreEO.arg(-pars[1].Score)
                                              : QStringLiteral("0");
    QVERIFY2(b.Texte(fenetre, "LignePar").contains(QStringLiteral(" : ") + score + QStringLiteral("  ")),
             qPrintable(b.Texte(fenetre, "LignePar")));
    for (const TcontratPar& contrat : pars[1].Contrats)
      QVERIFY(b.Texte(fenetre, "LignePar").contains(Q(TexteContratPar(contrat, Langue::Francais))));
    fenetre->close();
    Controle<QPushButton>(b.F.Form3.get(), "Button1")->click();

    // Back to the defaults for the tests that follow.
    donneur->setCurrentIndex(donneur->findText(QStringLiteral("Nord")));
    vul->setCurrentIndex(vul->findText(QStringLiteral("Personne")));
  }

  // Two contracts: the defaults are the study's game and the best other
  // game; a contract against itself is always equal; A and B swapped swap
  // the shares and the sign of the IMPs, and the matchpoints add up to 100%.
  void Comparaison() {
    Banc& b = *Complete_;
    Controle<QToolButton>(b.F.Form2.get(), "BoutonVueComparaison")->click();
    auto* vue = b.F.Form2->findChild<VueComparaison*>();
    QVERIFY(vue->isVisible());
    const TcontratEtude a{3, SansAtout, Sud};
    QCOMPARE(vue->ContratA(), a);
    QCOMPARE(vue->ContratB(), MeilleurAutreJeu(CalculeBilanContrats(b.Resolution().Tables), a));
    QCOMPARE(vue->Bilan().Donnes, b.N());

    const auto choisit = [&](const char* suffixe, const TcontratEtude& c) {
      const QString s = QString::fromLatin1(suffixe);
      auto* w = b.F.Form2.get();
      const auto prend = [](QComboBox* liste, int valeur) { liste->setCurrentIndex(liste->findData(valeur)); };
      prend(w->findChild<QComboBox*>(QStringLiteral("Niveau") + s), c.Niveau);
      prend(w->findChild<QComboBox*>(QStringLiteral("Denomination") + s), c.Denomination);
      prend(w->findChild<QComboBox*>(QStringLiteral("Declarant") + s), c.Declarant);
    };
    const TextesFenetres& tf = TextesDe(Langue::Francais);
    choisit("B", a);
    QCOMPARE(vue->Bilan().Egales, b.N());
    QCOMPARE(b.Resultats("LabelEgal"), tf.Egal.arg(QStringLiteral("100,0")));
    QCOMPARE(b.Resultats("LabelImps"), tf.ImpsMoyens.arg(QStringLiteral("0,00")));
    QCOMPARE(b.Resultats("LabelMatchPoints"), tf.MatchPoints.arg(QStringLiteral("50,0")));
    QCOMPARE(b.Resultats("LabelRemarque"), tf.MemeContrat);

    // Swapping A and B of one side mirrors the figures; of opposite sides,
    // each is seen from its own side and the figures stay (a zero-sum game).
    auto* vulnerabilite = Controle<QComboBox>(b.F.Form2.get(), "VulComparaison");
    vulnerabilite->setCurrentIndex(3);
    const auto echange = [&](const TcontratEtude& x, const TcontratEtude& y) {
      choisit("A", x);
      choisit("B", y);
      const BilanComparaison aller = vue->Bilan();
      choisit("A", y);
      choisit("B", x);
      return std::make_pair(aller, vue->Bilan());
    };
    const TcontratEtude quatrePiques{4, Pique, Nord}, troisSansAtout{3, SansAtout, Sud}, unSansAtout{1, SansAtout, Est};
    const auto [aller, retour] = echange(quatrePiques, troisSansAtout);
    QCOMPARE(aller.AMieux + aller.Egales + aller.BMieux, int64_t{b.N()});
    QCOMPARE(retour.AMieux, aller.BMieux);
    QCOMPARE(retour.BMieux, aller.AMieux);
    QCOMPARE(retour.SommeImps, -aller.SommeImps);
    QCOMPARE(retour.DemiPointsA + aller.DemiPointsA, 2 * int64_t{b.N()});
    QCOMPARE(b.Resultats("LabelAMieux"), tf.AMieux.arg(Pourcent(aller.BMieux, b.N())));
    QCOMPARE(b.Resultats("LabelRemarque"), QString());

    const auto [nous, eux] = echange(quatrePiques, unSansAtout);
    QCOMPARE(eux.AMieux, nous.AMieux);
    QCOMPARE(eux.SommeImps, nous.SommeImps);
    QCOMPARE(b.Resultats("LabelRemarque"), tf.CampAdverse);
  }

  // The leads: the study's result is its smallest lead, so some lead beats
  // the game exactly where the histogram is red; West always has a longest
  // suit, and holds a suit on as many deals as its row counts.
  void Entames() {
    Banc& b = *Complete_;
    Controle<QToolButton>(b.F.Form2.get(), "BoutonVueEntames")->click();
    QVERIFY(Controle<QWidget>(b.F.Form2.get(), "VueEntames")->isVisible());
    const int n = b.N();
    int chutes = 0;
    for (int d = 1; d <= n; ++d) {
      int plusPetite = 13;
      for (int8_t v : b.Resolution().Entames[d])
        if (v >= 0) plusPetite = std::min<int>(plusPetite, v);
      QCOMPARE(plusPetite, int(b.F.Etat.LeveesDeclarant[d]));
      chutes += plusPetite < 9;
    }
    const TextesFenetres& tf = TextesDe(Langue::Francais);
    QCOMPARE(b.Resultats("LabelBattable"), tf.Battable.arg(Pourcent(chutes, n)));
    QCOMPARE(b.Resultats("TitreEntames"),
             tf.TitreEntames.arg(QStringLiteral("3SA"), QStringLiteral("Sud"), QStringLiteral("Ouest")));
    auto* table = Controle<QTableWidget>(b.F.Form2.get(), "TableEntames");
    for (int k = 0; k < 4; ++k) {
      const int s = Pique - k;
      int tenues = 0;
      for (int d = 1; d <= n; ++d) tenues += b.F.Etat.Stock.Donnes[d](Ouest, s) != 0;
      QCOMPARE(table->item(k, 0)->text(), tf.Couleurs[k]);
      QCOMPARE(table->item(k, 1)->text(), QString::number(tenues));
    }
    QCOMPARE(table->item(4, 0)->text(), tf.RangsLongueur[0]);
    QCOMPARE(table->item(4, 1)->text(), QString::number(n));
  }

  // The new texts follow the flags, in every view, as the old ones do.
  void Langue_data() {
    QTest::addColumn<bool>("anglais");
    QTest::newRow("English") << true;
    QTest::newRow("French") << false;
  }
  void Langue() {
    QFETCH(bool, anglais);
    Banc& b = *Complete_;
    const tirvalde::Langue langue = anglais ? Langue::Anglais : Langue::Francais;
    b.Langue(langue);
    const TextesFenetres& tf = TextesDe(langue);
    QCOMPARE(Controle<QToolButton>(b.F.Form2.get(), "BoutonVueContrats")->text(), tf.VueContrats);
    QCOMPARE(Controle<QToolButton>(b.F.Form2.get(), "BoutonImage")->text(), tf.EnregistrerImage);
    QCOMPARE(Controle<QCheckBox>(b.F.Form1.get(), "CaseTable")->text(), tf.OptionTable);
    QCOMPARE(Controle<QComboBox>(b.F.Form1.get(), "ListeNiveau")->itemText(0), tf.Manche);
    QCOMPARE(Controle<QPushButton>(b.F.Form3.get(), "Button3")->text(), tf.EnregistrerCsv);
    QCOMPARE(b.Resultats("LabelIntervalle"), Q(LigneIntervalle(*b.F.Form2->Histogramme(), b.N(), langue)));
    QVERIFY(
        b.Resultats("Label1").contains(anglais ? QStringLiteral(" for 3NT by ") : QStringLiteral(" pour 3SA par ")));
    QCOMPARE(b.Resultats("TitreContrats"), tf.TitreContrats);
    QCOMPARE(Controle<QTableWidget>(b.F.Form2.get(), "TableContrats")->item(8, 0)->text(),
             anglais ? QStringLiteral("NT") : QStringLiteral("SA"));
    QVERIFY(b.Resultats("ParMoyen").startsWith(tf.ParMoyen.left(10)));
    QCOMPARE(Controle<QComboBox>(b.F.Form2.get(), "ListeVulPar")->itemText(0), tf.Vulnerabilites[0]);
    QCOMPARE(b.Resultats("TeteContratA"), tf.ContratA);
    QCOMPARE(Controle<QTableWidget>(b.F.Form2.get(), "TableEntames")->horizontalHeaderItem(0)->text(), tf.TeteEntame);
    QCOMPARE(Controle<QTableWidget>(b.F.Form2.get(), "TableEntames")->horizontalHeaderItem(1)->text(),
             tf.TeteNbEntames);
    QCOMPARE(Controle<QTableWidget>(b.F.Form2.get(), "TableEntames")->item(12, 0)->text(), tf.PlacesCarte[4]);
  }

  // The deal window of a study with every contract and lead: each hand by
  // suit, the table, par, every lead's value; Enter opens it as well, and
  // its button copies a PBN deal line that reads back as the same deal.
  void FenetreDonne() {
    Banc& b = *Complete_;
    const int d = b.N();
    TFenetreDonne* fenetre = b.OuvreDonne(d);
    QVERIFY(fenetre != nullptr);
    QCOMPARE(fenetre->Donne().Numero, d);
    const Tjeux& jeu = b.F.Etat.Stock.Donnes[d];
    const std::array<const char*, 5> noms{"", "MainSud", "MainOuest", "MainNord", "MainEst"};
    for (int p = 1; p <= 4; ++p) {
      const QString main = b.Texte(fenetre, noms[p]);
      for (int s = Trefle; s <= Pique; ++s) {
        QString cartes;
        for (int r = 12; r >= 0; --r)
          if (jeu(p, s) & (1u << r)) cartes += QLatin1Char(LettreRang(r, Langue::Francais));
        if (cartes.isEmpty()) cartes = QStringLiteral("\u2014");
        const std::array<QString, 5> symboles{
            QString(), QStringLiteral("\u2663"), QStringLiteral("<span style=\"color:#c80000\">\u2666</span>"),
            QStringLiteral("<span style=\"color:#c80000\">\u2665</span>"), QStringLiteral("\u2660")};
        QVERIFY2(main.contains(symboles[s] + QStringLiteral("&nbsp;") + cartes + QStringLiteral("<br>")),
                 qPrintable(main));
      }
      QVERIFY(main.contains(
          TextesDe(Langue::Francais).PointsMain.arg(b.F.Etat.Stock.PointsH[d][p]).arg(b.F.Etat.Stock.PointsHL[d][p])));
    }
    // Rows North, South, East, West; columns C D H S NT.
    auto* table = Controle<QTableWidget>(fenetre, "TableDM");
    const std::array<int, 4> lignes{Nord, Sud, Est, Ouest};
    for (int r = 0; r < 4; ++r)
      for (int c = 0; c < 5; ++c)
        QCOMPARE(table->item(r, c)->text(), QString::number(b.Resolution().Tables[d][IndexTable(c + 1, lignes[r])]));
    const TparDM par = CalculePar(TableDeLaDonne(b.Resolution().Tables[d]), Nord, Vulnerabilite::Aucune);
    for (const TcontratPar& contrat : par.Contrats)
      QVERIFY(b.Texte(fenetre, "LignePar").contains(Q(TexteContratPar(contrat, Langue::Francais))));
    const ValeursEntames valeurs = ValeursDeLaDonne(jeu, Sud, b.Resolution().Entames[d]);
    const QString entames = b.Texte(fenetre, "Entames");
    for (int s = Trefle; s <= Pique; ++s)
      for (int r = 0; r < 13; ++r)
        if (valeurs[s][r] >= 0)
          QVERIFY2(entames.contains(
                       QStringLiteral("%1:%2").arg(QLatin1Char(LettreRang(r, Langue::Francais))).arg(valeurs[s][r])),
                   qPrintable(entames));

    QApplication::clipboard()->clear();
    Controle<QPushButton>(fenetre, "BoutonCopier")->click();
    const QString ligne = QApplication::clipboard()->text();
    QVERIFY2(ligne.startsWith(QStringLiteral("[Deal \"N:")) && ligne.endsWith(QStringLiteral("\"]")),
             qPrintable(ligne));
    const auto relue = LitDonnePbn(ligne.mid(7, ligne.size() - 9).toStdString());
    QVERIFY(std::holds_alternative<Tjeux>(relue));
    QCOMPARE(std::get<Tjeux>(relue), jeu);

    // The flags reach the open window.
    b.Langue(Langue::Anglais);
    QVERIFY(b.Texte(fenetre, "MainNord").startsWith(QStringLiteral("<b>North</b>")));
    QCOMPARE(Controle<QPushButton>(fenetre, "BoutonCopier")->text(), TextesDe(Langue::Anglais).CopierPbn);
    QCOMPARE(table->verticalHeaderItem(3)->text(), QStringLiteral("West"));
    QCOMPARE(table->horizontalHeaderItem(4)->text(), QStringLiteral("NT"));
    b.Langue(Langue::Francais);
    QCOMPARE(table->horizontalHeaderItem(4)->text(), QStringLiteral("SA"));

    // Enter on the first deal's line replaces the window by that deal's.
    auto* vue = Controle<QListView>(b.F.Form3.get(), "Memo1");
    vue->setCurrentIndex(vue->model()->index(2, 0));
    QTest::keyClick(vue, Qt::Key_Return);
    QVERIFY(b.F.FenetreDonne() != nullptr);
    QCOMPARE(b.F.FenetreDonne()->Donne().Numero, 1);
    // The heading is no deal.
    vue->setCurrentIndex(vue->model()->index(0, 0));
    QTest::keyClick(vue, Qt::Key_Return);
    QCOMPARE(b.F.FenetreDonne()->Donne().Numero, 1);
    b.F.FenetreDonne()->close();
    Controle<QPushButton>(b.F.Form3.get(), "Button1")->click();
  }

  // The files: CSV and PBN from the listing, the chart's picture from the
  // results window.
  void Enregistrements() {
    Banc& b = *Complete_;
    QTemporaryDir dossier;
    Controle<QToolButton>(b.F.Form2.get(), "SpeedButton2")->click();
    b.Dialogues.Fichier = dossier.filePath(QStringLiteral("etude.csv"));
    Controle<QPushButton>(b.F.Form3.get(), "Button3")->click();
    QFile csv(b.Dialogues.Fichier);
    QVERIFY(csv.open(QIODevice::ReadOnly));
    const QStringList lignes = QString::fromUtf8(csv.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    QCOMPARE(lignes.size(), b.N() + 1);
    QVERIFY2(lignes[0].startsWith(QStringLiteral("deal,pbn,")), qPrintable(lignes[0]));
    QVERIFY(lignes[1].startsWith(QStringLiteral("1,")));

    b.Dialogues.Fichier = dossier.filePath(QStringLiteral("etude.pbn"));
    Controle<QPushButton>(b.F.Form3.get(), "Button2")->click();
    QFile pbn(b.Dialogues.Fichier);
    QVERIFY(pbn.open(QIODevice::ReadOnly));
    const QString contenu = QString::fromUtf8(pbn.readAll());
    QCOMPARE(contenu.count(QStringLiteral("[Deal \"")), b.N());
    QCOMPARE(contenu.count(QStringLiteral("[OptimumScore \"")), b.N());
    // A write that fails says so, and a device (here through a link) is
    // written in place, never replaced.
    b.Dialogues.Fichier = dossier.filePath(QStringLiteral("plein"));
    QVERIFY(QFile::link(QStringLiteral("/dev/full"), b.Dialogues.Fichier));
    Controle<QPushButton>(b.F.Form3.get(), "Button3")->click();
    QCOMPARE(b.Dialogues.Messages.last(), TextesDe(b.F.Etat.Langue).EcritureImpossible.arg(b.Dialogues.Fichier));
    QVERIFY(QFileInfo(b.Dialogues.Fichier).isSymLink());
    QVERIFY(!QFileInfo(QStringLiteral("/dev/full")).isFile());
    // A write that fails in its last bytes, still buffered when the file
    // is complete, fails too, and the file that was there stays.
    const QByteArray ancien("ancien\n");
    b.Dialogues.Fichier = dossier.filePath(QStringLiteral("garde.csv"));
    QVERIFY(Remplace(b.Dialogues.Fichier, ancien));
    {
      const LimiteFichiers limite(100);
      Controle<QPushButton>(b.F.Form3.get(), "Button3")->click();
    }
    QCOMPARE(b.Dialogues.Messages.last(), TextesDe(b.F.Etat.Langue).EcritureImpossible.arg(b.Dialogues.Fichier));
    QCOMPARE(Contenu(b.Dialogues.Fichier), ancien);
    QCOMPARE(QDir(dossier.path()).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral("garde")).size(), 1);
    // A path holding a place marker is named as it is.
    b.Dialogues.Fichier = dossier.filePath(QStringLiteral("x%1y.csv"));
    Controle<QPushButton>(b.F.Form3.get(), "Button3")->click();
    QCOMPARE(b.Dialogues.Messages.last(),
             TextesDe(b.F.Etat.Langue).FichierEcrit.arg(b.Dialogues.Fichier, QString::number(b.N())));
    Controle<QPushButton>(b.F.Form3.get(), "Button1")->click();

    b.F.Form2->MontreVue(TForm2::VueHistogramme);
    b.Dialogues.Fichier = dossier.filePath(QStringLiteral("histogramme.png"));
    Controle<QToolButton>(b.F.Form2.get(), "BoutonImage")->click();
    QImage image;
    QVERIFY(image.load(b.Dialogues.Fichier));
    QCOMPARE(image.size(), b.F.Form2->ImageVue().size());
    // Only the chart: its corners, where the constraint table and the
    // buttons lie in the window, are the window's background.
    const QColor fond = b.F.Form2->palette().color(b.F.Form2->backgroundRole());
    for (const QPoint coin : {QPoint(0, 0), QPoint(image.width() - 1, image.height() - 1)})
      QCOMPARE(image.pixelColor(coin), fond);
    bool vert = false;
    for (int x = 0; x < image.width() && !vert; ++x)
      for (int y = 0; y < image.height() && !vert; ++y) vert = image.pixelColor(x, y) == QColor(0, 128, 0);
    QCOMPARE(vert, b.F.Form2->Histogramme()->Faites > 0);
    QVERIFY(b.Dialogues.Messages.last().contains(b.Dialogues.Fichier));
    // A picture whose last bytes fail to reach the file leaves the old one.
    // (A failure earlier in the picture is the image writer's to report;
    // it leaks a buffer of its own, which the sanitizers would flag.)
    b.Dialogues.Fichier = dossier.filePath(QStringLiteral("garde.png"));
    QVERIFY(Remplace(b.Dialogues.Fichier, ancien));
    {
      const LimiteFichiers limite(QFileInfo(dossier.filePath(QStringLiteral("histogramme.png"))).size() - 100);
      Controle<QToolButton>(b.F.Form2.get(), "BoutonImage")->click();
    }
    QCOMPARE(b.Dialogues.Messages.last(), TextesDe(b.F.Etat.Langue).EcritureImpossible.arg(b.Dialogues.Fichier));
    QCOMPARE(Contenu(b.Dialogues.Fichier), ancien);
  }

  // Leads at a level other than the game, without the table: 2NT, whose
  // leads beat it where the declaring side takes fewer than 8 tricks; the
  // views of the table are not offered, and the deal window shows no par.
  void EntamesAuPalier() {
    Banc b;
    QVERIFY(b.Etudie(false, true, 2, SansAtout, Nord, TestsReduits() ? 3 : 8));
    QCOMPARE(b.F.Etat.Etude.NiveauContrat(), 2);
    QVERIFY(b.Resolution().Tables.empty());
    QVERIFY(Controle<QToolButton>(b.F.Form2.get(), "BoutonVueEntames")->isVisible());
    QVERIFY(!Controle<QToolButton>(b.F.Form2.get(), "BoutonVueContrats")->isVisible());
    QVERIFY(!Controle<QToolButton>(b.F.Form2.get(), "BoutonVuePar")->isVisible());
    int chutes = 0;
    for (int d = 1; d <= b.N(); ++d) chutes += b.F.Etat.LeveesDeclarant[d] < 8;
    QCOMPARE(b.Resultats("LabelBattable"), TextesDe(Langue::Francais).Battable.arg(Pourcent(chutes, b.N())));
    QVERIFY(b.Resultats("TitreEntames").startsWith(QStringLiteral("Entames contre 2SA par Nord (Est entame)")));

    TFenetreDonne* fenetre = b.OuvreDonne(1);
    QVERIFY(fenetre != nullptr);
    QVERIFY(!Controle<QLabel>(fenetre, "LignePar")->isVisible());
    // The PBN file names that contract, and no table or par.
    QTemporaryDir dossier;
    b.Dialogues.Fichier = dossier.filePath(QStringLiteral("entames.pbn"));
    Controle<QPushButton>(b.F.Form3.get(), "Button2")->click();
    QFile pbn(b.Dialogues.Fichier);
    QVERIFY(pbn.open(QIODevice::ReadOnly));
    const QString contenu = QString::fromUtf8(pbn.readAll());
    QCOMPARE(contenu.count(QStringLiteral("[Contract \"2NT\"]")), b.N());
    QCOMPARE(contenu.count(QStringLiteral("[OptimumScore")), 0);
    QVERIFY(Controle<QLabel>(fenetre, "Entames")->isVisible());
    auto* table = Controle<QTableWidget>(fenetre, "TableDM");
    QCOMPARE(table->item(0, 4)->text(), QString::number(b.F.Etat.LeveesDeclarant[1]));  // NT by North
    QCOMPARE(table->item(1, 4)->text(), QStringLiteral("-"));
  }

  // A study without the options looks as before: no switch, no other view.
  void SansOptions() {
    Banc b;
    QVERIFY(b.Etudie(false, false, 0, Pique, Sud, 4));
    for (const char* nom : {"BoutonVueHistogramme", "BoutonVueContrats", "BoutonVueEntames"})
      QVERIFY(!Controle<QToolButton>(b.F.Form2.get(), nom)->isVisible());
    QVERIFY(b.Resolution().Tables.empty() && b.Resolution().Entames.empty());
    QVERIFY(!Controle<QComboBox>(b.F.Form1.get(), "ListeNiveau")->isEnabled());
    QCOMPARE(b.Resultats("LabelIntervalle"), Q(LigneIntervalle(*b.F.Form2->Histogramme(), 4, Langue::Francais)));
  }
};

QTEST_MAIN(TestVuesEtude)
#include "TestVuesEtude.moc"
