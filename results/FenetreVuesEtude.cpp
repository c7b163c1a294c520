#include "results/FenetreVuesEtude.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QTableWidget>
#include <QVBoxLayout>

#include "fenetres/Controles.h"
#include "fenetres/TextesFenetres.h"
#include "model/Textes.h"

namespace tirvalde {

namespace {

const QColor CouleurFait(0, 128, 0), CouleurChute(255, 0, 0), Marine(0, 0, 128);

QString NomCourt(int joueur, Langue langue) { return Q(RemplitLangue(langue).NomsTableau[joueur - 1]); }

QString Pourcent(double fraction, Langue langue) { return TexteNombre(100 * fraction, 1, langue); }

QTableWidget* CreeTable(QWidget* parent, const QString& nom, int lignes, int colonnes) {
  auto* table = new QTableWidget(lignes, colonnes, parent);
  table->setObjectName(nom);
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->verticalHeader()->hide();
  table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  for (int c = 0; c < colonnes; ++c) table->setHorizontalHeaderItem(c, new QTableWidgetItem);
  return table;
}

void Cellule(QTableWidget* table, int r, int c, const QString& texte, bool gras = false) {
  QTableWidgetItem* cellule = table->item(r, c);
  if (cellule == nullptr) {
    cellule = new QTableWidgetItem;
    cellule->setTextAlignment(c == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
    table->setItem(r, c, cellule);
  }
  cellule->setText(texte);
  QFont police = table->font();
  police.setBold(gras);
  cellule->setFont(police);
}

QLabel* Ligne(QWidget* parent, const QString& nom) {
  auto* label = new QLabel(parent);
  label->setObjectName(nom);
  QPalette p = label->palette();
  p.setColor(QPalette::WindowText, Marine);
  label->setPalette(p);
  return label;
}

// Players in the order a dealer list shows them: North, East, South, West.
constexpr std::array<int, 4> OrdreDonneurs{Nord, Est, Sud, Ouest};

void RemplitJoueurs(QComboBox* liste, const std::array<int, 4>& ordre, Langue langue) {
  for (int i = 0; i < 4; ++i) {
    if (liste->count() <= i)
      liste->addItem(NomCourt(ordre[i], langue), ordre[i]);
    else
      liste->setItemText(i, NomCourt(ordre[i], langue));
  }
}

void RemplitVul(QComboBox* liste, Langue langue) {
  const TextesFenetres& tf = TextesDe(langue);
  for (int i = 0; i < 4; ++i) {
    if (liste->count() <= i)
      liste->addItem(tf.Vulnerabilites[i], i);
    else
      liste->setItemText(i, tf.Vulnerabilites[i]);
  }
}

void ChoisitDonnee(QComboBox* liste, int valeur) {
  const int i = liste->findData(valeur);
  if (i >= 0) liste->setCurrentIndex(i);
}

}  // namespace

QString TexteNiveauDenomination(int niveau, int denomination, Langue langue) {
  return QString::number(niveau) + Q(LettresCouleur(denomination, langue));
}

QString TexteNombre(double x, int decimales, Langue langue) {
  QString texte = QString::number(ArrondiDecimales(x, decimales), 'f', decimales);
  if (langue == Langue::Francais) texte.replace(QLatin1Char('.'), QLatin1Char(','));
  return texte;
}

// ---------------------------------------------------------------------------
// Every contract.

VueContrats::VueContrats(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("VueContrats"));
  Titre_ = Ligne(this, QStringLiteral("TitreContrats"));
  Table_ = CreeTable(this, QStringLiteral("TableContrats"), 10, 10);
  Table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  Table_->setSelectionMode(QAbstractItemView::SingleSelection);
  Table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  Table_->horizontalHeader()->setStretchLastSection(false);
  // The histogram follows the current row, whether the mouse or the keys
  // moved it.
  connect(Table_, &QTableWidget::currentCellChanged, this, [this](int r, int, int, int) {
    if (r < 0) return;
    const int denomination = r / 2 + 1, declarant = r % 2 == 0 ? DeclarantEtude_ : Partenaire[DeclarantEtude_];
    if (denomination != Denomination_ || declarant != Declarant_) ChoisitContrat(denomination, declarant);
  });
  Aide_ = Ligne(this, QStringLiteral("AideContrats"));
  Boite_ = new TPaintBox(this);
  Boite_->setObjectName(QStringLiteral("HistoContrat"));
  Boite_->setMinimumSize(200, 150);
  Boite_->Dessine = [this](QPainter& peintre) { DessineHistogramme(peintre); };
  TitreHisto_ = Ligne(this, QStringLiteral("TitreHistoContrat"));
  TitreHisto_->setAlignment(Qt::AlignCenter);

