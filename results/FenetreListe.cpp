#include "results/FenetreListe.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <functional>
#include <ostream>
#include <utility>
#include <vector>

#include "fenetres/Dialogues.h"
#include "fenetres/EcritureFichier.h"
#include "fenetres/EtatProgramme.h"
#include "fenetres/Ressources.h"
#include "fenetres/TextesFenetres.h"
#include "results/BilanEtude.h"
#include "results/Csv.h"
#include "results/Listing.h"
#include "results/Pbn.h"

namespace tirvalde {

ModeleListing::ModeleListing(const EtatProgramme& etat, QObject* parent)
    : QAbstractListModel(parent), Etat_(etat), Stock_(etat.Stock) {}

int ModeleListing::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : NbLignes_; }

QVariant ModeleListing::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || role != Qt::DisplayRole) return {};
  return Ligne(index.row());
}

void ModeleListing::Recharge(Langue langue) {
  beginResetModel();
  Langue_ = langue;
  NbLignes_ = Stock_.NbEssais == 0 ? 0 : Stock_.NbDonnes() + 4;
  endResetModel();
}

void ModeleListing::ChangeLangue(Langue langue) {
  if (langue == Langue_) return;
  Langue_ = langue;
  Rafraichit();
}

void ModeleListing::Rafraichit() {
  if (NbLignes_ > 0) emit dataChanged(index(0), index(NbLignes_ - 1), {Qt::DisplayRole});
}

QString ModeleListing::Ligne(int r) const {
  if (r < 0 || r >= NbLignes_) return {};
  const int derniereDonne = NbLignes_ - 4;
  if (r == 0) return QString::fromStdString(EnteteListing(Langue_));
  if (r == 1) return {};
  if (r <= derniereDonne + 1) {
    const int d = r - 1;
    // The sample is replaced or emptied while the window is hidden, and the
    // window reloads before it is shown again; until then a line beyond the
    // new sample is left blank rather than read past its end.
    if (d > Stock_.NbDonnes()) return {};
    std::string ligne = LigneDonne(Stock_, d, Langue_);
    if (static_cast<int>(Etat_.LeveesDeclarant.size()) > d) {
      std::optional<TparDM> par;
      if (Etat_.Etude.Table && static_cast<int>(Etat_.Resolution.Tables.size()) > d)
        par = ParDeLaDonne(Etat_.Resolution.Tables[d], Etat_.Etude.Donneur, Etat_.Etude.Vul);
      ligne += SuiteLigneDonne(Etat_.LeveesDeclarant[d], par, Langue_);
    }
    return QString::fromStdString(ligne);
  }
  return QStringLiteral("   ");
}

QString ModeleListing::LigneLaPlusLarge() const {
  if (NbLignes_ == 0) return {};
  const QString entete = Ligne(0);
  QString derniere = Ligne(NbLignes_ - 3);
  // Par makes lines of different lengths: room is kept for the longest a
  // par can write (ten sacrifices of the highest score).
  if (Etat_.Etude.Table && !Etat_.Resolution.Tables.empty()) {
    TparDM par;
    par.Score = -7600;
    for (int s = Trefle; s <= SansAtout; ++s)
      for (int j : {Ouest, Est}) par.Contrats.push_back({7, static_cast<int8_t>(s), static_cast<int8_t>(j), true});
    derniere =
        QString::fromStdString(LigneDonne(Stock_, Stock_.NbDonnes(), Langue_) + SuiteLigneDonne(13, par, Langue_));
  }
  return derniere.size() > entete.size() ? derniere : entete;
}

