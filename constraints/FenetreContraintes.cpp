#include "constraints/FenetreContraintes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QToolButton>
#include <algorithm>

#include "fenetres/Controles.h"
#include "fenetres/Dialogues.h"
#include "fenetres/EtatProgramme.h"
#include "fenetres/Ressources.h"
#include "fenetres/TextesFenetres.h"
#include "model/Langue.h"
#include "model/Textes.h"
#include "run/PhaseComposition.h"

namespace tirvalde {

namespace {

// Lists of the window by row (player South, West, North, East) and column;
// each cell holds the numbers of its minimum and maximum lists.  The grids'
// columns run spades, hearts, diamonds, clubs from left to right.
using Cellules = std::array<std::array<std::array<int, 2>, 4>, 4>;

constexpr Cellules ListesLongueurs{{
    {{{3, 4}, {5, 6}, {7, 8}, {9, 10}}},
    {{{15, 25}, {26, 27}, {28, 29}, {30, 31}}},
    {{{32, 33}, {34, 35}, {36, 37}, {38, 39}}},
    {{{40, 41}, {42, 43}, {44, 45}, {46, 47}}},
}};
constexpr Cellules ListesGrille2{{
    {{{16, 17}, {18, 19}, {20, 21}, {22, 23}}},
    {{{48, 49}, {50, 51}, {52, 53}, {54, 55}}},
    {{{56, 57}, {58, 59}, {60, 61}, {62, 63}}},
    {{{64, 65}, {66, 67}, {68, 69}, {70, 71}}},
}};
// Columns: high-card points, points with length, tricks, aces.
constexpr Cellules ListesPoints{{
    {{{1, 2}, {73, 74}, {82, 81}, {90, 89}}},
    {{{11, 12}, {75, 76}, {86, 83}, {94, 91}}},
    {{{13, 14}, {77, 78}, {87, 84}, {95, 92}}},
    {{{24, 72}, {79, 80}, {88, 85}, {96, 93}}},
}};

// Values offered by the minimum and maximum lists of each group.
struct Plage {
  int MaxDuMin, MaxDuMax;
};
constexpr Plage PlageLongueurs{9, 13}, PlageGrille2{10, 10};
constexpr std::array<Plage, 4> PlagesPoints{{{25, 34}, {28, 36}, {13, 13}, {4, 4}}};

// Layout for a 1024 x 768 screen, scaled afterwards.
constexpr int XLettres = 20, LargeurLettre = 24;
constexpr int XColonne0 = 50, PasColonne = 150, LargeurColonne = 145;
constexpr int DecalageMin = 8, DecalageMax = 75, LargeurListe = 62, HauteurListe = 24;
constexpr int PasLigne = 30, HauteurTete = 18;
constexpr int HautBandes = 130, BasBandes = 424;
constexpr int YTeteGrille1 = 134, YLignesGrille1 = 156;
constexpr int YTeteGrille2 = 280, YLignesGrille2 = 302;
constexpr int HautSarcelle = 436, BasSarcelle = 584;
constexpr int YTetePoints = 440, YLignesPoints = 462;
constexpr int HauteurPolice = 14;

int XColonne(int k) { return XColonne0 + k * PasColonne; }

QString TexteEntree(int valeur, bool espaceFinale) {
  QString texte = valeur < 10 ? QStringLiteral(" %1").arg(valeur) : QString::number(valeur);
  if (espaceFinale && valeur >= 9) texte += QLatin1Char(' ');
  return texte;
}

void SelectionneValeur(QComboBox* liste, int valeur) {
  for (int i = 0; i < liste->count(); ++i)
    if (LitEntier(liste->itemText(i)) == valeur) {
      liste->setCurrentIndex(i);
      return;
    }
}

QLabel* Bande(QWidget* parent, const QString& nom, const QColor& couleur, const QRect& r) {
  auto* bande = new QLabel(parent);
  bande->setObjectName(nom);
  bande->setAutoFillBackground(true);
  QPalette p = bande->palette();
  p.setColor(QPalette::Window, couleur);
  bande->setPalette(p);
  bande->setGeometry(r);
  return bande;
}

QLabel* Etiquette(QWidget* parent, const QString& nom, const QRect& r, const QColor& encre = Qt::black) {
  auto* label = new QLabel(parent);
  label->setObjectName(nom);
  label->setAlignment(Qt::AlignCenter);
  label->setFont(CreePolice(QStringLiteral("MS Sans Serif"), HauteurPolice));
  QPalette p = label->palette();
  p.setColor(QPalette::WindowText, encre);
  label->setPalette(p);
  label->setGeometry(r);
  return label;
}

}  // namespace

std::optional<int> LitEntier(const QString& texte) {
  QString chiffres = texte;
  chiffres.remove(QLatin1Char(' '));
  bool lu = false;
  const int valeur = chiffres.toInt(&lu, 10);
  if (!lu) return std::nullopt;
  return valeur;
}

TForm1::TForm1(EtatProgramme& etat, Dialogues& dialogues, QWidget* parent)
    : QWidget(parent), Etat(etat), Dialogues_(dialogues) {
  FormCreate();
}

void TForm1::FormCreate() {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("Fixe paramètres donne aléatoire"));
  setWindowFlag(Qt::FramelessWindowHint);
  setAutoFillBackground(true);
  QPalette fond = palette();
  fond.setColor(QPalette::Window, fond.color(QPalette::ToolTipBase));
  setPalette(fond);
  setFont(CreePolice(QStringLiteral("MS Sans Serif"), HauteurPolice));
  resize(LargeurReference, HauteurReference);

