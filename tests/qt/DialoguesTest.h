// Answers the windows' questions in place of the user and records what the
// windows said.
#pragma once

#include <QStringList>

#include "fenetres/Dialogues.h"

namespace tirvalde {

class DialoguesTest : public Dialogues {
 public:
  static inline const QString Annuler = QStringLiteral("<cancel>");  // the input box's cancel button

  QStringList Reponses;  // taken in order; "0" once they run out
  QStringList Titres, Messages, Documents;
  QString Fichier;

  QString Demande(QWidget*, const QString& titre, const QString&, const QString& defaut) override {
    Titres << titre;
    const QString reponse = Reponses.isEmpty() ? QStringLiteral("0") : Reponses.takeFirst();
    return reponse == Annuler ? defaut : reponse;
  }
  void Informe(QWidget*, const QString& texte) override { Messages << texte; }
  QString FichierAEcrire(QWidget*, const QString&, const QString&, const QString&) override { return Fichier; }
  bool OuvreDocument(const QString& chemin) override {
    Documents << chemin;
    return true;
  }
};

}  // namespace tirvalde
