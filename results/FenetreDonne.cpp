#include "results/FenetreDonne.h"

#include <QApplication>
#include <QClipboard>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "fenetres/Ressources.h"
#include "fenetres/TextesFenetres.h"
#include "model/NotationPbn.h"
#include "model/Textes.h"
#include "results/Listing.h"

namespace tirvalde {

namespace {

// Suit symbols 1..4 (clubs..spades), hearts and diamonds drawn in red.
const std::array<QString, 5> Symboles{QString(), QStringLiteral("\u2663"), QStringLiteral("\u2666"),
                                      QStringLiteral("\u2665"), QStringLiteral("\u2660")};
const QString Rouge = QStringLiteral("#c80000");

bool CouleurRouge(int couleur) { return couleur == Carreau || couleur == Coeur; }

QString Symbole(int couleur) {
  return CouleurRouge(couleur) ? QStringLiteral("<span style=\"color:%1\">%2</span>").arg(Rouge, Symboles[couleur])
                               : Symboles[couleur];
}

// The strain's name in a table heading: its symbol, or NT / SA.
QString TeteDenomination(int denomination, Langue langue) {
  return denomination == SansAtout ? Q(LettresCouleur(SansAtout, langue)) : Symboles[denomination];
}

QString NomJoueurCourt(int joueur, Langue langue) { return Q(RemplitLangue(langue).NomsTableau[joueur - 1]); }

// A holding from the ace down in the language's letters; a dash for a void.
QString Cartes(uint16_t masque, Langue langue) {
  QString texte;
  for (int r = 12; r >= 0; --r)
    if (masque & (1u << r)) texte += QLatin1Char(LettreRang(r, langue));
  return texte.isEmpty() ? QStringLiteral("\u2014") : texte;
}

QString TexteMain(const DonneDetaillee& d, int joueur, Langue langue) {
  QString texte = QStringLiteral("<b>%1</b>").arg(NomJoueurCourt(joueur, langue));
  for (int s = Pique; s >= Trefle; --s)
    texte += QStringLiteral("<br>%1&nbsp;%2").arg(Symbole(s), Cartes(d.Jeu(joueur, s), langue));
  texte += QStringLiteral("<br><small>%1</small>")
               .arg(TextesDe(langue).PointsMain.arg(d.PointsH[joueur]).arg(d.PointsHL[joueur]));
  return texte;
}

QString TexteContratEtudie(int niveau, int denomination, Langue langue) {
  return QString::number(niveau) + Q(LettresCouleur(denomination, langue));
}

int NiveauManche(int denomination) { return denomination <= Carreau ? 5 : denomination <= Pique ? 4 : 3; }

// Rows of the table: the sides together, North-South then East-West.
constexpr std::array<int, 4> LignesTable{Nord, Sud, Est, Ouest};

}  // namespace

TFenetreDonne::TFenetreDonne(const DonneDetaillee& donne, Langue langue, QWidget* parent)
    : QDialog(parent), Donne_(donne), Langue_(langue) {
  setObjectName(QStringLiteral("FenetreDonne"));
  setAttribute(Qt::WA_DeleteOnClose);

  auto* grille = new QGridLayout;
  const QFont police = CreePolice(QStringLiteral("Courier New"), 15);
  for (int p = 1; p <= 4; ++p) {
    Mains_[p] = new QLabel(this);
    Mains_[p]->setTextFormat(Qt::RichText);
    Mains_[p]->setFont(police);
    Mains_[p]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Mains_[p]->setTextInteractionFlags(Qt::TextSelectableByMouse);
  }
  Mains_[Nord]->setObjectName(QStringLiteral("MainNord"));
  Mains_[Sud]->setObjectName(QStringLiteral("MainSud"));
  Mains_[Ouest]->setObjectName(QStringLiteral("MainOuest"));
  Mains_[Est]->setObjectName(QStringLiteral("MainEst"));
  grille->addWidget(Mains_[Nord], 0, 1);
  grille->addWidget(Mains_[Ouest], 1, 0);
  grille->addWidget(Mains_[Est], 1, 2);
  grille->addWidget(Mains_[Sud], 2, 1);

  // The table's centre: the deal's number on green baize.
  Centre_ = new QLabel(this);
  Centre_->setObjectName(QStringLiteral("Centre"));
  Centre_->setAlignment(Qt::AlignCenter);
  Centre_->setMinimumSize(120, 90);
  Centre_->setStyleSheet(QStringLiteral("background:#0b6b2e; color:white; border-radius:6px; font-weight:bold"));
  grille->addWidget(Centre_, 1, 1);

  // Double-dummy table in the corner beside South.
  auto* coin = new QVBoxLayout;
  TitreTable_ = new QLabel(this);
  TitreTable_->setObjectName(QStringLiteral("TitreTable"));
  coin->addWidget(TitreTable_);
  Table_ = new QTableWidget(4, 5, this);
  Table_->setObjectName(QStringLiteral("TableDM"));
  Table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  Table_->setSelectionMode(QAbstractItemView::NoSelection);
  Table_->setFocusPolicy(Qt::NoFocus);
  Table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  Table_->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 5; ++c) {
      auto* cellule = new QTableWidgetItem;
      cellule->setTextAlignment(Qt::AlignCenter);
      Table_->setItem(r, c, cellule);
    }
  for (int c = 0; c < 5; ++c) Table_->setHorizontalHeaderItem(c, new QTableWidgetItem);
  for (int r = 0; r < 4; ++r) Table_->setVerticalHeaderItem(r, new QTableWidgetItem);
  Table_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Table_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Table_->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
  coin->addWidget(Table_);
  coin->addStretch();
  grille->addLayout(coin, 2, 2);

