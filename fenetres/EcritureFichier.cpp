#include "fenetres/EcritureFichier.h"

#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <csignal>
#include <ctime>
#include <streambuf>

namespace tirvalde {

namespace {

// A stream over a file being written.
class TamponFichier : public std::streambuf {
 public:
  explicit TamponFichier(QIODevice& fichier) : Fichier_(fichier) { setp(Tampon_, Tampon_ + sizeof Tampon_); }
  ~TamponFichier() override { sync(); }

 protected:
  int_type overflow(int_type c) override {
    if (sync() != 0) return traits_type::eof();
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
      *pptr() = traits_type::to_char_type(c);
      pbump(1);
    }
    return traits_type::not_eof(c);
  }
  int sync() override {
    const qint64 n = pptr() - pbase();
    if (n > 0 && Fichier_.write(pbase(), n) != n) return -1;
    setp(Tampon_, Tampon_ + sizeof Tampon_);
    return 0;
  }

 private:
  QIODevice& Fichier_;
  char Tampon_[1 << 16];
};

// Holds SIGPIPE on this thread while it lives: a pipe whose reader went away
// fails the write instead of ending the program.  The signal such a write
// left pending is taken before the thread's mask is put back.
class PipeSansSignal {
 public:
  PipeSansSignal() {
    sigemptyset(&Pipe_);
    sigaddset(&Pipe_, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &Pipe_, &Avant_);
  }
  ~PipeSansSignal() {
    if (sigismember(&Avant_, SIGPIPE)) return;
    const timespec aussitot{};
    while (sigtimedwait(&Pipe_, nullptr, &aussitot) == SIGPIPE) {
    }
    pthread_sigmask(SIG_SETMASK, &Avant_, nullptr);
  }
  PipeSansSignal(const PipeSansSignal&) = delete;
  PipeSansSignal& operator=(const PipeSansSignal&) = delete;

 private:
  sigset_t Pipe_{}, Avant_{};
};

}  // namespace

bool EcritFichierChoisi(const QString& chemin, const std::function<bool(QIODevice&)>& ecrivain) {
  const QFileInfo info(chemin);
  if (info.exists() && !info.isWritable()) return false;
  if (!info.exists() || info.isFile()) {
    QSaveFile fichier(info.isSymLink() && info.exists() ? info.canonicalFilePath() : chemin);
    fichier.setDirectWriteFallback(true);
    if (!fichier.open(QIODevice::WriteOnly)) return false;
    // The device keeps the last bytes in its buffer until it is flushed;
    // the commit would not say that they failed to reach the file.
    if (ecrivain(fichier) && fichier.flush() && fichier.error() == QFileDevice::NoError) return fichier.commit();
    fichier.cancelWriting();
    return false;
  }
  // A pipe nobody reads is refused at once: waiting for a reader would
  // hold the windows with no way out.
  const int fd = ::open(QFile::encodeName(chemin).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  QFile fichier;
  if (::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0 ||
      !fichier.open(fd, QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
    ::close(fd);
    return false;
  }
  const PipeSansSignal sansSignal;
  const bool ecrit = ecrivain(fichier);
  fichier.close();
  return ecrit && fichier.error() == QFileDevice::NoError;
}

bool EcritFichierChoisi(const QString& chemin, const std::function<void(std::ostream&)>& ecrivain) {
  return EcritFichierChoisi(chemin, [&](QIODevice& fichier) {
    TamponFichier tampon(fichier);
    std::ostream sortie(&tampon);
    ecrivain(sortie);
    sortie.flush();
    return static_cast<bool>(sortie);
  });
}

}  // namespace tirvalde