namespace {

// Room left of each line and above the first, as in a text area.
constexpr int MargeTexte = 4;

// A line is as tall as a text area lays it out: the font's height with its
// leading, rounded up.
int HauteurLigne(const QFont& police) {
  QTextLayout mise(QStringLiteral("0"), police);
  mise.beginLayout();
  QTextLine ligne = mise.createLine();
  ligne.setLeadingIncluded(true);
  mise.endLayout();
  return static_cast<int>(std::ceil(ligne.height()));
}

// Draws the lines as a text area would: plain text, the selected lines on the
// selection colour, no frame around the current line.  With uniform sizes the
// view asks the size of one line only (its last, three spaces), so the width
// given here is that of the widest line, which the horizontal scroll bar then
// covers.
class DelegueListing : public QStyledItemDelegate {
 public:
  DelegueListing(const ModeleListing* modele, QObject* parent) : QStyledItemDelegate(parent), Modele_(modele) {}

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override {
    const QFontMetrics mesure(option.font);
    return {mesure.horizontalAdvance(Modele_->LigneLaPlusLarge()) + 2 * MargeTexte, HauteurLigne(option.font)};
  }

  void paint(QPainter* peintre, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const QPalette::ColorGroup groupe = !(option.state & QStyle::State_Enabled) ? QPalette::Disabled
                                        : (option.state & QStyle::State_Active) ? QPalette::Active
                                                                                : QPalette::Inactive;
    const bool choisie = (option.state & QStyle::State_Selected) != 0;
    peintre->save();
    if (choisie) peintre->fillRect(option.rect, option.palette.brush(groupe, QPalette::Highlight));
    peintre->setPen(option.palette.color(groupe, choisie ? QPalette::HighlightedText : QPalette::Text));
    peintre->setFont(option.font);
    peintre->drawText(option.rect.adjusted(MargeTexte, 0, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                      index.data().toString());
    peintre->restore();
  }

 private:
  const ModeleListing* Modele_;
};

}  // namespace

VueListing::VueListing(ModeleListing* modele, QWidget* parent) : QListView(parent), Modele_(modele) {
  setModel(modele);
  setItemDelegate(new DelegueListing(modele, this));
  setUniformItemSizes(true);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::ExtendedSelection);
  setTextElideMode(Qt::ElideNone);
  setWordWrap(false);
  setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
  // The room above the first line keeps the colour of the lines.
  setViewportMargins(0, MargeTexte, 0, 0);
  setBackgroundRole(QPalette::Base);
  setAutoFillBackground(true);
  connect(this, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
    if (index.isValid()) emit ligneOuverte(index.row());
  });
}

QString VueListing::TexteChoisi() const {
  std::vector<std::pair<int, int>> plages;
  for (const QItemSelectionRange& p : selectionModel()->selection()) plages.emplace_back(p.top(), p.bottom());
  std::sort(plages.begin(), plages.end());
  // Selections made with the control key may overlap: each line once.
  std::vector<std::pair<int, int>> fusion;
  for (const auto& p : plages) {
    if (!fusion.empty() && p.first <= fusion.back().second + 1)
      fusion.back().second = std::max(fusion.back().second, p.second);
    else
      fusion.push_back(p);
  }
  qsizetype lignes = 0;
  for (const auto& p : fusion) lignes += p.second - p.first + 1;
  QString texte;
  texte.reserve(lignes * (Modele_->LigneLaPlusLarge().size() + 1));
  bool premiere = true;
  for (const auto& p : fusion)
    for (int r = p.first; r <= p.second; ++r) {
      if (!premiere) texte += QLatin1Char('\n');
      texte += Modele_->Ligne(r);
      premiere = false;
    }
  return texte;
}

void VueListing::LaissePlaceEnHaut(int pixels) { setViewportMargins(0, MargeTexte + pixels, 0, 0); }

void VueListing::Copie() const {
  if (!selectionModel()->hasSelection()) return;
  // Copying every line of a large sample takes seconds: over a hundred
  // megabytes of text.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  QApplication::clipboard()->setText(TexteChoisi());
  QApplication::restoreOverrideCursor();
}

void VueListing::keyPressEvent(QKeyEvent* evenement) {
  // The item view would copy the current line alone.
  if (evenement == QKeySequence::Copy) {
    Copie();
    evenement->accept();
    return;
  }
  if ((evenement->key() == Qt::Key_Return || evenement->key() == Qt::Key_Enter) && currentIndex().isValid()) {
    emit ligneOuverte(currentIndex().row());
    evenement->accept();
    return;
  }
  QListView::keyPressEvent(evenement);
}

