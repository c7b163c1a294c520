// The help documents: an HTML text of aide/ laid out on A4 pages and written
// as a PDF file, with the program's own pictures available to the text as
// "images/<name>.png" (for example images/Newton.png).
#pragma once

#include <QString>

namespace tirvalde::ressources {

struct DocumentAide {
  QString Source;      // HTML text, UTF-8
  QString Pdf;         // file to write
  QString Titre;       // document title (PDF metadata)
  QString PiedDePage;  // text at the foot of every page, before the page number
};

// Returns an empty text on success, else what went wrong.
QString EcritAide(const DocumentAide& document);

}  // namespace tirvalde::ressources