  auto* gauche = new QVBoxLayout;
  gauche->addWidget(Titre_);
  gauche->addWidget(Table_, 1);
  gauche->addWidget(Aide_);
  auto* droite = new QVBoxLayout;
  droite->addWidget(Boite_, 1);
  droite->addWidget(TitreHisto_);
  auto* tout = new QHBoxLayout(this);
  tout->setContentsMargins(0, 0, 0, 0);
  tout->addLayout(gauche, 3);
  tout->addLayout(droite, 2);
}

void VueContrats::Remplit(const BilanContrats& bilan, int denomination, int declarant, Langue langue) {
  Bilan_ = bilan;
  DeclarantEtude_ = declarant;
  Langue_ = langue;
  Denomination_ = denomination;
  Declarant_ = declarant;
  Ecrit();
}

void VueContrats::FaitLangue(Langue langue) {
  Langue_ = langue;
  Ecrit();
}

void VueContrats::ChoisitContrat(int denomination, int declarant) {
  Denomination_ = denomination;
  Declarant_ = declarant;
  Ecrit();
}

void VueContrats::Ecrit() {
  const TextesFenetres& tf = TextesDe(Langue_);
  Titre_->setText(tf.TitreContrats);
  Aide_->setText(tf.AideContrats);
  Table_->horizontalHeaderItem(0)->setText(tf.TeteDenomination);
  Table_->horizontalHeaderItem(1)->setText(tf.TeteDeclarant);
  Table_->horizontalHeaderItem(2)->setText(tf.TeteMoyenne);
  for (int niveau = 1; niveau <= 7; ++niveau)
    Table_->horizontalHeaderItem(2 + niveau)->setText(QString::number(niveau));
  for (int s = 1; s <= 5; ++s)
    for (int k = 0; k < 2; ++k) {
      const int r = (s - 1) * 2 + k;
      const int j = k == 0 ? DeclarantEtude_ : Partenaire[DeclarantEtude_];
      Cellule(Table_, r, 0, Q(LettresCouleur(s, Langue_)));
      Cellule(Table_, r, 1, NomCourt(j, Langue_));
      Cellule(Table_, r, 2, TexteNombre(Bilan_.Moyenne(s, j), 2, Langue_));
      // The game of each strain stands out.
      for (int niveau = 1; niveau <= 7; ++niveau)
        Cellule(Table_, r, 2 + niveau, TexteNombre(Bilan_.PourcentageFait(s, j, niveau), 1, Langue_),
                niveau == NiveauJeu(s));
    }
  const int choisie = (Denomination_ - 1) * 2 + (Declarant_ == DeclarantEtude_ ? 0 : 1);
  Table_->selectRow(choisie);

  Tea_ = PrepareHistogramme(Bilan_.Comptes[Denomination_][Declarant_], Denomination_, Declarant_, Langue_);
  TitreHisto_->setText(tf.TitreHistoContrat.arg(TexteNiveauDenomination(Tea_->Niveau, Denomination_, Langue_),
                                                NomCourt(Declarant_, Langue_),
                                                TexteNombre(PourcentageFait(*Tea_, Tea_->Total), 1, Langue_)));
  Boite_->update();
}

void VueContrats::DessineHistogramme(QPainter& peintre) {
  if (!Tea_) return;
  // The counts stand above the bars and the trick numbers under them,
  // inside the box.
  const int ligne = peintre.fontMetrics().height();
  const int hauteur = Boite_->height() - 2 * ligne;
  if (hauteur <= 0) return;
  peintre.setPen(Qt::black);
  for (const Barre& barre : GeometrieHistogramme(*Tea_, Boite_->width(), hauteur)) {
    const int haut = ligne + barre.Haut, bas = ligne + barre.Bas;
    if (haut < bas) {
      peintre.setBrush(barre.Faite ? CouleurFait : CouleurChute);
      peintre.drawRect(QRect(QPoint(barre.Gauche, haut), QPoint(barre.Droite - 2, bas - 2)));
    }
    const QRect colonne(barre.Gauche, 0, barre.Droite - barre.Gauche, ligne);
    peintre.setPen(Marine);
    peintre.drawText(colonne.translated(0, haut - ligne), Qt::AlignCenter, QString::number(barre.Compte));
    peintre.setPen(Qt::black);
    peintre.drawText(colonne.translated(0, bas), Qt::AlignCenter, QString::number(barre.Levees));
  }
}

// ---------------------------------------------------------------------------
// Par.

VuePar::VuePar(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("VuePar"));
  TeteDonneur_ = Ligne(this, QStringLiteral("TeteDonneur"));
  TeteVul_ = Ligne(this, QStringLiteral("TeteVulPar"));
  Donneur_ = new QComboBox(this);
  Donneur_->setObjectName(QStringLiteral("ListeDonneur"));
  Vul_ = new QComboBox(this);
  Vul_->setObjectName(QStringLiteral("ListeVulPar"));
  Moyenne_ = Ligne(this, QStringLiteral("ParMoyen"));
  CampNS_ = Ligne(this, QStringLiteral("ParNordSud"));
  CampEO_ = Ligne(this, QStringLiteral("ParEstOuest"));
  Passees_ = Ligne(this, QStringLiteral("ParPasse"));
  Scores_ = CreeTable(this, QStringLiteral("TableScoresPar"), 0, 3);