  Par_ = new QLabel(this);
  Par_->setObjectName(QStringLiteral("LignePar"));
  Par_->setWordWrap(true);
  Entames_ = new QLabel(this);
  Entames_->setObjectName(QStringLiteral("Entames"));
  Entames_->setTextFormat(Qt::RichText);
  Entames_->setFont(police);
  Entames_->setWordWrap(true);
  Entames_->setTextInteractionFlags(Qt::TextSelectableByMouse);

  Copier_ = new QPushButton(this);
  Copier_->setObjectName(QStringLiteral("BoutonCopier"));
  connect(Copier_, &QPushButton::clicked, this, &TFenetreDonne::Copie);
  Copiee_ = new QLabel(this);
  Copiee_->setObjectName(QStringLiteral("Copiee"));
  Fermer_ = new QPushButton(this);
  Fermer_->setObjectName(QStringLiteral("BoutonFermer"));
  connect(Fermer_, &QPushButton::clicked, this, &QDialog::close);
  auto* boutons = new QHBoxLayout;
  boutons->addWidget(Copier_);
  boutons->addWidget(Copiee_);
  boutons->addStretch();
  boutons->addWidget(Fermer_);

  auto* tout = new QVBoxLayout(this);
  tout->addLayout(grille);
  tout->addWidget(Par_);
  tout->addWidget(Entames_);
  tout->addLayout(boutons);

  FaitLangue(langue);
}

void TFenetreDonne::FaitLangue(Langue langue) {
  Langue_ = langue;
  const TextesFenetres& tf = TextesDe(langue);
  const DonneDetaillee& d = Donne_;
  setWindowTitle(tf.TitreDonne.arg(d.Numero));
  for (int p = 1; p <= 4; ++p) Mains_[p]->setText(TexteMain(d, p, langue));
  Centre_->setText(QString::number(d.Numero));

  TitreTable_->setText(tf.TitreTable);
  for (int c = 0; c < 5; ++c) Table_->horizontalHeaderItem(c)->setText(TeteDenomination(c + 1, langue));
  bool autresResolus = false;
  for (int r = 0; r < 4; ++r) {
    const int joueur = LignesTable[r];
    Table_->verticalHeaderItem(r)->setText(NomJoueurCourt(joueur, langue));
    for (int c = 0; c < 5; ++c) {
      const int levees = d.Table(c + 1, joueur);
      Table_->item(r, c)->setText(levees < 0 ? QStringLiteral("-") : QString::number(levees));
      if (levees >= 0 && !(c + 1 == d.Denomination && joueur == d.Declarant)) autresResolus = true;
    }
  }
  if (!autresResolus) TitreTable_->setText(tf.TitreTable + QStringLiteral("\n") + tf.NonResolue);
  // The table is exactly as large as its cells.
  Table_->resizeColumnsToContents();
  Table_->resizeRowsToContents();
  Table_->setFixedSize(
      Table_->verticalHeader()->sizeHint().width() + Table_->horizontalHeader()->length() + 2 * Table_->frameWidth(),
      Table_->horizontalHeader()->sizeHint().height() + Table_->verticalHeader()->length() + 2 * Table_->frameWidth());

  Par_->setVisible(d.Par.has_value());
  if (d.Par) {
    QString score = QStringLiteral("0");
    if (d.Par->Score > 0) score = tf.ScoreNS.arg(d.Par->Score);
    if (d.Par->Score < 0) score = tf.ScoreEO.arg(-d.Par->Score);
    QStringList contrats;
    for (const TcontratPar& contrat : d.Par->Contrats) contrats << Q(TexteContratPar(contrat, langue));
    Par_->setText(tf.LignePar.arg(NomJoueurCourt(d.Donneur, langue), tf.Vulnerabilites[static_cast<int>(d.Vul)], score,
                                  contrats.isEmpty() ? tf.ParPasseTexte : contrats.join(QStringLiteral(", "))));
  }

  Entames_->setVisible(d.Entames.has_value());
  if (d.Entames) {
    const int niveau = d.NiveauEntames > 0 ? d.NiveauEntames : NiveauManche(d.Denomination);
    QString texte = tf.EntamesDonne
                        .arg(TexteContratEtudie(niveau, d.Denomination, langue), NomJoueurCourt(d.Declarant, langue),
                             NomJoueurCourt(Suivant[d.Declarant], langue))
                        .toHtmlEscaped();
    // A lead that beats the contract is shown in bold green.
    for (int s = Pique; s >= Trefle; --s) {
      QStringList cartes;
      for (int r = 12; r >= 0; --r) {
        const int levees = (*d.Entames)[s][r];
        if (levees < 0) continue;
        const QString carte = QStringLiteral("%1:%2").arg(QLatin1Char(LettreRang(r, langue))).arg(levees);
        cartes << (levees < niveau + 6 ? QStringLiteral("<b style=\"color:#007000\">%1</b>").arg(carte) : carte);
      }
      texte +=
          QStringLiteral("<br>%1&nbsp;%2")
              .arg(Symbole(s), cartes.isEmpty() ? QStringLiteral("\u2014") : cartes.join(QStringLiteral("&nbsp; ")));
    }
    Entames_->setText(texte);
  }

  Copier_->setText(tf.CopierPbn);
  Fermer_->setText(tf.Fermer);
  if (!Copiee_->text().isEmpty()) Copiee_->setText(tf.PbnCopie);
}

QString TFenetreDonne::LignePbn() const {
  return QStringLiteral("[Deal \"%1\"]").arg(Q(DonneEnPbn(Donne_.Jeu, Donne_.Donneur)));
}

void TFenetreDonne::Copie() {
  QApplication::clipboard()->setText(LignePbn());
  Copiee_->setText(TextesDe(Langue_).PbnCopie);
}

}  // namespace tirvalde
