// Where the pictures and help documents are, and the fonts the windows ask
// for by name.
#pragma once

#include <QFont>
#include <QString>

#include "model/Langue.h"

namespace tirvalde {

// The existing file for a path relative to the program's folders ("Images/XGA/Pique.bmp"):
// looked up in the current folder first, then beside the executable.  Empty
// when neither holds it.
QString CheminRessource(const QString& relatif);

// Relative path of the help document of a language.
QString DocumentAide(Langue langue);

// A font of the named family at a character height in pixels.  A family the
// system lacks falls back to the closest one present: "MS Sans Serif" to a
// sans-serif face, "Courier New" to a fixed-pitch one, "Times New Roman" to
// a serif one.
QFont CreePolice(const QString& famille, int pixels, bool gras = false);

}  // namespace tirvalde
