// The windows' file writer on a named pipe: nobody reading it, or a reader
// that goes away before the end.  Either way the save fails and says so; it
// neither waits for a reader with the windows held nor ends the program.
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <QTest>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

#include "fenetres/EcritureFichier.h"

using namespace tirvalde;

namespace {

// More than a pipe holds, so that the writer is still writing when its
// reader leaves.
constexpr int Octets = 1 << 20;

bool Ecrit(const QString& chemin) {
  return EcritFichierChoisi(chemin, [](std::ostream& s) { s << std::string(Octets, 'x'); });
}

}  // namespace

class TestEcritureFichier : public QObject {
  Q_OBJECT

 private slots:
  void TubeSansLecteur() {
    QTemporaryDir dossier;
    const QString tube = dossier.filePath(QStringLiteral("tube"));
    QCOMPARE(mkfifo(QFile::encodeName(tube).constData(), 0600), 0);
    // Should the writer wait for a reader, one comes after a while to let
    // it go, and the test fails.
    std::mutex m;
    std::condition_variable fini;
    bool rendu = false;
    std::atomic<bool> debloque{false};
    std::thread garde([&] {
      std::unique_lock verrou(m);
      if (fini.wait_for(verrou, std::chrono::seconds(20), [&] { return rendu; })) return;
      debloque = true;
      const int fd = ::open(QFile::encodeName(tube).constData(), O_RDONLY | O_NONBLOCK);
      char tampon[4096];
      if (fd >= 0) {
        ::fcntl(fd, F_SETFL, 0);
        while (::read(fd, tampon, sizeof tampon) > 0) {
        }
        ::close(fd);
      }
    });
    const bool ecrit = Ecrit(tube);
    {
      const std::lock_guard verrou(m);
      rendu = true;
    }
    fini.notify_one();
    garde.join();
    QVERIFY(!debloque);
    QVERIFY(!ecrit);
  }

  void LecteurQuiPart() {
    QTemporaryDir dossier;
    const QString tube = dossier.filePath(QStringLiteral("tube"));
    QCOMPARE(mkfifo(QFile::encodeName(tube).constData(), 0600), 0);
    // The reader is there when the save opens the pipe, takes a few bytes
    // and leaves.
    const int fd = ::open(QFile::encodeName(tube).constData(), O_RDONLY | O_NONBLOCK);
    QVERIFY(fd >= 0);
    std::thread lecteur([fd] {
      pollfd attente{fd, POLLIN, 0};
      char debut[10];
      if (::poll(&attente, 1, 20000) == 1) (void)!::read(fd, debut, sizeof debut);
      ::close(fd);
    });
    const bool ecrit = Ecrit(tube);
    lecteur.join();
    QVERIFY(!ecrit);
  }
};

QTEST_GUILESS_MAIN(TestEcritureFichier)
#include "TestEcritureFichier.moc"
