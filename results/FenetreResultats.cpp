/*
 * Builds and runs the results window: a study started here runs in a job, and its outcome becomes
 * a constraint table, a report with its standard errors, a histogram and up to four more views.
 * Button1Click empties the old study, copies the settings from Etat into the job and connects its
 * signals; FinEtude takes the outcome, stores a complete study in Etat and fills the window from
 * there. Travail_ is set for as long as a study runs, and the actions that must wait for its end
 * test it first. Tea_ holds the prepared histogram and is empty when there is no chart. The
 * report's size decides where the chart may start, so a change of the report runs through
 * AjusteMemo, then PlaceGraphique, then PlaceEtiquettes.
 */
#include "results/FenetreResultats.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTextEdit>
#include <QToolButton>
#include <cmath>
#include <random>

#include "fenetres/Controles.h"
#include "fenetres/Dialogues.h"
#include "fenetres/EcritureFichier.h"
#include "fenetres/EtatProgramme.h"
#include "fenetres/Ressources.h"
#include "fenetres/TextesFenetres.h"
#include "fenetres/TravailEtude.h"
#include "model/Textes.h"
#include "results/BilanEtude.h"
#include "results/FenetreVuesEtude.h"
#include "results/Rapport.h"

namespace tirvalde {

namespace {

// Marks kept in the "tag" property of the chart's labels; PlaceEtiquettes finds the trick labels
// again by the second one.
constexpr int EtiquetteCompte = 2011, EtiquetteLevees = 1234;

const QColor CouleurTete(230, 225, 214), CouleurImpaire(255, 251, 240), CouleurPaire(255, 251, 255);
const QColor CouleurFait(0, 128, 0), CouleurChute(255, 0, 0), Marine(0, 0, 128);

// Cells of the constraint table: headings and alternate rows in their
// colours, every text centred.
class PeintreCellule : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  // Paints the whole cell itself, without the base class, so no selection, focus or style
  // decoration appears. Row 0 and column 0 are headings; of the others, row 1 takes the odd colour
  // and row 2 the even one.
  void paint(QPainter* peintre, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const int r = index.row(), c = index.column();
    const QColor fond = r == 0 || c == 0 ? CouleurTete : r % 2 == 1 ? CouleurImpaire : CouleurPaire;
    peintre->fillRect(option.rect, fond);
    peintre->setFont(option.font);
    peintre->setPen(option.palette.color(QPalette::Text));
    peintre->drawText(option.rect, Qt::AlignCenter, index.data().toString());
  }
};

// Gives a widget the tooltip background. A child widget does not fill its own background unless
// autoFillBackground is on, so the palette change alone would not show.
void FondInfo(QWidget* w) {
  w->setAutoFillBackground(true);
  QPalette p = w->palette();
  p.setColor(QPalette::Window, p.color(QPalette::ToolTipBase));
  w->setPalette(p);
}

}  // namespace

TForm2::TForm2(EtatProgramme& etat, Dialogues& dialogues, QWidget* parent)
    : QWidget(parent), Etat(etat), Dialogues_(dialogues) {
  FormCreate();
}

// Defined here, where the full type of TravailEtude is included: destroying a job that Travail_
// still owns needs it.
TForm2::~TForm2() = default;

