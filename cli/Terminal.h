// What ties a command to its terminal: Ctrl-C and SIGTERM, the progress bar
// on stderr, and standard output written through a buffer that checks every
// write.
#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <streambuf>
#include <string>

#include "model/Langue.h"
#include "run/ControlePhase.h"

namespace tirvalde::cli {

// The program's name, which begins the messages of the code the front ends
// share ("tirvalde-cli: ..."); each front end's main sets its own.
extern const char* NomProgramme;

// SIGINT and SIGTERM, and `autreSignal` when not 0, raise the interruption
// flag; a read or a write blocked on a terminal or a pipe then returns.  A
// second signal ends the program at once, as if no handler were set.
void InstalleInterruption(int autreSignal = 0);
const std::atomic<bool>& DrapeauInterruption();
bool Interrompu();

// The cancel flag of the interruption, and a progress bar on stderr when it
// is a terminal (with `tirage`, the language of the dealing phase's line:
// the deals drawn and accepted and the rate instead of the bar).
ControlePhase ControleTerminal(const std::string& libelle, std::optional<Langue> tirage = std::nullopt);

// A stream buffer on a file descriptor.  It fails (and the stream with it)
// on the first write the system refuses, keeping the reason, and on the
// first write after an interruption: the line begun on the descriptor is
// finished, the rest is dropped.  It counts the lines it was given and those
// written, so that a caller can say how many went out whole.
class TamponControle : public std::streambuf {
 public:
  explicit TamponControle(int fd);
  ~TamponControle() override;

  bool Echoue() const { return Echec_; }
  int Erreur() const { return Erreur_; }  // errno of the refused write, 0 when interrupted
  int64_t LignesRecues() const { return LignesRecues_; }
  int64_t LignesEcrites() const { return LignesEcrites_; }
  // From now on an interruption no longer stops the writes (a partial report
  // written after the work was cancelled; a second signal still ends all).
  void IgnoreInterruption() { Interruptible_ = false; }
  // Writes what is buffered (`tout` false: up to its last line end); false
  // when the buffer has failed.
  bool Vide(bool tout = true);

 protected:
  int_type overflow(int_type c) override;
  std::streamsize xsputn(const char* texte, std::streamsize n) override;
  int sync() override;

 private:
  bool Arrete() const;
  bool Ecrit(const char* debut, size_t n);
  size_t FinLigneCommencee(const char* debut, size_t n, size_t fait) const;

  int Fd_;
  bool Echec_ = false, Interruptible_ = true, DebutLigne_ = true;
  int Erreur_ = 0;
  int64_t LignesRecues_ = 0, LignesEcrites_ = 0;
  std::string Tampon_;
};

// The TamponControle of std::cout (null when std::cout writes elsewhere).
TamponControle* TamponSortie();

// The descriptor std::cout's TamponControle writes to: standard output, or
// -1 when it is closed (its place, and stderr's, then held by /dev/null).
int DescripteurSortie();

// After writing to std::cout: when a write failed, prints why on stderr
// (nothing when interrupted: the caller says what was done), sets `statut`
// (1 refused, 3 interrupted) and returns false.
bool SortieReussie(int& statut, Langue langue);

}  // namespace tirvalde::cli
