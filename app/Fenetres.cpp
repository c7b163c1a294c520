#include "app/Fenetres.h"

#include <QCoreApplication>

namespace tirvalde {

Fenetres::Fenetres(const Affichage& affichage, int nbThreads, Dialogues& dialogues) {
  Etat.Ecran = affichage;
  Etat.NbThreads = nbThreads;
  Form1 = std::make_unique<TForm1>(Etat, dialogues);
  Form2 = std::make_unique<TForm2>(Etat, dialogues);
  Form3 = std::make_unique<TForm3>(Etat, dialogues);
  Connecte();
}

void Fenetres::Connecte() {
  TForm1* contraintes = Form1.get();
  TForm2* resultats = Form2.get();
  TForm3* liste = Form3.get();

  // A study: the constraint window gives way to the results window, which
  // runs it and draws its histogram when it ends.
  QObject::connect(contraintes, &TForm1::etudeDemandee, resultats, [contraintes, resultats] {
    contraintes->hide();
    resultats->showMaximized();
    resultats->Button1Click();
  });
  // A language: the two other windows follow the constraint window.
  QObject::connect(contraintes, &TForm1::langueChoisie, resultats, &TForm2::FaitLangue);
  QObject::connect(contraintes, &TForm1::langueChoisie, liste, &TForm3::FaitLangue);
  QObject::connect(contraintes, &TForm1::langueChoisie, liste, [this](Langue langue) {
    if (Donne_) Donne_->FaitLangue(langue);
  });
  QObject::connect(contraintes, &TForm1::sortieDemandee, contraintes, &QCoreApplication::quit);

  // From the results: back to a reset constraint window, or on to the listing.
  QObject::connect(resultats, &TForm2::retourDemande, contraintes, [contraintes, resultats] {
    resultats->hide();
    contraintes->showMaximized();
    contraintes->Initialise();
  });
  QObject::connect(resultats, &TForm2::listingDemande, liste, [this, resultats, liste] {
    // A deal of a sample since replaced is not left open.
    if (Donne_ && EtudeDonne_ != Etat.NumeroEtude) Donne_->close();
    resultats->hide();
    liste->showMaximized();
    liste->AfficheMains();
  });

  // From the listing: a deal in the deal window, or back to the results,
  // their table and report written again.
  QObject::connect(liste, &TForm3::donneDemandee, liste, [this](const DonneDetaillee& donne) { OuvreDonne(donne); });
  QObject::connect(liste, &TForm3::retourDemande, resultats, [this, resultats, liste] {
    // The deal window belongs to the listing: it goes with it.
    if (Donne_) Donne_->close();
    liste->hide();
    resultats->showMaximized();
    resultats->RemplitTableauEtRapport();
  });
}

void Fenetres::OuvreDonne(const DonneDetaillee& donne) {
  if (Donne_) Donne_->close();
  Donne_ = new TFenetreDonne(donne, Etat.Langue, Form3.get());
  EtudeDonne_ = Etat.NumeroEtude;
  Donne_->show();
}

Fenetres::~Fenetres() {
  // The results window first: it stops a running study before the state goes.
  Form2.reset();
  Form3.reset();
  Form1.reset();
}

}  // namespace tirvalde