  // Coloured bands behind the four suit columns, spades to clubs.
  const std::array<QColor, 4> couleursBandes{Qt::black, Qt::red, Qt::red, Qt::black};
  const std::array<QString, 4> nomsBandes{QStringLiteral("Label18"), QStringLiteral("Label20"),
                                          QStringLiteral("Label22"), QStringLiteral("Label19")};
  for (int k = 0; k < 4; ++k)
    Bandes_[k] = Bande(this, nomsBandes[k], couleursBandes[k],
                       QRect(XColonne(k), HautBandes, LargeurColonne, BasBandes - HautBandes));
  Label42 = Bande(
      this, QStringLiteral("Label42"), QColor(0, 128, 128),
      QRect(XLettres - 5, HautSarcelle, XColonne(3) + LargeurColonne + 5 - (XLettres - 5), BasSarcelle - HautSarcelle));

  // Headings "Min" / "Max" of the two grids: Label9..16, then Label26..33.
  int numeroTete = 9;
  for (int grille = 0; grille < 2; ++grille) {
    const int y = grille == 0 ? YTeteGrille1 : YTeteGrille2;
    if (grille == 1) numeroTete = 26;
    for (int k = 0; k < 4; ++k)
      for (int m = 0; m < 2; ++m) {
        QLabel* tete = Etiquette(
            this, QStringLiteral("Label%1").arg(numeroTete++),
            QRect(XColonne(k) + (m == 0 ? DecalageMin : DecalageMax), y, LargeurListe, HauteurTete), Qt::white);
        tete->setText(m == 0 ? QStringLiteral("Min") : QStringLiteral("Max"));
      }
  }

