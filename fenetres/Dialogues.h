// What the windows ask of the user and the system: the one-line input box,
// the message box, the file to save to, and opening a document.  The windows
// go through this object so that tests can answer in their place.
#pragma once

#include <QString>

class QWidget;

namespace tirvalde {

class Dialogues {
 public:
  virtual ~Dialogues() = default;

  // One-line input box with a title, a prompt and a default answer; its
  // cancel button returns the default answer.
  virtual QString Demande(QWidget* parent, const QString& titre, const QString& question, const QString& defaut);

  // A plain message box.
  virtual void Informe(QWidget* parent, const QString& texte);

  // The file to write to; empty when the user gives up.
  virtual QString FichierAEcrire(QWidget* parent, const QString& titre, const QString& propose, const QString& filtre);

  // Opens a document with the program the system associates with it.
  virtual bool OuvreDocument(const QString& chemin);
};

}  // namespace tirvalde