// Places every control at the reference size, then lets EchelleControles fit them to the screen.
// The controls must all exist before FaitLangue, which writes a text on nearly each of them.
void TForm2::FormCreate() {
  setObjectName(QStringLiteral("Form2"));
  setWindowTitle(QStringLiteral("Tirvalde"));
  FondInfo(this);
  setFont(CreePolice(QStringLiteral("MS Sans Serif"), 12));
  const int W = LargeurReference, H = HauteurReference;
  resize(W, H);

  PaintBox1 = new TPaintBox(this);
  PaintBox1->setObjectName(QStringLiteral("PaintBox1"));
  PaintBox1->setGeometry(150, 120, W - 300, 460);
  PaintBox1->Dessine = [this](QPainter& peintre) { DessineHistogramme(peintre); };

  Label1 = new QLabel(this);
  Label1->setObjectName(QStringLiteral("Label1"));
  // The 30 pixels between the chart's foot (120 + 460 = 580) and the title (610) leave room for
  // the trick labels, which PlaceEtiquettes hangs 5 pixels under the paint box.
  Label1->setGeometry(200, 120 + 460 + 30, (W - 300) - 100, 40);
  Label1->setFont(CreePolice(QStringLiteral("Times New Roman"), 20));
  Label1->setWordWrap(true);

  LabelIntervalle = new QLabel(this);
  LabelIntervalle->setObjectName(QStringLiteral("LabelIntervalle"));
  LabelIntervalle->setGeometry(200, 120 + 460 + 30 + 40, 480, 24);
  LabelIntervalle->setFont(CreePolice(QStringLiteral("Times New Roman"), 16));

  // Hidden, so the user cannot press it; a click made from code still starts a study through
  // Button1Click.
  Button1 = new QPushButton(this);
  Button1->setObjectName(QStringLiteral("Button1"));
  Button1->setGeometry(0, 0, 1, 1);
  Button1->hide();
  connect(Button1, &QPushButton::clicked, this, &TForm2::Button1Click);

  SpeedButton2 = new QToolButton(this);
  SpeedButton2->setObjectName(QStringLiteral("SpeedButton2"));
  SpeedButton2->setGeometry(W - 320, H - 100, 130, 30);
  connect(SpeedButton2, &QToolButton::clicked, this, &TForm2::SpeedButton2Click);
  SpeedButton1 = new QToolButton(this);
  SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
  SpeedButton1->setGeometry(W - 160, H - 100, 130, 30);
  connect(SpeedButton1, &QToolButton::clicked, this, &TForm2::SpeedButton1Click);
  BoutonImage = new QToolButton(this);
  BoutonImage->setObjectName(QStringLiteral("BoutonImage"));
  BoutonImage->setGeometry(W - 480, H - 100, 150, 30);
  BoutonImage->hide();
  connect(BoutonImage, &QToolButton::clicked, this, &TForm2::BoutonImageClick);

  // The switch between the views, on a row under the chart's lines; shown
  // only after a study that offers more than the histogram.
  const std::array<QString, NbVues> nomsVues{
      QStringLiteral("BoutonVueHistogramme"), QStringLiteral("BoutonVueContrats"), QStringLiteral("BoutonVuePar"),
      QStringLiteral("BoutonVueComparaison"), QStringLiteral("BoutonVueEntames")};
  // Button v opens view v, so the order of the names here, of the texts in FaitLangue, of offertes
  // in RemplitVues and of the widgets in ImageVue must stay the same. The buttons start at x = 20,
  // 130, 240 and so on, 5 pixels apart. A click toggles a checkable button by itself; MontreVue
  // then sets every check mark again, so a click on the current view does not leave it unchecked.
  for (int v = 0; v < NbVues; ++v) {
    auto* bouton = new QToolButton(this);
    bouton->setObjectName(nomsVues[v]);
    bouton->setCheckable(true);
    bouton->setGeometry(20 + v * 110, H - 48, 105, 30);
    bouton->hide();
    connect(bouton, &QToolButton::clicked, this, [this, v] { MontreVue(v); });
    BoutonsVues_[v] = bouton;
  }
  // The views get no place here: PlaceVues gives them one each time MontreVue runs, since the room
  // left depends on the report's height.
  VueContrats_ = new VueContrats(this);
  VuePar_ = new VuePar(this);
  VueComparaison_ = new VueComparaison(this);
  VueEntames_ = new VueEntames(this);
  for (QWidget* vue : std::initializer_list<QWidget*>{VueContrats_, VuePar_, VueComparaison_, VueEntames_}) {
    const QFont police = CreePolice(QStringLiteral("MS Sans Serif"), Echelle(13, Etat.Ecran.EchelleY));
    vue->setFont(police);
    // The style gives table headings a font of their own.
    for (QHeaderView* tete : vue->findChildren<QHeaderView*>()) tete->setFont(police);
    vue->hide();
  }
  // The choice is kept in Etat.Etude, where Button1Click reads it for the next study, before the
  // signal tells the rest of the program.
  connect(VuePar_, &VuePar::parChoisi, this, [this](int donneur, Vulnerabilite vul) {
    Etat.Etude.Donneur = donneur;
    Etat.Etude.Vul = vul;
    emit parChoisi();
  });

  // Thirteen rows and five columns, headings included. The size below is the sum of the cells plus
  // 4 pixels for the frame: 5 * 44 + 4 = 224 wide, 13 * 18 + 4 = 238 high, so that nothing needs
  // scrolling.
  StringGrid1 = new QTableWidget(13, 5, this);
  StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
  StringGrid1->horizontalHeader()->hide();
  StringGrid1->verticalHeader()->hide();
  StringGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  StringGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  StringGrid1->setSelectionMode(QAbstractItemView::NoSelection);
  StringGrid1->setFocusPolicy(Qt::NoFocus);
  StringGrid1->setItemDelegate(new PeintreCellule(StringGrid1));
  for (int r = 0; r < 13; ++r) StringGrid1->setRowHeight(r, 18);
  for (int c = 0; c < 5; ++c) StringGrid1->setColumnWidth(c, 44);
  // Every cell needs an item from the start: QTableWidget::item returns null for a cell that was
  // never given one, and FaitLangue and RenseigneSG write through that pointer without a test.
  for (int r = 0; r < 13; ++r)
    for (int c = 0; c < 5; ++c) StringGrid1->setItem(r, c, new QTableWidgetItem);
  StringGrid1->setGeometry(10, 10, 5 * 44 + 4, 13 * 18 + 4);
  StringGrid1->setFont(CreePolice(QStringLiteral("MS Sans Serif"), 12));

  // The bar stands at the height of the interval line (120 + 460 + 30 + 40 = 650). Button1Click
  // clears that line before a study and MontreEnCours hides the bar after it, so the two texts do
  // not overlap.
  ProgressBar1 = new QProgressBar(this);
  ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
  ProgressBar1->setGeometry(200, 650, 600, 20);
  ProgressBar1->hide();

  BoutonAnnuler = new QPushButton(this);
  BoutonAnnuler->setObjectName(QStringLiteral("BoutonAnnuler"));
  BoutonAnnuler->setGeometry(90, 645, 100, 30);
  BoutonAnnuler->hide();
  connect(BoutonAnnuler, &QPushButton::clicked, this, &TForm2::Annule);

  // Makes one read-only text area for the report or the standard errors. It has no scroll bars, so
  // AjusteMemo has to make it tall enough for its lines.
  const auto memo = [this](const QString& nom, const QRect& place) {
    auto* m = new QTextEdit(this);
    m->setObjectName(nom);
    m->setReadOnly(true);
    m->setGeometry(place);
    m->setFont(CreePolice(QStringLiteral("Courier New"), 12));
    m->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m->setLineWrapMode(QTextEdit::WidgetWidth);
    QPalette p = m->palette();
    p.setColor(QPalette::Text, Marine);
    m->setPalette(p);
    return m;
  };
  Memo1 = memo(QStringLiteral("Memo1"), QRect(W - 270, 10, 250, 85));
  // Beside the report, so that the report keeps its place above the chart.
  MemoErreurs = memo(QStringLiteral("MemoErreurs"), QRect(W - 530, 10, 250, 85));
  MemoErreurs->hide();

  // Runs before the planned places below are saved. That is harmless because Tea_ is still empty,
  // so FaitLangue does not reach AjusteTitre or RenseigneMemo, which rely on them.
  FaitLangue();
  EchelleControles(this, GenreFenetre::Resultats, Etat.Ecran);
  resize(Echelle(W, Etat.Ecran.EchelleX), Echelle(H, Etat.Ecran.EchelleY));
  // The planned places, taken once scaling is over. AjusteMemo, AjusteTitre and PlaceGraphique
  // start again from these and not from the current geometry, so repeated calls do not make a
  // control drift or keep an earlier enlargement.
  MemoPrevu_ = Memo1->geometry();
  TitrePrevu_ = Label1->geometry();
  GraphiquePrevu_ = PaintBox1->geometry();
}

