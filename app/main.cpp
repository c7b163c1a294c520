// tirvalde: the windowed program.  Measures the screen, creates the three
// windows and shows the constraint window; the program ends with its quit
// button.
#include <QApplication>

#include "app/Fenetres.h"
#include "fenetres/Affichage.h"
#include "fenetres/Dialogues.h"
#include "run/ControlePhase.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Tirvalde"));

  const tirvalde::Affichage affichage = tirvalde::ChoisitAffichageEcran();
  tirvalde::Dialogues dialogues;
  tirvalde::Fenetres fenetres(affichage, tirvalde::NbThreadsParDefaut(), dialogues);
  fenetres.Form1->showMaximized();
  return QApplication::exec();
}