  // Row letters of the grids and of the points rows.
  const std::array<int, 4> lettres1{1, 2, 7, 8}, lettres2{21, 34, 35, 36}, lettresPoints{38, 39, 40, 41};
  for (int p = 0; p < 4; ++p) {
    LettresGrille1_[p] = Etiquette(this, QStringLiteral("Label%1").arg(lettres1[p]),
                                   QRect(XLettres, YLignesGrille1 + p * PasLigne, LargeurLettre, HauteurListe));
    LettresGrille2_[p] = Etiquette(this, QStringLiteral("Label%1").arg(lettres2[p]),
                                   QRect(XLettres, YLignesGrille2 + p * PasLigne, LargeurLettre, HauteurListe));
    LettresPoints_[p] =
        Etiquette(this, QStringLiteral("Label%1").arg(lettresPoints[p]),
                  QRect(XLettres, YLignesPoints + p * PasLigne, LargeurLettre, HauteurListe), Qt::white);
  }
  const std::array<int, 4> tetesPoints{17, 37, 3, 25};
  for (int k = 0; k < 4; ++k)
    TetesPoints_[k] = Etiquette(this, QStringLiteral("Label%1").arg(tetesPoints[k]),
                                QRect(XColonne(k), YTetePoints, LargeurColonne, HauteurTete), Qt::white);

  // The 96 lists.
  const auto creeCellule = [this](const std::array<int, 2>& numeros, const Plage& plage, int x, int y,
                                  bool espaceFinale) {
    for (int m = 0; m < 2; ++m) {
      auto* liste = new QComboBox(this);
      liste->setObjectName(QStringLiteral("ComboBox%1").arg(numeros[m]));
      liste->setFont(CreePolice(QStringLiteral("MS Sans Serif"), HauteurPolice));
      const int dernier = m == 0 ? plage.MaxDuMin : plage.MaxDuMax;
      for (int v = 0; v <= dernier; ++v) liste->addItem(TexteEntree(v, espaceFinale && m == 1));
      liste->setMaxVisibleItems(dernier + 1);
      SaisieNombre::Installe(liste);
      liste->setGeometry(x + (m == 0 ? DecalageMin : DecalageMax), y, LargeurListe, HauteurListe);
      Listes_[numeros[m]] = liste;
    }
  };
  for (int p = 0; p < 4; ++p)
    for (int k = 0; k < 4; ++k) {
      creeCellule(ListesLongueurs[p][k], PlageLongueurs, XColonne(k), YLignesGrille1 + p * PasLigne, true);
      creeCellule(ListesGrille2[p][k], PlageGrille2, XColonne(k), YLignesGrille2 + p * PasLigne, false);
      creeCellule(ListesPoints[p][k], PlagesPoints[k], XColonne(k), YLignesPoints + p * PasLigne, k == 2);
    }

  // South's shape list and its heading, right of the clubs band.
  const int xListe = XColonne(3) + LargeurColonne + 20;
  const int largeurListe = XColonne(2) + LargeurColonne - XColonne(1);  // hearts band to tricks heading
  // The heading may run past the list's right edge, never past the window's.
  Label24 = Etiquette(this, QStringLiteral("Label24"),
                      QRect(xListe, HautBandes - 20, LargeurReference - 10 - xListe, HauteurTete));
  Label24->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  CheckListBox1 = new QListWidget(this);
  CheckListBox1->setObjectName(QStringLiteral("CheckListBox1"));
  CheckListBox1->setFont(CreePolice(QStringLiteral("MS Sans Serif"), HauteurPolice));
  CheckListBox1->setGeometry(xListe, HautBandes, largeurListe, BasBandes - HautBandes);
  CheckListBox1->setUniformItemSizes(true);
  for (int i = 0; i < NbFormesSud; ++i) {
    auto* entree = new QListWidgetItem(CheckListBox1);
    entree->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    entree->setCheckState(Qt::Unchecked);
  }
  connect(CheckListBox1, &QListWidget::itemChanged, this, &TForm1::NewCheck);

  // Band under the list, the program's name at the bottom edge of the teal band.
  Label43 = Bande(this, QStringLiteral("Label43"), QColor(230, 225, 214),
                  QRect(xListe, HautSarcelle, largeurListe, BasSarcelle - HautSarcelle));
  Label23 = Etiquette(this, QStringLiteral("Label23"), QRect(xListe, BasSarcelle, largeurListe, 50), QColor(0, 0, 128));
  Label23->setFont(CreePolice(QStringLiteral("MS Sans Serif"), 50, true));
  Label23->setText(QStringLiteral("Tirvalde"));