void TForm2::FaitLangue() {
  const TableLangue& t = RemplitLangue(Etat.Langue);
  SpeedButton1->setText(Q(t.BoutonRetour));
  SpeedButton2->setText(Q(t.BoutonAfficherMains));
  const TextesFenetres& tf = TextesDe(Etat.Langue);
  BoutonImage->setText(tf.EnregistrerImage);
  // Tea_ carries texts in one language, so it is prepared again from the same counts. The labels
  // around the bars hold only numbers and stay as they are.
  if (Tea_ && Etat.CompteLevees) {
    // The chart's title, its interval line and the report follow the
    // language like every other text.
    Tea_ = PrepareHistogramme(*Etat.CompteLevees, Etat.CouleurEtudiee, Etat.Declarant, Etat.Langue);
    Label1->setText(Q(TitreHistogramme(*Tea_, Etat.NbDonnes, FormateDuree(Etat.SecondesResolution), Etat.Langue)));
    LabelIntervalle->setText(TexteIntervalle());
    AjusteTitre();
    if (!Travail_ && Etat.Stock.NbEssais > 0) RenseigneMemo(Etat.Stock);
  }
  const std::array<QString, NbVues> vues{tf.VueHistogramme, tf.VueContrats, tf.VuePar, tf.VueComparaison,
                                         tf.VueEntames};
  for (int v = 0; v < NbVues; ++v) BoutonsVues_[v]->setText(vues[v]);
  VueContrats_->FaitLangue(Etat.Langue);
  VuePar_->FaitLangue(Etat.Langue);
  VueComparaison_->FaitLangue(Etat.Langue);
  VueEntames_->FaitLangue(Etat.Langue);
  BoutonAnnuler->setText(Q(t.BoutonAnnuler));
  // Row 0 and column 0 belong to this method: two blocks of four rows (1 to 4 and 5 to 8), then
  // four single rows (9 to 12). RenseigneSG writes the cells inside, so both must agree on this
  // layout.
  for (int p = 0; p < 4; ++p) StringGrid1->item(0, p + 1)->setText(Q(t.NomsTableau[p]));
  for (int s = 0; s < 4; ++s) {
    StringGrid1->item(1 + s, 0)->setText(Q(t.TetesLongueurs[s]));
    StringGrid1->item(5 + s, 0)->setText(Q(t.TetesGrille2[s]));
  }
  StringGrid1->item(9, 0)->setText(Q(t.TetePH));
  StringGrid1->item(10, 0)->setText(Q(t.TetePHL));
  StringGrid1->item(11, 0)->setText(Q(t.TeteAs));
  StringGrid1->item(12, 0)->setText(Q(t.TeteLevees));
}

void TForm2::RenseigneSG() {
  // The namespace is written out because, inside the class, the bare name would find this method
  // and not the free function that builds the table.
  const TableauContraintes tableau = tirvalde::RenseigneSG(Etat.Modele, Etat.Langue);
  for (int r = 1; r < 13; ++r)
    for (int c = 1; c < 5; ++c) StringGrid1->item(r, c)->setText(Q(tableau[r][c]));
  StringGrid1->viewport()->update();
}

