// Texts of the windows that the language table does not hold: messages of
// the windowed program itself (help document missing, saving the listing,
// an answer that is not a whole number).
#pragma once

#include <QString>

#include "model/Langue.h"

namespace tirvalde {

struct TextesFenetres {
  QString EntierInvalide;       // %1: the text typed
  QString AideAbsente;          // %1: the document's path
  QString AideNonOuverte;       // %1: the document's path
  QString EnregistrerPbn;       // listing button
  QString TitreEnregistrement;  // file dialog title
  QString FiltrePbn;            // file dialog filter
  QString EcritureImpossible;   // %1: the file's path
  QString FichierEcrit;         // %1: the file's path, %2: number of deals
  QString Francais, Anglais;    // flag buttons when their picture is missing
};

const TextesFenetres& TextesDe(Langue langue);

}  // namespace tirvalde
