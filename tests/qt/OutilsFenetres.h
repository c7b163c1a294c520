// What the window tests share: dialogs answered in place of the user, a
// control found by name, a list set to a value (the program's texts as Qt
// strings, Q, come from fenetres/TextesFenetres.h).
#pragma once

#include <QComboBox>
#include <QStringList>
#include <QTest>
#include <QWidget>
#include <string>

#include "fenetres/Dialogues.h"
#include "fenetres/TextesFenetres.h"

namespace tirvalde {

// Answers the windows' questions in place of the user and records what the
// windows said.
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

// The control of a window by its name; the test stops when there is none.
template <typename T>
T* Controle(QWidget* fenetre, const char* nom) {
  T* c = fenetre->findChild<T*>(QString::fromLatin1(nom));
  if (c == nullptr) qFatal("no control %s", nom);
  return c;
}

// Sets list ComboBox<numero> of a window to `valeur` (spaces ignored); a
// failure when the list does not offer it.
inline void Choisit(QWidget* fenetre, int numero, int valeur) {
  auto* liste = fenetre->findChild<QComboBox*>(QStringLiteral("ComboBox%1").arg(numero));
  QVERIFY2(liste != nullptr, qPrintable(QStringLiteral("ComboBox%1").arg(numero)));
  for (int i = 0; i < liste->count(); ++i)
    if (liste->itemText(i).remove(QLatin1Char(' ')).toInt() == valeur) {
      liste->setCurrentIndex(i);
      return;
    }
  QFAIL(qPrintable(QStringLiteral("ComboBox%1 offers no %2").arg(numero).arg(valeur)));
}

}  // namespace tirvalde
