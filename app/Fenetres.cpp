#include "app/Fenetres.h"

namespace tirvalde {

Fenetres::Fenetres(const Affichage& affichage, int nbThreads, Dialogues& dialogues) {
  Etat.Ecran = affichage;
  Etat.NbThreads = nbThreads;
  Form1 = std::make_unique<TForm1>(Etat, dialogues);
  Form2 = std::make_unique<TForm2>(Etat, dialogues);
  Form3 = std::make_unique<TForm3>(Etat, dialogues);
  Form1->Relie(Form2.get(), Form3.get());
  Form2->Relie(Form1.get(), Form3.get());
  Form3->Relie(Form2.get());
}

Fenetres::~Fenetres() {
  // The results window first: it stops a running study before the state goes.
  Form2.reset();
  Form3.reset();
  Form1.reset();
}

}  // namespace tirvalde