  RemplitJoueurs(Donneur_, OrdreDonneurs, Langue_);
  RemplitVul(Vul_, Langue_);
  for (QComboBox* liste : {Donneur_, Vul_})
    connect(liste, &QComboBox::currentIndexChanged, this, [this] {
      if (Remplissage_) return;
      Calcule();
      emit parChoisi(Donneur_->currentData().toInt(), static_cast<Vulnerabilite>(Vul_->currentData().toInt()));
    });

  auto* choix = new QGridLayout;
  choix->addWidget(TeteDonneur_, 0, 0);
  choix->addWidget(Donneur_, 0, 1);
  choix->addWidget(TeteVul_, 1, 0);
  choix->addWidget(Vul_, 1, 1);
  auto* gauche = new QVBoxLayout;
  gauche->addLayout(choix);
  gauche->addSpacing(12);
  for (QLabel* l : {Moyenne_, CampNS_, CampEO_, Passees_}) gauche->addWidget(l);
  gauche->addStretch();
  auto* tout = new QHBoxLayout(this);
  tout->setContentsMargins(0, 0, 0, 0);
  tout->addLayout(gauche, 1);
  tout->addWidget(Scores_, 1);
}

void VuePar::Remplit(const std::vector<TableDonne>* tables, int donneur, Vulnerabilite vul, Langue langue) {
  Tables_ = tables;
  Langue_ = langue;
  FaitLangue(langue);
  Choisit(donneur, vul);
}

void VuePar::Choisit(int donneur, Vulnerabilite vul) {
  Remplissage_ = true;
  ChoisitDonnee(Donneur_, donneur);
  ChoisitDonnee(Vul_, static_cast<int>(vul));
  Remplissage_ = false;
  Calcule();
}

void VuePar::FaitLangue(Langue langue) {
  Langue_ = langue;
  Remplissage_ = true;
  RemplitJoueurs(Donneur_, OrdreDonneurs, langue);
  RemplitVul(Vul_, langue);
  Remplissage_ = false;
  Ecrit();
}

