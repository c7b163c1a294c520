// The program's three windows, created in order (constraints, results,
// listing) around one shared state, and the connections between them.  A
// window only says what the user asked for (a study, a language, a return,
// the listing); this object alone decides which window answers and which is
// shown.  Only the constraint window is shown at first.
#pragma once

#include <memory>

#include "constraints/FenetreContraintes.h"
#include "fenetres/EtatProgramme.h"
#include "results/FenetreListe.h"
#include "results/FenetreResultats.h"

namespace tirvalde {

class Dialogues;

struct Fenetres {
  EtatProgramme Etat;
  std::unique_ptr<TForm1> Form1;
  std::unique_ptr<TForm2> Form2;
  std::unique_ptr<TForm3> Form3;

  // `affichage` is the display of ChoisitAffichage; `dialogues` must outlive
  // the windows.
  Fenetres(const Affichage& affichage, int nbThreads, Dialogues& dialogues);
  ~Fenetres();

 private:
  void Connecte();
};

}  // namespace tirvalde
