/*
 * Delivers a file or standard input as numbered lines, whether they end in LF, CR or CRLF.
 * Suivante takes lines from a buffer and calls Remplit for another block when no line end is in
 * it. Once an error is recorded, Suivante returns false for good, so the caller checks the error
 * after its loop; TexteErreurLecture words it.
 */
#include "model/LectureLignes.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "model/Saisies.h"
#include "model/Textes.h"

namespace tirvalde {

LecteurLignes::LecteurLignes(const std::string& chemin, const std::atomic<bool>* annule) : Annule_(annule) {
  if (chemin == "-") {
    Fd_ = STDIN_FILENO;
  } else {
    Fd_ = ::open(chemin.c_str(), O_RDONLY | O_CLOEXEC);
    Propre_ = Fd_ >= 0;
    if (Fd_ < 0) Erreur_ = ErreurLecture{ErreurLecture::Genre::Illisible, 0, std::strerror(errno)};
  }
}

LecteurLignes::~LecteurLignes() {
  if (Propre_) ::close(Fd_);
}

// Drops the consumed bytes first, so Position_ restarts at 0. True means bytes were added and the
// search can be repeated.
bool LecteurLignes::Remplit() {
  if (Fin_ || Erreur_) return false;
  if (Position_ > 0) {
    Tampon_.erase(0, Position_);
    Position_ = 0;
  }
  char bloc[65536];
  for (;;) {
    const ssize_t lus = ::read(Fd_, bloc, sizeof bloc);
    if (lus > 0) {
      Tampon_.append(bloc, static_cast<size_t>(lus));
      return true;
    }
    if (lus == 0) {
      Fin_ = true;
      return false;
    }
    // A signal interrupted the read: cancellation is looked at here, otherwise the read is
    // retried.
    if (errno == EINTR) {
      if (Annule_ && Annule_->load()) {
        Erreur_ = ErreurLecture{ErreurLecture::Genre::Interrompue, Numero_ + 1, {}};
        return false;
      }
      continue;
    }
    Erreur_ = ErreurLecture{ErreurLecture::Genre::Illisible, 0, std::strerror(errno)};
    return false;
  }
}

bool LecteurLignes::Suivante(std::string& ligne) {
  if (Erreur_) return false;
  for (;;) {
    // A UTF-8 byte order mark needs three bytes to be recognised, so Debut_ stays set while fewer
    // have arrived.
    if (Debut_ && Tampon_.size() - Position_ >= 3) {
      if (Tampon_.compare(Position_, 3, "\xEF\xBB\xBF") == 0) Position_ += 3;
      Debut_ = false;
    }
    // A CR ending the previous line may be followed by its LF in the next block.
    if (CrEnAttente_ && Position_ < Tampon_.size()) {
      if (Tampon_[Position_] == '\n') ++Position_;
      CrEnAttente_ = false;
    }
    const size_t fin = Tampon_.find_first_of("\r\n", Position_);
    if (fin != std::string::npos && fin - Position_ <= LongueurLigneMax) {
      ligne.assign(Tampon_, Position_, fin - Position_);
      Position_ = fin + 1;
      if (Tampon_[fin] == '\r') {
        if (Position_ < Tampon_.size()) {
          if (Tampon_[Position_] == '\n') ++Position_;
        } else {
          CrEnAttente_ = true;
        }
      }
      ++Numero_;
      Debut_ = false;
      return true;
    }
    // Bounds the buffer when no line end comes. A line of exactly LongueurLigneMax bytes is still
    // accepted.
    if (Tampon_.size() - Position_ > LongueurLigneMax) {
      Erreur_ = ErreurLecture{ErreurLecture::Genre::LigneTropLongue, Numero_ + 1, {}};
      return false;
    }
    if (!Remplit()) {
      // With nothing left at the end there is no extra empty line: "a\r" gives one line, "a".
      if (Erreur_ || CrEnAttente_ || Position_ >= Tampon_.size()) {
        Debut_ = false;
        return false;
      }
      // An input holding only the byte order mark has no lines.
      if (Debut_ && Tampon_.compare(Position_, std::string::npos, "\xEF\xBB\xBF") == 0) return false;
      // The last line has no end.
      ligne.assign(Tampon_, Position_);
      Position_ = Tampon_.size();
      ++Numero_;
      Debut_ = false;
      return true;
    }
  }
}

std::string TexteErreurLecture(const ErreurLecture& erreur, const std::string& chemin, Langue langue) {
  const TableLangue& t = RemplitLangue(langue);
  const std::string nom = chemin == "-" ? t.EntreeStandard : Cite(chemin);
  switch (erreur.Nature) {
    case ErreurLecture::Genre::LigneTropLongue:
      return Remplit(t.LigneTropLongue, {nom, std::to_string(erreur.Ligne), std::to_string(LongueurLigneMax)});
    case ErreurLecture::Genre::Interrompue:
      return Remplit(t.LectureInterrompue, {nom});
    case ErreurLecture::Genre::Illisible:
      break;
  }
  return Remplit(t.FichierIllisible, {nom, erreur.Systeme});
}

}  // namespace tirvalde