  Label4 = Etiquette(this, QStringLiteral("Label4"), QRect(XColonne(0), 0, 100, 48), QColor(0, 0, 128));
  Label4->setFont(CreePolice(QStringLiteral("MS Sans Serif"), 22, true));
  Label4->setWordWrap(true);

  for (int k = 0; k < 4; ++k) {
    ImagesCouleurs_[k] = new TImage(this);
    ImagesCouleurs_[k]->setObjectName(QStringLiteral("Image%1").arg(k + 1));
    ImagesCouleurs_[k]->setScaledContents(true);
  }
  Image5 = new TImage(this);
  Image5->setObjectName(QStringLiteral("Image5"));
  Image5->setScaledContents(true);

  for (int b = 1; b <= 6; ++b) {
    auto* bouton = new QToolButton(this);
    bouton->setObjectName(QStringLiteral("SpeedButton%1").arg(b));
    bouton->setAutoRaise(false);
    bouton->setToolTipDuration(10000);
    Boutons_[b] = bouton;
  }
  connect(Boutons_[1], &QToolButton::clicked, this, &TForm1::SpeedButton1Click);
  connect(Boutons_[2], &QToolButton::clicked, this, &TForm1::SpeedButton2Click);
  connect(Boutons_[3], &QToolButton::clicked, this, &TForm1::SpeedButton3Click);
  connect(Boutons_[4], &QToolButton::clicked, this, &TForm1::SpeedButton4Click);
  connect(Boutons_[5], &QToolButton::clicked, this, &TForm1::SpeedButton5Click);
  connect(Boutons_[6], &QToolButton::clicked, this, &TForm1::SpeedButton6Click);

  // The study's options; placed beside the compute button once the buttons
  // and the title line are in place (PlaceOptions).
  CaseTable = new QCheckBox(this);
  CaseTable->setObjectName(QStringLiteral("CaseTable"));
  CaseEntames = new QCheckBox(this);
  CaseEntames->setObjectName(QStringLiteral("CaseEntames"));
  LabelNiveau = Etiquette(this, QStringLiteral("LabelNiveau"), QRect(0, 0, 60, HauteurListe), QColor(0, 0, 128));
  ListeNiveau = new QComboBox(this);
  ListeNiveau->setObjectName(QStringLiteral("ListeNiveau"));
  ListeNiveau->setFont(CreePolice(QStringLiteral("MS Sans Serif"), HauteurPolice));
  // Its width follows the game's name in each language (by default a list
  // keeps the width it had when first shown).
  ListeNiveau->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  ListeNiveau->addItem(QString());  // the game, named by FaitLangue
  for (int niveau = 1; niveau <= 7; ++niveau) ListeNiveau->addItem(QString::number(niveau));
  for (QCheckBox* c : {CaseTable, CaseEntames}) {
    c->setFont(CreePolice(QStringLiteral("MS Sans Serif"), HauteurPolice));
    QPalette p = c->palette();
    p.setColor(QPalette::WindowText, QColor(0, 0, 128));
    c->setPalette(p);
    connect(c, &QCheckBox::toggled, this, &TForm1::LitOptions);
  }
  connect(ListeNiveau, &QComboBox::currentIndexChanged, this, &TForm1::LitOptions);
  CaseTable->setChecked(Etat.EtudeTable);
  CaseEntames->setChecked(Etat.EtudeEntames);
  ListeNiveau->setCurrentIndex(std::clamp(Etat.NiveauEntames, 0, 7));
  LitOptions();

  Initialise();
  EchelleControles(this, GenreFenetre::Contraintes, Etat.Ecran);
  resize(Echelle(LargeurReference, Etat.Ecran.EchelleX), Echelle(HauteurReference, Etat.Ecran.EchelleY));
  PlaceImagesEtBoutons();
  ChargeImages();
  FaitLangue();
}