// Takes the stock as a parameter, not from Etat, because it also serves while a study is running
// and when the dealer gave up; at those moments the figures are not in Etat.Stock. The declarer,
// the constrained player and the computing time do come from Etat, so TempsCalcul must be set
// before the call.
void TForm2::RenseigneMemo(const StockDonnes& stock) {
  const std::vector<std::string> lignes =
      tirvalde::RenseigneMemo(stock, Etat.Declarant, Etat.Modele.JoueurContraint, Etat.TempsCalcul, Etat.Langue);
  QStringList texte;
  for (const std::string& ligne : lignes) texte << Q(ligne);
  if (Etat.NbRejetees > 0)
    texte << QStringLiteral(" %1 = %2").arg(Q(RemplitLangue(Etat.Langue).DonnesRejetees)).arg(Etat.NbRejetees);
  Memo1->setPlainText(texte.join(QLatin1Char('\n')));
  // Beside it, how far each probability can be trusted.
  QStringList erreurs;
  for (const std::string& ligne : LignesErreurs(stock, Etat.Declarant, Etat.Modele.JoueurContraint, Etat.Langue))
    erreurs << Q(ligne);
  MemoErreurs->setPlainText(erreurs.join(QLatin1Char('\n')));
  AjusteMemo();
}

void TForm2::AjusteMemo() {
  // The report keeps its right edge; it widens leftwards to hold its
  // figures on one line each (the long warnings wrap), and it is exactly as
  // tall as its lines need: it never grows from one study to the next.
  if (Memo1->document()->isEmpty()) {
    // No report: both areas go back to their initial state, and the chart, which a long report may
    // have pushed down, is given its planned top again.
    Memo1->setGeometry(MemoPrevu_);
    MemoErreurs->clear();
    MemoErreurs->hide();
    PlaceGraphique();
    return;
  }
  const TableLangue& t = RemplitLangue(Etat.Langue);
  const QStringList avertissements{QStringLiteral(" ") + Q(t.AvertissementMort),
                                   QStringLiteral(" ") + Q(t.AvertissementConjoint)};
  const QFontMetrics mesure(Memo1->font());
  // What a line needs besides its text: the frame and the document margin on both sides, and 4
  // pixels to spare so that rounding does not wrap it.
  const int bords = 2 * Memo1->frameWidth() + 2 * static_cast<int>(std::ceil(Memo1->document()->documentMargin())) + 4;
  int largeur = MemoPrevu_.width();
  for (const QString& ligne : Memo1->toPlainText().split(QLatin1Char('\n')))
    if (!avertissements.contains(ligne)) largeur = std::max(largeur, mesure.horizontalAdvance(ligne) + bords);
  // The width grows to the left of a fixed right edge: with that edge at 1000 and a widest line of
  // 300, the left edge goes to 700. It stops 10 pixels after the constraint table; past that point
  // the lines wrap, and the width is worked out again from the edge kept.
  const int droite = MemoPrevu_.x() + MemoPrevu_.width();
  const int gauche = std::max(StringGrid1->x() + StringGrid1->width() + 10, droite - largeur);
  largeur = droite - gauche;
  // The document is laid out at the final width first, because its height depends on where the
  // lines wrap.
  Memo1->document()->setTextWidth(largeur - 2 * Memo1->frameWidth());
  const int hauteur = static_cast<int>(std::ceil(Memo1->document()->size().height())) + 2 * Memo1->frameWidth();
  Memo1->setGeometry(gauche, MemoPrevu_.y(), largeur, hauteur);

  // The standard errors at its left, as wide and tall as their lines, not
  // over the constraint table (narrower, they wrap).
  MemoErreurs->setVisible(!MemoErreurs->document()->isEmpty());
  if (MemoErreurs->document()->isEmpty()) return PlaceGraphique();
  int largeurErreurs = 0;
  for (const QString& ligne : MemoErreurs->toPlainText().split(QLatin1Char('\n')))
    largeurErreurs = std::max(largeurErreurs, mesure.horizontalAdvance(ligne) + bords);
  // The errors end a scaled 10 pixels before the report's new left edge, so this part must come
  // after the report is placed. If the report already reaches the table no room is left, and the
  // width is held at 0, not negative.
  const int droiteErreurs = gauche - Echelle(10, Etat.Ecran.EchelleX);
  const int gaucheErreurs = std::max(StringGrid1->x() + StringGrid1->width() + 10, droiteErreurs - largeurErreurs);
  largeurErreurs = std::max(0, droiteErreurs - gaucheErreurs);
  MemoErreurs->document()->setTextWidth(largeurErreurs - 2 * MemoErreurs->frameWidth());
  const int hauteurErreurs =
      static_cast<int>(std::ceil(MemoErreurs->document()->size().height())) + 2 * MemoErreurs->frameWidth();
  MemoErreurs->setGeometry(gaucheErreurs, MemoPrevu_.y(), largeurErreurs, hauteurErreurs);
  PlaceGraphique();
}

// The font of the counts over the bars.
QFont TForm2::PoliceComptes() const {
  return CreePolice(QStringLiteral("Courier New"), StringGrid1->font().pixelSize());
}

