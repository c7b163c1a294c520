#include "cli/Terminal.h"

#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <iostream>
#include <memory>

#include "cli/Commandes.h"
#include "model/Textes.h"

namespace tirvalde::cli {

const char* NomProgramme = "tirvalde-cli";

namespace {

std::atomic<bool> Interruption{false};
extern "C" void SurInterruption(int) { Interruption.store(true); }

constexpr size_t TailleTampon = 1 << 16;

}  // namespace

const std::atomic<bool>& DrapeauInterruption() { return Interruption; }
bool Interrompu() { return Interruption.load(); }

void InstalleInterruption(int autreSignal) {
  static_assert(std::atomic<bool>::is_always_lock_free);
  struct sigaction action {};
  action.sa_handler = SurInterruption;
  sigemptyset(&action.sa_mask);
  // No SA_RESTART: a blocked read or write returns with EINTR and looks at
  // the flag.  SA_RESETHAND: a second signal is not caught.
  action.sa_flags = SA_RESETHAND;
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
  if (autreSignal != 0) sigaction(autreSignal, &action, nullptr);
}

ControlePhase ControleTerminal(const std::string& libelle, std::optional<Langue> tirage) {
  ControlePhase controle;
  controle.Annule = &Interruption;
  if (!isatty(STDERR_FILENO)) return controle;
  // One line rewritten in place: the bar, or once dealing reports them, the
  // deals drawn and accepted and the rate instead of the bar (cut to the
  // terminal's width, so that it never wraps).
  struct Ligne {
    int Pourcent = -1;
    int64_t Faites = 0, Total = 0;
    std::string Tirage;
    void Ecrit(const std::string& libelle) const {
      std::string texte = libelle;
      if (Tirage.empty()) {
        const int largeur = 40;
        const int pleins = Pourcent * largeur / 100;
        texte += " [" + std::string(pleins, '#') + std::string(largeur - pleins, ' ') + "]";
      }
      texte += " " + std::to_string(Pourcent) + "% " + std::to_string(Faites) + "/" + std::to_string(Total);
      if (!Tirage.empty()) texte += "  " + Tirage;
      winsize taille{};
      const size_t colonnes = ioctl(STDERR_FILENO, TIOCGWINSZ, &taille) == 0 && taille.ws_col > 1 ? taille.ws_col : 80;
      size_t signes = 0, coupe = 0;
      for (; coupe < texte.size(); ++coupe)
        if ((static_cast<unsigned char>(texte[coupe]) & 0xC0) != 0x80 && ++signes == colonnes) break;
      texte.resize(coupe);
      std::cerr << "\r" << texte << "\033[K" << std::flush;
    }
  };
  auto ligne = std::make_shared<Ligne>();
  controle.Progression = [libelle, ligne, finLigne = !tirage](int64_t faites, int64_t total) {
    const int pourcent = total > 0 ? static_cast<int>(faites * 100 / total) : 100;
    if (pourcent == ligne->Pourcent) return;
    ligne->Pourcent = pourcent, ligne->Faites = faites, ligne->Total = total;
    ligne->Ecrit(libelle);
    if (faites >= total && finLigne) std::cerr << "\n";
  };
  if (!tirage) return controle;
  // Dealing ends with this report, which ends the line.
  controle.ProgressionTirage = [libelle, ligne, langue = *tirage](const AvancementComposition& a) {
    ligne->Pourcent = a.Total > 0 ? static_cast<int>(a.Faites * 100 / a.Total) : 100;
    ligne->Faites = a.Faites, ligne->Total = a.Total;
    ligne->Tirage = TexteAvancement(a, langue);
    ligne->Ecrit(libelle);
    if (a.Faites >= a.Total) std::cerr << "\n";
  };
  return controle;
}

TamponControle::TamponControle(int fd) : Fd_(fd) { Tampon_.reserve(TailleTampon); }

TamponControle::~TamponControle() { Vide(); }

bool TamponControle::Arrete() const { return Interruptible_ && Interrompu(); }

size_t TamponControle::FinLigneCommencee(const char* debut, size_t n, size_t fait) const {
  if (DebutLigne_) return fait;
  const void* fin = std::memchr(debut + fait, '\n', n - fait);
  return fin ? static_cast<size_t>(static_cast<const char*>(fin) - debut) + 1 : n;
}

bool TamponControle::Ecrit(const char* debut, size_t n) {
  // After an interruption only the line begun on the descriptor is finished,
  // so that what was written holds whole lines and they can be counted.
  bool arrete = Arrete();
  if (arrete) n = FinLigneCommencee(debut, n, 0);
  size_t fait = 0;
  while (fait < n) {
    const ssize_t ecrits = ::write(Fd_, debut + fait, n - fait);
    if (ecrits > 0) {
      LignesEcrites_ += static_cast<int64_t>(std::count(debut + fait, debut + fait + ecrits, '\n'));
      fait += static_cast<size_t>(ecrits);
      DebutLigne_ = debut[fait - 1] == '\n';
    } else if (ecrits == 0 || errno != EINTR) {
      Erreur_ = ecrits < 0 ? errno : EIO;
      return false;
    }
    // A signal fails a blocked write, or cuts it short when some of it went
    // out (a pipe): the next write would block again, so look at the flag.
    if (!arrete && Arrete()) {
      arrete = true;
      n = FinLigneCommencee(debut, n, fait);
    }
  }
  return !arrete;
}

bool TamponControle::Vide(bool tout) {
  if (Echec_) return false;
  // A full buffer is written up to its last line end, so that the descriptor
  // is at the start of a line between writes.
  size_t n = Tampon_.size();
  if (const size_t fin = Tampon_.rfind('\n'); !tout && fin != std::string::npos) n = fin + 1;
  const bool reussi = Ecrit(Tampon_.data(), n);
  Tampon_.erase(0, reussi ? n : Tampon_.size());
  Echec_ = !reussi;
  return reussi;
}

TamponControle::int_type TamponControle::overflow(int_type c) {
  if (Echec_) return traits_type::eof();
  if (traits_type::eq_int_type(c, traits_type::eof())) return sync() == 0 ? traits_type::not_eof(c) : c;
  if (Arrete()) return Vide(), traits_type::eof();  // the character given is not taken
  Tampon_ += traits_type::to_char_type(c);
  LignesRecues_ += c == '\n';
  if (Tampon_.size() >= TailleTampon && !Vide(false)) return traits_type::eof();
  return c;
}

std::streamsize TamponControle::xsputn(const char* texte, std::streamsize n) {
  if (Echec_) return 0;
  if (Arrete()) return Vide(), 0;
  Tampon_.append(texte, static_cast<size_t>(n));
  LignesRecues_ += static_cast<int64_t>(std::count(texte, texte + n, '\n'));
  if (Tampon_.size() >= TailleTampon && !Vide(false)) return 0;
  return n;
}

int TamponControle::sync() { return Vide() ? 0 : -1; }

TamponControle* TamponSortie() { return dynamic_cast<TamponControle*>(std::cout.rdbuf()); }

int DescripteurSortie() {
  // A closed standard output (or error) would be taken by the next file
  // opened, and our output would land in it: hold its place with /dev/null,
  // and let every write to standard output fail as the system would.
  int sortie = STDOUT_FILENO;
  for (int fd : {STDOUT_FILENO, STDERR_FILENO}) {
    if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    if (fd == STDOUT_FILENO) sortie = -1;
    const int bouche = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (bouche >= 0 && bouche != fd) {
      ::dup2(bouche, fd);
      ::close(bouche);
    }
  }
  return sortie;
}

bool SortieReussie(int& statut, Langue langue) {
  std::cout.flush();
  const TamponControle* sortie = TamponSortie();
  if (sortie == nullptr || !sortie->Echoue()) return !std::cout.fail();
  const TableLangue& t = RemplitLangue(langue);
  if (sortie->Erreur() != 0) {
    std::cerr << NomProgramme << ": " << Remplit(t.SortieImpossible, {std::strerror(sortie->Erreur())}) << "\n";
    statut = StatutEcriture;
  } else {
    statut = StatutArret;
  }
  return false;
}

}  // namespace tirvalde::cli