void TForm1::PlaceImagesEtBoutons() {
  const bool grand = Etat.Ecran.Grand();
  const QRect pique = Bandes_[0]->geometry(), trefle = Bandes_[3]->geometry();
  const QRect sarcelle = Label42->geometry(), nom = Label23->geometry(), liste = CheckListBox1->geometry();

  // Suit pictures centred over their bands.
  const int cote = grand ? 84 : 56, ecart = grand ? 90 : 60;
  for (int k = 0; k < 4; ++k) {
    const QRect bande = Bandes_[k]->geometry();
    ImagesCouleurs_[k]->setGeometry(bande.x() + (bande.width() - cote) / 2, bande.y() - ecart, cote, cote);
  }

  // Buttons: reset, compute, quit, help share one width; then the two flags.
  const int x0 = grand ? LettresGrille2_[0]->x() : pique.x();
  const int droiteTetes = TetesPoints_[2]->x() + TetesPoints_[2]->width();
  const int u = grand ? (trefle.x() + trefle.width() - x0 - 219) / 4 : (droiteTetes - x0 - 154) / 4;
  const int hauteur = grand ? 68 : 48;
  const int y = sarcelle.y() + sarcelle.height() + Echelle(20, Etat.Ecran.EchelleY);
  const std::array<int, 4> ordre{4, 5, 6, 3};
  for (int i = 0; i < 4; ++i) Boutons_[ordre[i]]->setGeometry(x0 + i * u, y, u, hauteur);
  const int largeurDrapeau = grand ? 102 : 72;
  Boutons_[1]->setGeometry(x0 + 4 * u + (grand ? 10 : 7), y, largeurDrapeau, hauteur);
  Boutons_[2]->setGeometry(x0 + 4 * u + (grand ? 117 : 78), y, largeurDrapeau, hauteur);

  // Band under the list down to the buttons' bottom.
  Label43->setGeometry(liste.x(), sarcelle.y(), liste.width(), y + hauteur - sarcelle.y());

  if (grand) {
    Image5->setGeometry(liste.x() + liste.width() / 2 - 44, sarcelle.y() + sarcelle.height() / 3, 88, 93);
    Label4->setGeometry(pique.x(), pique.y() - 90 - hauteur, trefle.x() + trefle.width() - pique.x(), hauteur);
  } else {
    Image5->setGeometry(nom.x() + nom.width() / 2 - 44, nom.y() + nom.height() + 10, 58, 62);
    const QRect anglais = Boutons_[2]->geometry();
    Label4->setGeometry(x0, Boutons_[1]->y() + hauteur + 10, anglais.x() + anglais.width() - x0, hauteur);
  }
  Label23->raise();
  Image5->raise();
}

void TForm1::ChargeImages() {
  const QString dossier = QStringLiteral("Images/") + Etat.Ecran.ClasseEcran + QLatin1Char('/');
  const auto charge = [&dossier](const QString& fichier) {
    const QString chemin = CheminRessource(dossier + fichier);
    return chemin.isEmpty() ? QPixmap() : QPixmap(chemin);
  };
  const std::array<QString, 4> couleurs{QStringLiteral("Pique.bmp"), QStringLiteral("Coeur.bmp"),
                                        QStringLiteral("Carreau.bmp"), QStringLiteral("Trefle.bmp")};
  for (int k = 0; k < 4; ++k) ImagesCouleurs_[k]->setPixmap(charge(couleurs[k]));
  Image5->setPixmap(charge(QStringLiteral("jokerMaitre.bmp")));

  const std::array<std::pair<int, QString>, 6> boutons{{{1, QStringLiteral("Francais.bmp")},
                                                        {2, QStringLiteral("Anglais.bmp")},
                                                        {4, QStringLiteral("Semeuse.bmp")},
                                                        {5, QStringLiteral("Newton.bmp")},
                                                        {6, QStringLiteral("Luke.bmp")},
                                                        {3, QStringLiteral("bouee.bmp")}}};
  for (const auto& [numero, fichier] : boutons) {
    QToolButton* bouton = Boutons_[numero];
    const QPixmap image = charge(fichier);
    if (image.isNull()) {
      bouton->setIcon(QIcon());
      bouton->setToolButtonStyle(Qt::ToolButtonTextOnly);
      continue;
    }
    bouton->setIcon(QIcon(image));
    const int cote = bouton->height() - 8;
    const bool legende = Etat.Ecran.Grand() && numero >= 3;
    const int largeur = legende ? cote : bouton->width() - 8;
    bouton->setIconSize(image.size().scaled(largeur, cote, Qt::KeepAspectRatio));
    bouton->setToolButtonStyle(legende ? Qt::ToolButtonTextBesideIcon : Qt::ToolButtonIconOnly);
  }
}

