// Reading a text file line by line, for the constraint files and the deal
// files.  A line ends at LF, CR LF or a lone CR; a UTF-8 byte-order mark at the
// start is skipped.  A line longer than LongueurLigneMax ends the reading (no
// valid line comes near it: this is not a text file of ours, or it is endless
// like /dev/zero), and so does a file that cannot be read (a directory, no
// permission).  A read blocked on a terminal or a pipe returns when the cancel
// flag is raised by a signal.
#pragma once

#include <atomic>
#include <optional>
#include <string>

#include "model/Langue.h"

namespace tirvalde {

inline constexpr size_t LongueurLigneMax = 4096;

struct ErreurLecture {
  enum class Genre { Illisible, LigneTropLongue, Interrompue };
  Genre Nature = Genre::Illisible;
  int Ligne = 0;        // the line concerned (LigneTropLongue)
  std::string Systeme;  // the system's reason (Illisible)
};

class LecteurLignes {
 public:
  // Opens `chemin`; "-" reads standard input.  On failure Erreur() says why
  // and Suivante returns false at once.
  explicit LecteurLignes(const std::string& chemin, const std::atomic<bool>* annule = nullptr);
  ~LecteurLignes();
  LecteurLignes(const LecteurLignes&) = delete;
  LecteurLignes& operator=(const LecteurLignes&) = delete;

  // The next line without its end; false at the end of the file or on error.
  bool Suivante(std::string& ligne);
  int Numero() const { return Numero_; }  // number of the line last returned (1 for the first)
  const std::optional<ErreurLecture>& Erreur() const { return Erreur_; }

 private:
  bool Remplit();  // reads more bytes; false at the end or on error

  int Fd_ = -1;
  bool Propre_ = false;  // the descriptor is ours to close
  const std::atomic<bool>* Annule_;
  std::string Tampon_;
  size_t Position_ = 0;
  bool Fin_ = false, Debut_ = true, CrEnAttente_ = false;
  int Numero_ = 0;
  std::optional<ErreurLecture> Erreur_;
};

// "cannot read "FILE": reason" or "FILE: line N is longer than M characters",
// in the language given.
std::string TexteErreurLecture(const ErreurLecture& erreur, const std::string& chemin, Langue langue);

}  // namespace tirvalde