void TForm2::PlaceGraphique() {
  // The chart keeps its place unless the report (a long warning wraps on
  // several lines) reaches the counts above its tallest bars: its top then
  // comes down under the report, its foot stays.
  int bas = Memo1->y() + Memo1->height();
  // isVisibleTo asks whether the area would show with its window; isVisible would be false while
  // the window itself is not yet shown, and the errors would not count.
  if (MemoErreurs->isVisibleTo(this)) bas = std::max(bas, MemoErreurs->y() + MemoErreurs->height());
  // The same height as PlaceEtiquettes gives a count label: 15 pixels, or the font's height when
  // that is larger.
  const int compte = std::max(15, QFontMetrics(PoliceComptes()).height());
  // A count label ends 5 pixels above its bar, so a bar at the very top of the chart needs 5
  // pixels plus the label's height above it, and a small gap. With the report ending at 140, a
  // label of 15 and a gap of 2, the chart starts at 162.
  const int haut = std::max(GraphiquePrevu_.y(), bas + 5 + compte + Echelle(2, Etat.Ecran.EchelleY));
  // QRect::bottom is the last row inside the box, hence the + 1: a planned box from 120 with 460
  // rows has its bottom at 579, and starting at 162 it keeps 579 - 162 + 1 = 418 rows, with the
  // same foot.
  const QRect boite(GraphiquePrevu_.x(), haut, GraphiquePrevu_.width(), GraphiquePrevu_.bottom() - haut + 1);
  if (boite == PaintBox1->geometry()) return;
  PaintBox1->setGeometry(boite);
  // The labels are children of the window, not of the paint box, so they do not follow it when it
  // moves.
  if (Tea_) PlaceEtiquettes();
  PaintBox1->update();
}

void TForm2::AjusteTitre() {
  // A title longer than its line wraps, and its label grows to show every
  // line; the interval line follows it.
  const int hauteur = std::max(TitrePrevu_.height(), Label1->heightForWidth(TitrePrevu_.width()));
  Label1->setGeometry(TitrePrevu_.x(), TitrePrevu_.y(), TitrePrevu_.width(), hauteur);
  LabelIntervalle->move(TitrePrevu_.x(), TitrePrevu_.y() + hauteur);
}

QString TForm2::TexteIntervalle() const {
  // Empty when there is no chart or no deal counted; ImageVue then leaves the line out of the
  // picture.
  if (!Tea_ || Tea_->Total <= 0) return {};
  return Q(LigneIntervalle(*Tea_, Tea_->Total, Etat.Langue));
}

// Does not show the progress bar: that waits for the job's first debutPhase, which knows the
// range.
void TForm2::MontreEnCours(bool enCours) {
  BoutonAnnuler->setVisible(enCours);
  SpeedButton1->setEnabled(!enCours);
  SpeedButton2->setEnabled(!enCours);
  if (!enCours) ProgressBar1->hide();
}

// Starts a study, unless one is running. The old results are cleared from Etat and from the window
// first, so whatever way the new study ends, no figure of the previous one is left beside it.
void TForm2::Button1Click() {
  if (Travail_) return;
  Etat.VideEtude();
  EffaceHistogramme();
  Memo1->clear();
  // Memo1 is empty here, so this hides the errors and puts the report and the chart back in their
  // planned places.
  AjusteMemo();
  RenseigneSG();

  TravailEtude::Parametres parametres;
  parametres.Modele = Etat.Modele;
  parametres.CouleurEtudiee = Etat.CouleurEtudiee;
  parametres.Reglages.Declarant = Etat.Declarant;
  parametres.Reglages.NbDonnes = Etat.NbDonnes;
  parametres.Reglages.NbThreads = Etat.NbThreads;
  // Two 32-bit draws make a 64-bit seed, the first in the high half: draws 1 and 2 give
  // 0x0000000100000002. The cast comes before the shift because shifting a 32-bit value by 32 is
  // undefined.
  parametres.Reglages.Graine = (static_cast<uint64_t>(std::random_device{}()) << 32) ^ std::random_device{}();
  // The options of the constraint window; par's dealer and vulnerability
  // stay those last picked in the par view.
  parametres.Etude.CouleurEtudiee = Etat.CouleurEtudiee;
  parametres.Etude.Declarant = Etat.Declarant;
  parametres.Etude.Table = Etat.EtudeTable;
  parametres.Etude.Entames = Etat.EtudeEntames;
  parametres.Etude.Niveau = Etat.EtudeEntames ? Etat.NiveauEntames : 0;
  parametres.Etude.Donneur = Etat.Etude.Donneur;
  parametres.Etude.Vul = Etat.Etude.Vul;
  Travail_ = std::make_unique<TravailEtude>(parametres);

  TravailEtude* travail = Travail_.get();
  // The job is the context of every connection: signals still queued when it
  // is deleted are dropped with it.
  connect(travail, &TravailEtude::debutPhase, travail, [this](int, qint64 total) {
    ProgressBar1->setRange(0, static_cast<int>(total));
    ProgressBar1->setValue(0);
    ProgressBar1->setFormat(QStringLiteral("%p%"));
    ProgressBar1->show();
  });
  connect(travail, &TravailEtude::avancementTirage, travail,
          [this](qint64 faites, qint64 total, quint64 tirees, double secondes) {
            ProgressBar1->setFormat(QStringLiteral("%p%   ") +
                                    Q(TexteAvancement({faites, total, tirees, secondes}, Etat.Langue)));
          });
  connect(travail, &TravailEtude::progression, travail,
          [this](qint64 faites, qint64) { ProgressBar1->setValue(static_cast<int>(faites)); });
  // The report appears as soon as the sample is dealt, before the contracts are solved; FinEtude
  // writes it again at the end of a complete study.
  connect(travail, &TravailEtude::compositionTerminee, travail,
          [this](const BilanComposition& bilan, const StockDonnes& compteurs) {
            Etat.TempsCalcul = FormateDuree(bilan.Secondes);
            RenseigneMemo(compteurs);
          });
  connect(travail, &TravailEtude::etudeFinie, travail, [this](const IssueEtude& issue) { FinEtude(issue); });
  MontreEnCours(true);
  travail->Lance();
}