void TForm1::FaitLangue() {
  const TableLangue& t = RemplitLangue(Etat.Langue);
  const TextesFenetres& tf = TextesDe(Etat.Langue);

  // Help, reset, compute, quit: captions on large screens, hints on small
  // ones (where the buttons show only their pictures).  A button whose
  // picture is missing shows its text in any case.
  const std::array<std::pair<int, std::string>, 4> textes{
      {{3, t.BoutonAide}, {4, t.BoutonInitialiser}, {5, t.BoutonCalculer}, {6, t.BoutonQuitter}}};
  for (const auto& [numero, texte] : textes) {
    QToolButton* bouton = Boutons_[numero];
    const bool sansImage = bouton->icon().isNull();
    if (Etat.Ecran.Grand() || sansImage) {
      bouton->setText(Q(texte));
      bouton->setToolTip(QString());
    } else {
      bouton->setText(QString());
      bouton->setToolTip(Q(texte));
    }
  }
  Boutons_[1]->setText(Boutons_[1]->icon().isNull() ? tf.Francais : QString());
  Boutons_[2]->setText(Boutons_[2]->icon().isNull() ? tf.Anglais : QString());

  for (int p = 0; p < 4; ++p) {
    const QString lettre = Q(t.LettresLignes[p]);
    LettresGrille1_[p]->setText(lettre);
    LettresGrille2_[p]->setText(lettre);
    LettresPoints_[p]->setText(lettre);
  }
  TetesPoints_[0]->setText(Q(t.TetePH));
  TetesPoints_[1]->setText(Q(t.TetePHL));
  TetesPoints_[2]->setText(Q(t.TeteLevees));
  TetesPoints_[3]->setText(Q(t.TeteAs));
  Label4->setText(Q(t.LigneTitre));
  Label24->setText(Q(t.TeteListeFormes));

  // The entries keep their ticks; only their texts change.
  ChangeCoches_ = true;
  const QFontMetrics mesure(CheckListBox1->font());
  const int hauteurEntree =
      std::max(mesure.height(), (CheckListBox1->height() - 2 * CheckListBox1->frameWidth()) / NbFormesSud);
  for (int i = 0; i < NbFormesSud; ++i) {
    QListWidgetItem* entree = CheckListBox1->item(i);
    entree->setText(Q(t.FormesSud[i]));
    entree->setSizeHint(QSize(mesure.horizontalAdvance(entree->text()) + 3 * mesure.height(), hauteurEntree));
  }
  ChangeCoches_ = false;

  // The title line wraps when it is wider than its place.
  const QRect titre = Label4->geometry();
  const int hauteurTitre = Label4->heightForWidth(titre.width());
  if (hauteurTitre > titre.height()) Label4->setGeometry(titre.x(), titre.y(), titre.width(), hauteurTitre);

  CaseTable->setText(tf.OptionTable);
  CaseEntames->setText(tf.OptionEntames);
  LabelNiveau->setText(tf.NiveauEntames);
  ListeNiveau->setItemText(0, tf.Manche);
  PlaceOptions();
}