void VuePar::Calcule() {
  Bilan_ = Tables_ ? CalculeBilanPar(*Tables_, Donneur_->currentData().toInt(),
                                     static_cast<Vulnerabilite>(Vul_->currentData().toInt()))
                   : BilanPar{};
  Ecrit();
}

void VuePar::Ecrit() {
  const TextesFenetres& tf = TextesDe(Langue_);
  TeteDonneur_->setText(tf.Donneur);
  TeteVul_->setText(tf.Vulnerabilite);
  const auto part = [this](int64_t n) {
    return Pourcent(Bilan_.Donnes > 0 ? static_cast<double>(n) / static_cast<double>(Bilan_.Donnes) : 0.0, Langue_);
  };
  Moyenne_->setText(tf.ParMoyen.arg(TexteNombre(Bilan_.Moyenne(), 1, Langue_)));
  CampNS_->setText(tf.ParNordSud.arg(part(Bilan_.CampNS)));
  CampEO_->setText(tf.ParEstOuest.arg(part(Bilan_.CampEO)));
  Passees_->setText(tf.ParPasse.arg(part(Bilan_.Passees)));

  Scores_->horizontalHeaderItem(0)->setText(tf.TeteScore);
  Scores_->horizontalHeaderItem(1)->setText(tf.TeteDonnes);
  Scores_->horizontalHeaderItem(2)->setText(tf.TetePart);
  Scores_->setRowCount(static_cast<int>(Bilan_.Scores.size()));
  // The best scores for North-South first.
  int r = 0;
  for (auto it = Bilan_.Scores.rbegin(); it != Bilan_.Scores.rend(); ++it, ++r) {
    Cellule(Scores_, r, 0, QString::number(it->first));
    Cellule(Scores_, r, 1, QString::number(it->second));
    Cellule(Scores_, r, 2, part(it->second));
  }
}

// ---------------------------------------------------------------------------
// Two contracts compared.

VueComparaison::VueComparaison(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("VueComparaison"));
  A_ = CreeChoix(QStringLiteral("A"));
  B_ = CreeChoix(QStringLiteral("B"));
  TeteVul_ = Ligne(this, QStringLiteral("TeteVulComparaison"));
  Vul_ = new QComboBox(this);
  Vul_->setObjectName(QStringLiteral("VulComparaison"));
  RemplitVul(Vul_, Langue_);
  connect(Vul_, &QComboBox::currentIndexChanged, this, [this] {
    if (!Remplissage_) Calcule();
  });
  AMieux_ = Ligne(this, QStringLiteral("LabelAMieux"));
  Egal_ = Ligne(this, QStringLiteral("LabelEgal"));
  AMoins_ = Ligne(this, QStringLiteral("LabelAMoins"));
  Imps_ = Ligne(this, QStringLiteral("LabelImps"));
  MatchPoints_ = Ligne(this, QStringLiteral("LabelMatchPoints"));
  Remarque_ = Ligne(this, QStringLiteral("LabelRemarque"));
  Remarque_->setWordWrap(true);

  auto* choix = new QGridLayout;
  int r = 0;
  for (const Choix* c : {&A_, &B_}) {
    choix->addWidget(c->Tete, r, 0);
    choix->addWidget(c->Niveau, r, 1);
    choix->addWidget(c->Denomination, r, 2);
    choix->addWidget(c->Declarant, r, 3);
    ++r;
  }
  choix->addWidget(TeteVul_, r, 0);
  choix->addWidget(Vul_, r, 1, 1, 3);
  choix->setColumnStretch(4, 1);
  auto* tout = new QVBoxLayout(this);
  tout->setContentsMargins(0, 0, 0, 0);
  tout->addLayout(choix);
  tout->addSpacing(12);
  for (QLabel* l : {AMieux_, Egal_, AMoins_, Imps_, MatchPoints_, Remarque_}) tout->addWidget(l);
  tout->addStretch();
}

