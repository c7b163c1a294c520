// The program's three windows, created in order (constraints, results,
// listing) around one shared state, the deal window opened from the listing,
// and the connections between them.  A window only says what the user asked
// for (a study, a language, a return, the listing, a deal); this object alone
// decides which window answers and which is shown.  Only the constraint
// window is shown at first.
#pragma once

#include <QPointer>
#include <cstdint>
#include <memory>

#include "constraints/FenetreContraintes.h"
#include "fenetres/EtatProgramme.h"
#include "results/FenetreDonne.h"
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

  // The deal window open, or null.
  TFenetreDonne* FenetreDonne() const { return Donne_.data(); }

 private:
  void Connecte();
  // Opens `donne` in the deal window, in front of the listing; one at a
  // time: a new one replaces it.
  void OuvreDonne(const DonneDetaillee& donne);

  QPointer<TFenetreDonne> Donne_;
  uint64_t EtudeDonne_ = 0;  // the study whose deal it shows
};

}  // namespace tirvalde