// Only asks the job to stop. Travail_ stays set, and the window stays in its running state, until
// the job announces its end and FinEtude runs.
void TForm2::Annule() {
  if (Travail_) Travail_->Annule();
}

void TForm2::FinEtude(const IssueEtude& issue) {
  if (!Travail_) return;
  // The outcome is all here; the worker thread has nothing left to do.
  Travail_->Attend();
  // This method runs inside a signal of the job, so the job cannot be deleted on the spot:
  // deleteLater leaves that to the event loop. Releasing the pointer empties Travail_ at once,
  // which lets a new study start and makes a second call return at the test above.
  Travail_.release()->deleteLater();
  MontreEnCours(false);

  const TableLangue& t = RemplitLangue(Etat.Langue);
  switch (issue.Fin) {
    case IssueEtude::Echouee:
      Etat.VideEtude();
      Label1->setText(issue.Erreur);
      Dialogues_.Informe(this, issue.Erreur);
      break;
    case IssueEtude::LimiteEssais: {
      // The dealer gave up: the report shows how rare the constraints are,
      // and no partial sample is kept.
      Etat.TempsCalcul = FormateDuree(issue.Composition.Secondes);
      // The report is written from the outcome's own stock, so it stays on show although Etat is
      // emptied just after.
      RenseigneMemo(*issue.Stock);
      Label1->setText(
          Q(TexteLimiteEssais(issue.Stock->NbEssais, issue.Composition.DonnesFaites, Etat.NbDonnes, Etat.Langue)));
      Etat.VideEtude();
      break;
    }
    case IssueEtude::Annulee:
      Etat.VideEtude();
      Label1->setText(Q(t.EtudeAnnulee));
      break;
    case IssueEtude::Complete: {
      const BilanResolution& resolution = *issue.Resolution;
      // Moved, not copied, since a sample can be very large; issue.Stock must not be read after
      // this line.
      Etat.Stock = std::move(*issue.Stock);
      Etat.CompteLevees = resolution.CompteLevees;
      Etat.LeveesDeclarant = resolution.LeveesDeclarant;
      Etat.NbRejetees = resolution.NbRejetees;
      Etat.SecondesResolution = resolution.Secondes;
      Etat.Etude = issue.Etude;
      Etat.Resolution = resolution;
      // The order matters. The report reads NbRejetees and the chart reads CompteLevees, so Etat
      // is filled first; FaitHistogramme hides the view buttons through EffaceHistogramme, so
      // RemplitVues, which shows them, comes last.
      RemplitTableauEtRapport();
      FaitHistogramme();
      RemplitVues();
      break;
    }
  }
  // Each outcome may have put a text of another length in the title. The signal comes after it,
  // once Etat and the window are both up to date.
  AjusteTitre();
  emit etudeTerminee();
}

void TForm2::RemplitTableauEtRapport() {
  RenseigneSG();
  if (Etat.Stock.NbEssais > 0) RenseigneMemo(Etat.Stock);
}

// Goes back to the histogram view before hiding the buttons, so the window is not left on a view
// of a study that is gone. Deleting a label also takes it off its parent's list; the vector must
// then be cleared, because MontreVue and ImageVue walk through it.
void TForm2::EffaceHistogramme() {
  MontreVue(VueHistogramme);
  for (QToolButton* bouton : BoutonsVues_) bouton->hide();
  Tea_.reset();
  for (QLabel* etiquette : Etiquettes_) delete etiquette;
  Etiquettes_.clear();
  Label1->clear();
  LabelIntervalle->clear();
  BoutonImage->hide();
  PaintBox1->update();
}

// Rebuilds the chart from Etat, or leaves it empty when there are no counts. Tea_ must be set
// before PlaceEtiquettes, which reads it without a test.
void TForm2::FaitHistogramme() {
  EffaceHistogramme();
  if (!Etat.CompteLevees) return;
  Tea_ = PrepareHistogramme(*Etat.CompteLevees, Etat.CouleurEtudiee, Etat.Declarant, Etat.Langue);
  PlaceEtiquettes();
  Label1->setText(Q(TitreHistogramme(*Tea_, Etat.NbDonnes, FormateDuree(Etat.SecondesResolution), Etat.Langue)));
  LabelIntervalle->setText(TexteIntervalle());
  AjusteTitre();
  BoutonImage->show();
  PaintBox1->update();
}