void TForm1::PlaceOptions() {
  // One line from the compute button's left edge, under the buttons and,
  // on small screens, under the title line that stands below them.
  const QRect calcul = Boutons_[5]->geometry();
  int y = calcul.y() + calcul.height();
  if (!Etat.Ecran.Grand()) y = std::max(y, Label4->y() + Label4->height());
  y += Echelle(6, Etat.Ecran.EchelleY);
  const int hauteur = Echelle(HauteurListe, Etat.Ecran.EchelleY);
  const int ecart = Echelle(16, Etat.Ecran.EchelleX);
  int x = calcul.x();
  for (QWidget* w : std::initializer_list<QWidget*>{CaseTable, CaseEntames, LabelNiveau, ListeNiveau}) {
    const int largeur =
        w == LabelNiveau ? QFontMetrics(w->font()).horizontalAdvance(LabelNiveau->text()) + 6 : w->sizeHint().width();
    w->setGeometry(x, y, largeur, hauteur);
    x += largeur + (w == LabelNiveau ? 2 : ecart);
  }
}

void TForm1::LitOptions() {
  Etat.EtudeTable = CaseTable->isChecked();
  Etat.EtudeEntames = CaseEntames->isChecked();
  Etat.NiveauEntames = ListeNiveau->currentIndex();
  LabelNiveau->setEnabled(Etat.EtudeEntames);
  ListeNiveau->setEnabled(Etat.EtudeEntames);
}

void TForm1::Initialise() {
  const auto neutres = [this](const Cellules& cellules, const std::array<Plage, 4>& plages) {
    for (int p = 0; p < 4; ++p)
      for (int k = 0; k < 4; ++k) {
        SelectionneValeur(Liste(cellules[p][k][0]), 0);
        SelectionneValeur(Liste(cellules[p][k][1]), plages[k].MaxDuMax);
      }
  };
  neutres(ListesLongueurs, {PlageLongueurs, PlageLongueurs, PlageLongueurs, PlageLongueurs});
  neutres(ListesGrille2, {PlageGrille2, PlageGrille2, PlageGrille2, PlageGrille2});
  neutres(ListesPoints, PlagesPoints);

  ChangeCoches_ = true;
  for (int i = 0; i < CheckListBox1->count(); ++i) CheckListBox1->item(i)->setCheckState(Qt::Unchecked);
  ChangeCoches_ = false;

  Etat.Modele = ModeleContraintes::Neutre();
  Etat.VideEtude();
}

void TForm1::NewCheck(QListWidgetItem* entree) {
  if (ChangeCoches_ || entree == nullptr) return;
  ChangeCoches_ = true;
  for (int i = 0; i < CheckListBox1->count(); ++i) {
    QListWidgetItem* autre = CheckListBox1->item(i);
    if (autre != entree && autre->checkState() != Qt::Unchecked) autre->setCheckState(Qt::Unchecked);
  }
  ChangeCoches_ = false;
}

std::optional<int> TForm1::Question(const std::string& titre, const std::string& question, const QString& defaut,
                                    int minimum, int maximum) {
  const TableLangue& t = RemplitLangue(Etat.Langue);
  for (;;) {
    const QString reponse = Dialogues_.Demande(this, Q(titre), Q(question), defaut);
    const std::optional<int> valeur = LitEntier(reponse);
    if (!valeur) {
      Dialogues_.Informe(this, TextesDe(Etat.Langue).EntierInvalide.arg(reponse));
      return std::nullopt;
    }
    if (*valeur == 0) return std::nullopt;
    if (*valeur >= minimum && *valeur <= maximum) return valeur;
    Dialogues_.Informe(this, Q(Remplit(t.ReponseHorsLimites, {std::to_string(minimum), std::to_string(maximum)})));
  }
}