VueComparaison::Choix VueComparaison::CreeChoix(const QString& suffixe) {
  Choix c;
  c.Tete = Ligne(this, QStringLiteral("TeteContrat") + suffixe);
  c.Niveau = new QComboBox(this);
  c.Niveau->setObjectName(QStringLiteral("Niveau") + suffixe);
  for (int niveau = 1; niveau <= 7; ++niveau) c.Niveau->addItem(QString::number(niveau), niveau);
  c.Denomination = new QComboBox(this);
  c.Denomination->setObjectName(QStringLiteral("Denomination") + suffixe);
  for (int s = 1; s <= 5; ++s) c.Denomination->addItem(Q(LettresCouleur(s, Langue_)), s);
  c.Declarant = new QComboBox(this);
  c.Declarant->setObjectName(QStringLiteral("Declarant") + suffixe);
  RemplitJoueurs(c.Declarant, {Sud, Ouest, Nord, Est}, Langue_);
  for (QComboBox* liste : {c.Niveau, c.Denomination, c.Declarant})
    connect(liste, &QComboBox::currentIndexChanged, this, [this] {
      if (!Remplissage_) Calcule();
    });
  return c;
}

TcontratEtude VueComparaison::LitChoix(const Choix& c) const {
  return {c.Niveau->currentData().toInt(), c.Denomination->currentData().toInt(), c.Declarant->currentData().toInt()};
}

TcontratEtude VueComparaison::ContratA() const { return LitChoix(A_); }
TcontratEtude VueComparaison::ContratB() const { return LitChoix(B_); }

void VueComparaison::Remplit(const std::vector<TableDonne>* tables, const TcontratEtude& a, const TcontratEtude& b,
                             Vulnerabilite vul, Langue langue) {
  Tables_ = tables;
  FaitLangue(langue);
  Choisit(a, b, vul);
}

void VueComparaison::Choisit(const TcontratEtude& a, const TcontratEtude& b, Vulnerabilite vul) {
  Remplissage_ = true;
  for (const auto& [c, contrat] : {std::pair{&A_, a}, std::pair{&B_, b}}) {
    ChoisitDonnee(c->Niveau, contrat.Niveau);
    ChoisitDonnee(c->Denomination, contrat.Denomination);
    ChoisitDonnee(c->Declarant, contrat.Declarant);
  }
  ChoisitDonnee(Vul_, static_cast<int>(vul));
  Remplissage_ = false;
  Calcule();
}

void VueComparaison::FaitLangue(Langue langue) {
  Langue_ = langue;
  Remplissage_ = true;
  for (const Choix* c : {&A_, &B_}) {
    for (int s = 1; s <= 5; ++s) c->Denomination->setItemText(s - 1, Q(LettresCouleur(s, langue)));
    RemplitJoueurs(c->Declarant, {Sud, Ouest, Nord, Est}, langue);
  }
  RemplitVul(Vul_, langue);
  Remplissage_ = false;
  Ecrit();
}

void VueComparaison::Calcule() {
  Bilan_ = Tables_ ? CalculeComparaison(*Tables_, ContratA(), ContratB(),
                                        static_cast<Vulnerabilite>(Vul_->currentData().toInt()))
                   : BilanComparaison{};
  Ecrit();
}

void VueComparaison::Ecrit() {
  const TextesFenetres& tf = TextesDe(Langue_);
  A_.Tete->setText(tf.ContratA);
  B_.Tete->setText(tf.ContratB);
  TeteVul_->setText(tf.Vulnerabilite);
  AMieux_->setText(tf.AMieux.arg(Pourcent(Bilan_.PartAMieux(), Langue_)));
  Egal_->setText(tf.Egal.arg(Pourcent(Bilan_.PartEgales(), Langue_)));
  AMoins_->setText(tf.AMoins.arg(Pourcent(Bilan_.PartBMieux(), Langue_)));
  const double imps = Bilan_.ImpsMoyens();
  Imps_->setText(tf.ImpsMoyens.arg((imps > 0 ? QStringLiteral("+") : QString()) + TexteNombre(imps, 2, Langue_)));
  MatchPoints_->setText(tf.MatchPoints.arg(Pourcent(Bilan_.MatchPointsA(), Langue_)));
  const TcontratEtude a = ContratA(), b = ContratB();
  if (a == b)
    Remarque_->setText(tf.MemeContrat);
  else if (a.Declarant % 2 != b.Declarant % 2)
    Remarque_->setText(tf.CampAdverse);
  else
    Remarque_->clear();
}