// The count over each bar and the tricks under it, for the chart's place.
void TForm2::PlaceEtiquettes() {
  for (QLabel* e : Etiquettes_) delete e;
  Etiquettes_.clear();
  const QRect boite = PaintBox1->geometry();
  const int hauteurLevees = Echelle(15, Etat.Ecran.EchelleY);
  const QFont policeCompte = PoliceComptes();
  const QFont policeLevees = CreePolice(QStringLiteral("Times New Roman"), Etat.Ecran.HauteurEcran / 80, true);
  const auto etiquette = [this](int tag, const QFont& police, const QColor& encre, const QString& texte, int centre,
                                int largeurBarre, int haut, int hauteur) {
    auto* e = new QLabel(this);
    e->setProperty("tag", tag);
    FondInfo(e);
    QPalette p = e->palette();
    p.setColor(QPalette::WindowText, encre);
    e->setPalette(p);
    e->setFont(police);
    e->setAlignment(Qt::AlignCenter);
    e->setText(texte);
    // A count wider than its bar is not cut: its label widens, centred on the bar.
    const QFontMetrics mesure(police);
    const int largeur = std::max(largeurBarre, mesure.horizontalAdvance(texte) + 4);
    const int h = std::max(hauteur, mesure.height());
    // A label taller than planned grows upwards and keeps its foot: planned at 100 with 15 rows
    // and needing 18, it goes to 97 and still ends at 115. This keeps a count clear of its bar;
    // the trick labels are moved back down after the loop.
    e->setGeometry(centre - largeur / 2, haut + hauteur - h, largeur, h);
    e->setVisible(Vue_ == VueHistogramme);
    Etiquettes_.push_back(e);
  };
  // The same geometry call, with the same box size, as in DessineHistogramme, so labels and bars
  // line up. Its coordinates are relative to the paint box, hence the offset by the box's corner.
  for (const Barre& barre : GeometrieHistogramme(*Tea_, boite.width(), boite.height())) {
    const int largeur = barre.Droite - barre.Gauche;
    const int centre = boite.x() + barre.Gauche + largeur / 2;
    etiquette(EtiquetteCompte, policeCompte, Marine, QString::number(barre.Compte), centre, largeur,
              boite.y() + barre.Haut - 20, 15);
    etiquette(EtiquetteLevees, policeLevees, Qt::black, QString::number(barre.Levees), centre, largeur,
              boite.y() + boite.height() + 5, hauteurLevees);
  }
  // The trick labels hang below the paint box: their top stays 5 pixels under it.
  for (QLabel* e : Etiquettes_)
    if (e->property("tag").toInt() == EtiquetteLevees) e->move(e->x(), boite.y() + boite.height() + 5);
}

void TForm2::RemplitVues() {
  // The switch is shown only when the study offers more than its histogram.
  const bool table = Etat.Etude.Table && !Etat.Resolution.Tables.empty();
  const bool entames = Etat.Etude.Entames && !Etat.Resolution.Entames.empty();
  if (table) {
    const BilanContrats contrats = CalculeBilanContrats(Etat.Resolution.Tables);
    VueContrats_->Remplit(contrats, Etat.CouleurEtudiee, Etat.Declarant, Etat.Langue);
    VuePar_->Remplit(&Etat.Resolution.Tables, Etat.Etude.Donneur, Etat.Etude.Vul, Etat.Langue);
    // A: the study's game; B: the game in another strain that makes most often.
    const TcontratEtude a{NiveauJeu(Etat.CouleurEtudiee), Etat.CouleurEtudiee, Etat.Declarant};
    VueComparaison_->Remplit(&Etat.Resolution.Tables, a, MeilleurAutreJeu(contrats, a), Etat.Etude.Vul, Etat.Langue);
  }
  if (entames)
    VueEntames_->Remplit(CalculeBilanEntames(Etat.Stock.Donnes, Etat.Resolution.Entames, Etat.Etude.Contrat()),
                         Etat.Etude.Contrat(), Etat.Langue);
  const std::array<bool, NbVues> offertes{table || entames, table, table, table, entames};
  for (int v = 0; v < NbVues; ++v) BoutonsVues_[v]->setVisible(offertes[v]);
  MontreVue(VueHistogramme);
}

void TForm2::PlaceVues() {
  // The other views take the room between the constraint table and the
  // navigation buttons, across the window.
  const int marge = Echelle(20, Etat.Ecran.EchelleX);
  int haut = std::max(StringGrid1->y() + StringGrid1->height(), Memo1->y() + Memo1->height());
  if (MemoErreurs->isVisible()) haut = std::max(haut, MemoErreurs->y() + MemoErreurs->height());
  haut += Echelle(10, Etat.Ecran.EchelleY);
  const int bas = SpeedButton1->y() - Echelle(10, Etat.Ecran.EchelleY);
  const QRect zone(marge, haut, width() - 2 * marge, std::max(0, bas - haut));
  for (QWidget* vue : std::initializer_list<QWidget*>{VueContrats_, VuePar_, VueComparaison_, VueEntames_})
    vue->setGeometry(zone);
}