void TForm1::Valide() {
  ModeleContraintes modele = ModeleContraintes::Neutre();
  bool lu = true;
  const auto lit = [this, &lu](int numero, int& champ) {
    if (!lu) return;
    const QString texte = Liste(numero)->currentText();
    const std::optional<int> valeur = LitEntier(texte);
    if (!valeur) {
      Dialogues_.Informe(this, TextesDe(Etat.Langue).EntierInvalide.arg(texte));
      lu = false;
      return;
    }
    champ = *valeur;
  };
  for (int p = 1; p <= 4; ++p) {
    for (int k = 0; k < 4; ++k) {
      const int s = 4 - k;  // columns run spades to clubs
      lit(ListesLongueurs[p - 1][k][0], modele.LongMin[p][s]);
      lit(ListesLongueurs[p - 1][k][1], modele.LongMax[p][s]);
      lit(ListesGrille2[p - 1][k][0], modele.Grille2Min[p][s]);
      lit(ListesGrille2[p - 1][k][1], modele.Grille2Max[p][s]);
    }
    const auto& points = ListesPoints[p - 1];
    lit(points[0][0], modele.PHMin[p]);
    lit(points[0][1], modele.PHMax[p]);
    lit(points[1][0], modele.PHLMin[p]);
    lit(points[1][1], modele.PHLMax[p]);
    lit(points[2][0], modele.LeveesMin[p]);
    lit(points[2][1], modele.LeveesMax[p]);
    lit(points[3][0], modele.AsMin[p]);
    lit(points[3][1], modele.AsMax[p]);
  }
  if (!lu) return;
  for (int i = 0; i < NbFormesSud; ++i) modele.FormesSud[i] = CheckListBox1->item(i)->checkState() == Qt::Checked;
  RestreintLongueursSud(modele);
  // The flags are worked out afresh from this reading, so that a player
  // constrained in an abandoned attempt does not stay flagged.
  modele.CalculeDrapeaux();
  Etat.Modele = modele;

  const TableLangue& t = RemplitLangue(Etat.Langue);
  if (!Coherent(modele)) {
    Dialogues_.Informe(this, Q(t.MessageIncoherence));
    Initialise();
    return;
  }

  const std::optional<int> couleur = Question(t.TitreCouleur, t.QuestionCouleur, QStringLiteral("5"), 1, 5);
  if (!couleur) return;
  Etat.CouleurEtudiee = *couleur;
  const std::optional<int> declarant = Question(t.TitreDeclarant, t.QuestionDeclarant, QStringLiteral("1"), 1, 4);
  if (!declarant) return;
  Etat.Declarant = *declarant;
  const std::optional<int> nombre =
      Question(t.TitreEchantillon, t.QuestionEchantillon, QStringLiteral("200"), 1, MaxDonnes);
  if (!nombre) return;
  Etat.NbDonnes = *nombre;
  LitOptions();

  emit etudeDemandee();
}

void TForm1::SpeedButton1Click() {
  Etat.Langue = Langue::Francais;
  FaitLangue();
  emit langueChoisie(Etat.Langue);
}

void TForm1::SpeedButton2Click() {
  Etat.Langue = Langue::Anglais;
  FaitLangue();
  emit langueChoisie(Etat.Langue);
}

void TForm1::SpeedButton3Click() {
  const QString relatif = DocumentAide(Etat.Langue);
  const QString chemin = CheminRessource(relatif);
  const TextesFenetres& tf = TextesDe(Etat.Langue);
  if (chemin.isEmpty()) {
    Dialogues_.Informe(this, tf.AideAbsente.arg(relatif));
    return;
  }
  if (!Dialogues_.OuvreDocument(chemin)) Dialogues_.Informe(this, tf.AideNonOuverte.arg(chemin));
}

void TForm1::SpeedButton4Click() { Initialise(); }

void TForm1::SpeedButton5Click() { Valide(); }

void TForm1::SpeedButton6Click() { emit sortieDemandee(); }

}  // namespace tirvalde