TForm3::TForm3(EtatProgramme& etat, Dialogues& dialogues, QWidget* parent)
    : QWidget(parent), Etat(etat), Dialogues_(dialogues) {
  FormCreate();
}

void TForm3::FormCreate() {
  setObjectName(QStringLiteral("Form3"));
  setWindowTitle(QStringLiteral("Tirvalde"));
  resize(LargeurReference, HauteurReference);

  Modele_ = new ModeleListing(Etat, this);
  Memo1 = new VueListing(Modele_, this);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo1->setGeometry(0, 0, 1024, 760);
  Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Memo1->setFont(CreePolice(QStringLiteral("Courier New"), Etat.Ecran.LargeurEcran >= 1400 ? 11 : 9));
  QPalette p = Memo1->palette();
  p.setColor(QPalette::Base, p.color(QPalette::ToolTipBase));
  p.setColor(QPalette::Text, QColor(0, 0, 128));
  Memo1->setPalette(p);

  Button1 = new QPushButton(this);
  Button1->setObjectName(QStringLiteral("Button1"));
  Button1->setGeometry(910, 10, 90, 30);
  Button1->setFont(CreePolice(QStringLiteral("Times New Roman"), 14, true));
  connect(Button1, &QPushButton::clicked, this, &TForm3::Button1Click);

  Button2 = new QPushButton(this);
  Button2->setObjectName(QStringLiteral("Button2"));
  Button2->setGeometry(720, 10, 180, 30);
  Button2->setFont(CreePolice(QStringLiteral("Times New Roman"), 14, true));
  connect(Button2, &QPushButton::clicked, this, &TForm3::Button2Click);

  Button3 = new QPushButton(this);
  Button3->setObjectName(QStringLiteral("Button3"));
  Button3->setGeometry(530, 10, 180, 30);
  Button3->setFont(CreePolice(QStringLiteral("Times New Roman"), 14, true));
  connect(Button3, &QPushButton::clicked, this, &TForm3::Button3Click);

  // Lines 2..N+1 are the deals.
  connect(Memo1, &VueListing::ligneOuverte, this, [this](int r) {
    if (Modele_->rowCount() > 0 && r >= 2 && r <= Etat.Stock.NbDonnes() + 1) OuvreDonne(r - 1);
  });

  FaitLangue();
  EchelleControles(this, GenreFenetre::Liste, Etat.Ecran);
  resize(Echelle(LargeurReference, Etat.Ecran.EchelleX), Echelle(HauteurReference, Etat.Ecran.EchelleY));
  // A line ends with the study's tricks and par: the buttons would hide the
  // end of the first lines, so the lines start below them.
  Memo1->LaissePlaceEnHaut(Button1->y() + Button1->height());
}

void TForm3::FaitLangue() {
  Button1->setText(QString::fromStdString(RemplitLangue(Etat.Langue).BoutonRetour));
  Button2->setText(TextesDe(Etat.Langue).EnregistrerPbn);
  Button3->setText(TextesDe(Etat.Langue).EnregistrerCsv);
  // Lines of a sample since replaced are left alone: the window reloads
  // before it is shown.
  if (ModeleValide_ && EtudeAffichee_ == Etat.NumeroEtude) Modele_->ChangeLangue(Etat.Langue);
}

void TForm3::AfficheMains() {
  Button2->setEnabled(Etat.Stock.NbDonnes() > 0);
  Button3->setEnabled(Etat.Stock.NbDonnes() > 0);
  if (ModeleValide_ && EtudeAffichee_ == Etat.NumeroEtude) {
    // Par's dealer or vulnerability may have changed since.
    Modele_->ChangeLangue(Etat.Langue);
    Modele_->Rafraichit();
    return;
  }
  Modele_->Recharge(Etat.Langue);
  // A new sample is shown from its start.
  Memo1->scrollToTop();
  Memo1->horizontalScrollBar()->setValue(0);
  ModeleValide_ = true;
  EtudeAffichee_ = Etat.NumeroEtude;
}

void TForm3::Button1Click() { emit retourDemande(); }

