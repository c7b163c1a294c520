#pragma once

#include <QString>
#include <functional>
#include <ostream>

class QIODevice;

namespace tirvalde {

// Writes a file the user chose.  A regular file (or a new one) is written
// beside its path and takes its place only once whole and flushed, so that
// a failed write leaves the file that was there as it was; where no file can
// be made beside it (a folder the user may not write), the file is written
// in place.  Anything else (a device, a pipe) is written in place; a pipe
// nobody reads, or whose reader goes away, fails.  A file
// the user may not write is not replaced.  False when any step failed,
// the last buffered bytes included.
bool EcritFichierChoisi(const QString& chemin, const std::function<bool(QIODevice&)>& ecrivain);

// The same for a writer of text to a stream.
bool EcritFichierChoisi(const QString& chemin, const std::function<void(std::ostream&)>& ecrivain);

}  // namespace tirvalde