// ---------------------------------------------------------------------------
// The opening leads.

VueEntames::VueEntames(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("VueEntames"));
  Titre_ = Ligne(this, QStringLiteral("TitreEntames"));
  Table_ = CreeTable(this, QStringLiteral("TableEntames"), 4 + 4 + NbPlacesCarte, 4);
  Table_->setSelectionMode(QAbstractItemView::NoSelection);
  Battable_ = Ligne(this, QStringLiteral("LabelBattable"));
  auto* tout = new QVBoxLayout(this);
  tout->setContentsMargins(0, 0, 0, 0);
  tout->addWidget(Titre_);
  tout->addWidget(Table_, 1);
  tout->addWidget(Battable_);
}

void VueEntames::Remplit(const BilanEntames& bilan, const TcontratEtude& contrat, Langue langue) {
  Bilan_ = bilan;
  Contrat_ = contrat;
  Langue_ = langue;
  Ecrit();
}

void VueEntames::FaitLangue(Langue langue) {
  Langue_ = langue;
  Ecrit();
}

void VueEntames::Ecrit() {
  const TextesFenetres& tf = TextesDe(Langue_);
  if (Contrat_.Declarant >= 1 && Contrat_.Declarant <= 4)
    Titre_->setText(tf.TitreEntames.arg(TexteNiveauDenomination(Contrat_.Niveau, Contrat_.Denomination, Langue_),
                                        NomCourt(Contrat_.Declarant, Langue_),
                                        NomCourt(Suivant[Contrat_.Declarant], Langue_)));
  Table_->horizontalHeaderItem(0)->setText(tf.TeteEntame);
  Table_->horizontalHeaderItem(1)->setText(tf.TeteNbEntames);
  Table_->horizontalHeaderItem(2)->setText(tf.TeteChute);
  Table_->horizontalHeaderItem(3)->setText(tf.TeteDefense);
  int r = 0;
  const auto ligne = [&](const QString& nom, const CompteEntame& compte, bool premiere) {
    Cellule(Table_, r, 0, nom, premiere);
    Cellule(Table_, r, 1, QString::number(compte.Donnes));
    // No such lead in the sample: no figures rather than 0 %.
    const bool vide = compte.Donnes == 0;
    Cellule(Table_, r, 2, vide ? QStringLiteral("\u2014") : Pourcent(compte.PartChutes(), Langue_));
    Cellule(Table_, r, 3, vide ? QStringLiteral("\u2014") : TexteNombre(compte.MoyenneDefense(), 2, Langue_));
    ++r;
  };
  // Suits spades to clubs, then by length, then by the card's place; the
  // first line of each group in bold.
  for (int s = Pique; s >= Trefle; --s) ligne(tf.Couleurs[Pique - s], Bilan_.ParCouleur[s], s == Pique);
  for (int k = 0; k < 4; ++k) ligne(tf.RangsLongueur[k], Bilan_.ParRangLongueur[k], k == 0);
  for (int k = 0; k < NbPlacesCarte; ++k) ligne(tf.PlacesCarte[k], Bilan_.ParPlace[k], k == 0);
  const double battable =
      Bilan_.Donnes > 0 ? static_cast<double>(Bilan_.Battables) / static_cast<double>(Bilan_.Donnes) : 0.0;
  Battable_->setText(tf.Battable.arg(Pourcent(battable, Langue_)));
}

}  // namespace tirvalde
