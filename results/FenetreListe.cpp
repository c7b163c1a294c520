#include "results/FenetreListe.h"

#include <QCloseEvent>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <fstream>

#include "app/Dialogues.h"
#include "app/EtatProgramme.h"
#include "app/Ressources.h"
#include "app/TextesFenetres.h"
#include "results/FenetreResultats.h"
#include "results/Listing.h"
#include "results/Pbn.h"

namespace tirvalde {

TForm3::TForm3(EtatProgramme& etat, Dialogues& dialogues, QWidget* parent)
    : QWidget(parent), Etat(etat), Dialogues_(dialogues) {
  FormCreate();
}

void TForm3::FormCreate() {
  setObjectName(QStringLiteral("Form3"));
  setWindowTitle(QStringLiteral("Tirvalde"));
  resize(LargeurReference, HauteurReference);

  Memo1 = new QPlainTextEdit(this);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo1->setReadOnly(true);
  Memo1->setGeometry(0, 0, 1024, 760);
  Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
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

  FaitLangue();
  EchelleControles(this, GenreFenetre::Liste, Etat.Ecran);
  resize(Echelle(LargeurReference, Etat.Ecran.EchelleX), Echelle(HauteurReference, Etat.Ecran.EchelleY));
}

void TForm3::FaitLangue() {
  Button1->setText(QString::fromStdString(RemplitLangue(Etat.Langue).BoutonRetour));
  Button2->setText(TextesDe(Etat.Langue).EnregistrerPbn);
}

void TForm3::AfficheMains() {
  Button2->setEnabled(Etat.Stock.NbDonnes() > 0);
  if (Etat.Stock.NbEssais == 0) {
    Memo1->clear();
    TexteValide_ = false;
    return;
  }
  if (TexteValide_ && TexteEtude_ == Etat.NumeroEtude && TexteLangue_ == Etat.Langue) return;
  // The whole listing is built once as one text and handed to the memo in
  // one call: adding it line by line through the widget is far slower.
  Memo1->setPlainText(QString::fromStdString(tirvalde::AfficheMains(Etat.Stock, Etat.Langue)));
  TexteValide_ = true;
  TexteEtude_ = Etat.NumeroEtude;
  TexteLangue_ = Etat.Langue;
}

void TForm3::Button1Click() {
  hide();
  if (Form2_ != nullptr) {
    Form2_->showMaximized();
    Form2_->RemplitTableauEtRapport();
  }
}

void TForm3::Button2Click() {
  if (Etat.Stock.NbDonnes() == 0) return;
  const TextesFenetres& tf = TextesDe(Etat.Langue);
  const QString chemin =
      Dialogues_.FichierAEcrire(this, tf.TitreEnregistrement, QStringLiteral("tirvalde.pbn"), tf.FiltrePbn);
  if (chemin.isEmpty()) return;
  OptionsPbn options;
  options.Declarant = Etat.Declarant;
  options.CouleurEtudiee = Etat.CouleurEtudiee;
  if (Etat.LeveesDeclarant.size() == Etat.Stock.Donnes.size()) options.LeveesDeclarant = &Etat.LeveesDeclarant;
  bool ecrit = false;
  {
    std::ofstream sortie(QFile::encodeName(chemin).toStdString(), std::ios::binary | std::ios::trunc);
    if (sortie) {
      EcritPbn(sortie, Etat.Stock.Donnes, options);
      sortie.close();
      ecrit = !sortie.fail();
    }
  }
  if (!ecrit) {
    Dialogues_.Informe(this, tf.EcritureImpossible.arg(chemin));
    return;
  }
  Dialogues_.Informe(this, tf.FichierEcrit.arg(chemin).arg(Etat.Stock.NbDonnes()));
}

void TForm3::closeEvent(QCloseEvent* evenement) {
  evenement->accept();
  Button1Click();
}

}  // namespace tirvalde
