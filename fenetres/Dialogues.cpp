/*
 * Answers the windows' requests with Qt's standard dialogs and the system's document opener.
 */
#include "fenetres/Dialogues.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QUrl>

namespace tirvalde {

QString Dialogues::Demande(QWidget* parent, const QString& titre, const QString& question, const QString& defaut) {
  bool accepte = false;
  const QString reponse = QInputDialog::getText(parent, titre, question, QLineEdit::Normal, defaut, &accepte);
  // getText returns an empty string on cancel, so the flag is what tells a cancel, which gives the
  // default, from an empty answer the user accepted, which is returned as it is.
  return accepte ? reponse : defaut;
}

void Dialogues::Informe(QWidget* parent, const QString& texte) {
  QMessageBox::information(parent, QStringLiteral("Tirvalde"), texte);
}

QString Dialogues::FichierAEcrire(QWidget* parent, const QString& titre, const QString& propose,
                                  const QString& filtre) {
  return QFileDialog::getSaveFileName(parent, titre, propose, filtre);
}

bool Dialogues::OuvreDocument(const QString& chemin) { return QDesktopServices::openUrl(QUrl::fromLocalFile(chemin)); }

}  // namespace tirvalde