// Shows one view and hides the others. A number out of range is ignored, and so is a view whose
// button is hidden, since it was not filled for this study; the histogram is accepted in any case,
// which EffaceHistogramme relies on.
void TForm2::MontreVue(int vue) {
  if (vue < 0 || vue >= NbVues) return;
  if (vue != VueHistogramme && !BoutonsVues_[vue]->isVisible()) return;
  Vue_ = vue;
  const bool histogramme = vue == VueHistogramme;
  PaintBox1->setVisible(histogramme);
  Label1->setVisible(histogramme);
  LabelIntervalle->setVisible(histogramme);
  for (QLabel* e : Etiquettes_) e->setVisible(histogramme);
  PlaceVues();
  VueContrats_->setVisible(vue == VueDesContrats);
  VuePar_->setVisible(vue == VueDuPar);
  VueComparaison_->setVisible(vue == VueDeComparaison);
  VueEntames_->setVisible(vue == VueDesEntames);
  for (int v = 0; v < NbVues; ++v) BoutonsVues_[v]->setChecked(v == vue);
}

// The other views are single widgets and can be grabbed whole. The histogram has a null entry
// because it is made of several widgets, drawn one by one below.
QImage TForm2::ImageVue() {
  const std::array<QWidget*, NbVues> vues{nullptr, VueContrats_, VuePar_, VueComparaison_, VueEntames_};
  if (vues[Vue_] != nullptr) return vues[Vue_]->grab().toImage();
  // The chart with the count labels above the bars, the trick labels under
  // them, the title and the interval line, drawn on the window's background:
  // nothing else of the window that lies in their area.
  std::vector<QWidget*> parties{PaintBox1, Label1};
  if (!LabelIntervalle->text().isEmpty()) parties.push_back(LabelIntervalle);
  for (QLabel* e : Etiquettes_) parties.push_back(e);
  QRect zone;
  for (const QWidget* w : parties) zone |= w->geometry();
  const int marge = Echelle(10, Etat.Ecran.EchelleY);
  // The margin is cut at the window's edges, so the picture shows nothing outside the window.
  zone = zone.adjusted(-marge, -marge, marge, marge) & rect();
  QImage image(zone.size(), QImage::Format_RGB32);
  // A new QImage holds undefined pixels, so the background has to be filled before the parts are
  // drawn.
  image.fill(palette().color(backgroundRole()));
  QPainter peintre(&image);
  // Positions in the window become positions in the picture: a widget at x = 150 in an area
  // starting at 140 is drawn at column 10.
  for (QWidget* w : parties) w->render(&peintre, w->pos() - zone.topLeft());
  return image;
}

void TForm2::BoutonImageClick() {
  if (Travail_ || !Tea_) return;
  const TextesFenetres& tf = TextesDe(Etat.Langue);
  const QString chemin = Dialogues_.FichierAEcrire(this, tf.TitreImage, QStringLiteral("tirvalde.png"), tf.FiltreImage);
  // An empty path means that no file was chosen, so nothing is written or announced.
  if (chemin.isEmpty()) return;
  const QImage image = ImageVue();
  if (!EcritFichierChoisi(chemin, [&](QIODevice& fichier) { return image.save(&fichier, "PNG"); })) {
    Dialogues_.Informe(this, tf.EcritureImpossible.arg(chemin));
    return;
  }
  Dialogues_.Informe(this, tf.ImageEcrite.arg(chemin));
}

void TForm2::DessineHistogramme(QPainter& peintre) {
  if (!Tea_) return;
  peintre.setPen(Qt::black);
  for (const Barre& barre : GeometrieHistogramme(*Tea_, PaintBox1->width(), PaintBox1->height())) {
    // A bar without height is skipped, or its black outline would still draw a line at the foot of
    // the chart.
    if (barre.Haut >= barre.Bas) continue;
    // Both corners of this QRect lie inside it: edges 10 and 30 cover columns 10 to 29. drawRect
    // with a one-pixel pen covers one column and one row more than the rectangle's size, so it is
    // reduced by 1 to stay within the bar.
    const QRect rectangle(QPoint(barre.Gauche, barre.Haut), QPoint(barre.Droite - 1, barre.Bas - 1));
    peintre.setBrush(barre.Faite ? CouleurFait : CouleurChute);
    peintre.drawRect(rectangle.adjusted(0, 0, -1, -1));
  }
}

void TForm2::SpeedButton1Click() {
  if (Travail_) return;
  emit retourDemande();
}

void TForm2::SpeedButton2Click() {
  if (Travail_) return;
  emit listingDemande();
}

void TForm2::closeEvent(QCloseEvent* evenement) {
  // Closing the window is taken as its return button, so that the program
  // never ends up with no window shown; a running study is cancelled first.
  if (Travail_) {
    // The window stays open after this request, because the job has yet to announce its end;
    // closing it once the study is over takes the path below.
    Travail_->Annule();
    evenement->ignore();
    return;
  }
  evenement->accept();
  SpeedButton1Click();
}

}  // namespace tirvalde