void TForm3::Button2Click() {
  if (Etat.Stock.NbDonnes() == 0) return;
  const TextesFenetres& tf = TextesDe(Etat.Langue);
  const QString chemin =
      Dialogues_.FichierAEcrire(this, tf.TitreEnregistrement, QStringLiteral("tirvalde.pbn"), tf.FiltrePbn);
  if (chemin.isEmpty()) return;
  OptionsPbn options;
  options.Declarant = Etat.Declarant;
  options.CouleurEtudiee = Etat.CouleurEtudiee;
  options.Niveau = Etat.Etude.Niveau;
  if (Etat.LeveesDeclarant.size() == Etat.Stock.Donnes.size()) options.LeveesDeclarant = &Etat.LeveesDeclarant;
  // With every contract solved, each board carries its table and its par
  // for the dealer and vulnerability of the par view.
  if (Etat.Etude.Table && Etat.Resolution.Tables.size() == Etat.Stock.Donnes.size()) {
    options.Tables = &Etat.Resolution.Tables;
    options.Donneur = Etat.Etude.Donneur;
    options.Vul = Etat.Etude.Vul;
  }
  EcritFichier(chemin, [&](std::ostream& sortie) { EcritPbn(sortie, Etat.Stock.Donnes, options); });
}

void TForm3::Button3Click() {
  if (Etat.Stock.NbDonnes() == 0) return;
  const TextesFenetres& tf = TextesDe(Etat.Langue);
  const QString chemin = Dialogues_.FichierAEcrire(this, tf.TitreCsv, QStringLiteral("tirvalde.csv"), tf.FiltreCsv);
  if (chemin.isEmpty()) return;
  EcritFichier(chemin, [&](std::ostream& sortie) { EcritCsv(sortie, Etat.Stock, Etat.Resolution, Etat.Etude); });
}

void TForm3::EcritFichier(const QString& chemin, const std::function<void(std::ostream&)>& ecrivain) {
  const TextesFenetres& tf = TextesDe(Etat.Langue);
  if (!EcritFichierChoisi(chemin, ecrivain)) {
    Dialogues_.Informe(this, tf.EcritureImpossible.arg(chemin));
    return;
  }
  // One call to arg: a path holding "%1" stays as it is.
  Dialogues_.Informe(this, tf.FichierEcrit.arg(chemin, QString::number(Etat.Stock.NbDonnes())));
}

void TForm3::OuvreDonne(int d) {
  if (d < 1 || d > Etat.Stock.NbDonnes()) return;
  DonneDetaillee donne;
  donne.Numero = d;
  donne.Jeu = Etat.Stock.Donnes[d];
  for (int p = 1; p <= 4; ++p) {
    donne.PointsH[p] = Etat.Stock.PointsH[d][p];
    donne.PointsHL[p] = Etat.Stock.PointsHL[d][p];
  }
  donne.Denomination = Etat.CouleurEtudiee;
  donne.Declarant = Etat.Declarant;
  donne.Donneur = Etat.Etude.Donneur;
  donne.Vul = Etat.Etude.Vul;
  const BilanResolution& resultats = Etat.Resolution;
  if (static_cast<int>(resultats.Tables.size()) > d) {
    donne.Table = TableDeLaDonne(resultats.Tables[d]);
    if (Etat.Etude.Table) donne.Par = ParDeLaDonne(resultats.Tables[d], donne.Donneur, donne.Vul);
  }
  if (static_cast<int>(Etat.LeveesDeclarant.size()) > d)
    donne.Table.Levees[Etat.CouleurEtudiee][Etat.Declarant] = Etat.LeveesDeclarant[d];
  if (Etat.Etude.Entames && static_cast<int>(resultats.Entames.size()) > d && resultats.Entames[d][0] >= 0) {
    donne.Entames = ValeursDeLaDonne(donne.Jeu, Etat.Declarant, resultats.Entames[d]);
    donne.NiveauEntames = Etat.Etude.NiveauContrat();
  }
  emit donneDemandee(donne);
}

void TForm3::closeEvent(QCloseEvent* evenement) {
  evenement->accept();
  Button1Click();
}

}  // namespace tirvalde
