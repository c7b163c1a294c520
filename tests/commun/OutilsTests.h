// What several test programs share: the switch that shortens the longest
// tests (the sanitizer build sets it), the saved double-dummy results of
// the fixture file, reading a whole file, and running a command (tirvalde-cli,
// mpirun) with its outputs captured.
//
// TIRVALDE_FIXTURES (the fixture folder) and TIRVALDE_CLI (the program's
// path) are set by tests/CMakeLists.txt.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "model/NotationPbn.h"

namespace tirvalde {

// True when TIRVALDE_TESTS_REDUITS is set to anything but "" or "0": the
// longest tests then run a subset.
inline bool TestsReduits() {
  const char* v = std::getenv("TIRVALDE_TESTS_REDUITS");
  return v && *v && std::string(v) != "0";
}

// One line of a file of saved results (dd_random_500.txt, dd_hard_30.txt): a
// deal and its 20 saved results (strains C D H S NT, then declarers S W N E),
// the declaring side's tricks with the lead on its left.
struct DonneSauvee {
  std::string ligne;  // the whole saved line
  std::string texte;  // the deal, in the file's notation
  Tjeux jeu;
  std::array<int, 20> levees{};
};

// Index of a saved result: strain-major, then declarer.
inline int IndexSauve(int couleur, int declarant) { return (couleur - 1) * 4 + (declarant - 1); }

// The first `maximum` saved deals of a fixture file (blank and `#` lines
// skipped).  A file that cannot be read throws, so that the test reports
// the missing file instead of reading past an empty list.
inline std::vector<DonneSauvee> LitDonnesSauvees(int maximum, const std::string& fichier = "dd_random_500.txt") {
  const std::string chemin = std::string(TIRVALDE_FIXTURES) + "/" + fichier;
  std::ifstream f(chemin);
  if (!f) throw std::runtime_error("cannot read the fixture file " + chemin);
  std::vector<DonneSauvee> donnes;
  std::string ligne;
  while (static_cast<int>(donnes.size()) < maximum && std::getline(f, ligne)) {
    if (ligne.empty() || ligne[0] == '#') continue;
    DonneSauvee d;
    d.ligne = ligne;
    std::istringstream in(ligne);
    std::string mains[4];
    in >> mains[0] >> mains[1] >> mains[2] >> mains[3];
    d.texte = mains[0] + " " + mains[1] + " " + mains[2] + " " + mains[3];
    d.jeu = std::get<Tjeux>(LitDonnePbn(d.texte));
    for (int& x : d.levees) in >> x;
    donnes.push_back(d);
  }
  return donnes;
}

// The whole content of a file ("" when it cannot be read).
inline std::string LitFichier(const std::string& chemin) {
  std::ifstream f(chemin, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

// What the command wrote and its exit status (128 + the signal that killed
// it; -1 when it could not be started).
struct SortieCli {
  int Statut = -1;
  std::string Sortie, Erreurs;  // stdout, stderr
  std::string Texte;            // both, in the order they were written
};

// Runs the shell line `commande` with no input.  `pendant(pid, sortie)`,
// when given, runs while the command works: `pid` is the shell's (a line
// starting with `exec` makes it the command's), `sortie` the read end of its
// standard output, which nothing reads until `pendant` returns.
inline SortieCli LanceCommande(const std::string& commande,
                               const std::function<void(pid_t pid, int sortie)>& pendant = {}) {
  SortieCli resultat;
  int sortie[2], erreurs[2];
  if (pipe(sortie) != 0) return resultat;
  if (pipe(erreurs) != 0) {
    close(sortie[0]);
    close(sortie[1]);
    return resultat;
  }
  const pid_t fils = fork();
  if (fils == 0) {
    dup2(sortie[1], 1);
    dup2(erreurs[1], 2);
    close(sortie[0]);
    close(sortie[1]);
    close(erreurs[0]);
    close(erreurs[1]);
    const std::string ligne = commande + " </dev/null";
    execl("/bin/sh", "sh", "-c", ligne.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  close(sortie[1]);
  close(erreurs[1]);
  if (fils < 0) {
    close(sortie[0]);
    close(erreurs[0]);
    return resultat;
  }
  if (pendant) pendant(fils, sortie[0]);
  std::array<pollfd, 2> flux{{{sortie[0], POLLIN, 0}, {erreurs[0], POLLIN, 0}}};
  std::array<std::string*, 2> destinations{&resultat.Sortie, &resultat.Erreurs};
  int ouverts = 2;
  std::array<char, 4096> tampon;
  while (ouverts > 0) {
    if (poll(flux.data(), flux.size(), -1) < 0) {
      if (errno == EINTR) continue;
      break;
    }
    for (size_t i = 0; i < flux.size(); ++i) {
      if (flux[i].fd < 0 || flux[i].revents == 0) continue;
      const ssize_t lus = read(flux[i].fd, tampon.data(), tampon.size());
      if (lus < 0 && errno == EINTR) continue;
      if (lus > 0) {
        destinations[i]->append(tampon.data(), static_cast<size_t>(lus));
        resultat.Texte.append(tampon.data(), static_cast<size_t>(lus));
      } else {
        close(flux[i].fd);
        flux[i].fd = -1;
        --ouverts;
      }
    }
  }
  for (const pollfd& f : flux)
    if (f.fd >= 0) close(f.fd);
  int etat = 0;
  if (waitpid(fils, &etat, 0) == fils)
    resultat.Statut = WIFEXITED(etat) ? WEXITSTATUS(etat) : WIFSIGNALED(etat) ? 128 + WTERMSIG(etat) : -1;
  return resultat;
}

// Runs tirvalde-cli with `arguments` (read by the shell, so quotes group
// words) and no input.
inline SortieCli LanceCli(const std::string& arguments) {
  return LanceCommande(std::string(TIRVALDE_CLI) + " " + arguments);
}

}  // namespace tirvalde
