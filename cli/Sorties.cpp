#include "cli/Sorties.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <utility>

#include "cli/Commandes.h"
#include "cli/Terminal.h"
#include "model/NotationPbn.h"
#include "model/Saisies.h"
#include "model/Textes.h"
#include "results/Listing.h"
#include "results/Pbn.h"
#include "results/Rapport.h"

namespace tirvalde::cli {

void ImprimeRapport(const OptionsEtude& o, const StockDonnes& stock, const BilanComposition& bilan) {
  for (const auto& ligne : RenseigneMemo(stock, o.Reglages.Declarant, o.Modele.JoueurContraint,
                                         FormateDuree(bilan.Secondes), o.LangueEtude))
    std::cout << ligne << "\n";
  // The seed, given or drawn from the clock, so that the study can be run again.
  std::cout << Remplit(RemplitLangue(o.LangueEtude).LigneGraine, {std::to_string(o.Reglages.Graine)}) << "\n";
}

nlohmann::json JsonComposition(const OptionsEtude& o, const StockDonnes& stock, const BilanComposition& bilan) {
  const int d = o.Reglages.Declarant, p = Partenaire[d];
  // A zero denominator gives null rather than a division by zero: the probability is unknown, not
  // 0.
  auto ratio = [](uint64_t a, uint64_t b) -> nlohmann::json {
    if (b == 0) return nullptr;
    return static_cast<double>(a) / static_cast<double>(b);
  };
  nlohmann::json j;
  // The number asked for, while "deals_completed" is the number made; they differ when dealing
  // stops early.
  j["deals"] = o.Reglages.NbDonnes;
  j["deals_completed"] = bilan.DonnesFaites;
  j["declarer"] = NomsJoueurs[d];
  j["strain"] = NomsDenominations[o.CouleurEtudiee];
  j["seed"] = o.Reglages.Graine;
  j["threads"] = o.Reglages.NbThreads;
  j["attempts"] = stock.NbEssais;
  nlohmann::json passages;
  for (int q = 1; q <= 4; ++q) passages[NomsJoueurs[q]] = stock.NbPassages[q];
  j["passes"] = passages;
  const int l = Suivant[d], r = Precedent[d];
  // With 1000 attempts, 250 passes for declarer and 50 for dummy, the three values are 0.25, 0.2
  // and 0.05. A constraint on the player after declarer makes the second one null, and a
  // constraint on either opponent the third.
  j["probabilities"] = {
      {"declarer", ratio(stock.NbPassages[d], stock.NbEssais)},
      {"dummy_given_declarer",
       o.Modele.JoueurContraint[l] ? nlohmann::json(nullptr) : ratio(stock.NbPassages[p], stock.NbPassages[d])},
      {"declarer_and_dummy", o.Modele.JoueurContraint[l] || o.Modele.JoueurContraint[r]
                                 ? nlohmann::json(nullptr)
                                 : ratio(stock.NbPassages[p], stock.NbEssais)}};
  j["dealing_seconds"] = bilan.Secondes;
  return j;
}

ListeJson ListeDonnesJson(const StockDonnes& stock) {
  // Item 0 is Donnes[1], as deals are numbered from 1. The lambda keeps a reference, so `stock`
  // must outlive the list. The quotes are written by hand, without escaping.
  return {"deals_pbn", stock.NbDonnes(), [&stock](std::ostream& sortie, int64_t i, const std::string&) {
            sortie << '"' << DonneEnPbn(stock.Donnes[static_cast<size_t>(i) + 1], Nord) << '"';
          }};
}

ListeJson ListeValeursJson(std::string cle, int64_t taille, std::function<nlohmann::json(int64_t)> valeur) {
  return {std::move(cle), taille,
          [valeur = std::move(valeur)](std::ostream& sortie, int64_t i, const std::string& retrait) {
            // dump(2) of the item alone, its lines moved to its place.
            const std::string texte = valeur(i).dump(2);
            // The first line goes out without `retrait` because EcritJson has already indented it.
            // An object {"a": 1} gives three lines, of which the second and third get the
            // indentation.
            for (size_t debut = 0;;) {
              const size_t fin = texte.find('\n', debut);
              sortie.write(texte.data() + debut,
                           static_cast<std::streamsize>((fin == std::string::npos ? texte.size() : fin) - debut));
              if (fin == std::string::npos) break;
              sortie << '\n' << retrait;
              debut = fin + 1;
            }
          }};
}

void EcritJson(nlohmann::json document, const std::vector<ListeJson>& listes) {
  // Each list stands in the document as a string no other value holds, found
  // again in the text dump(2) gives; the text around it is written as is.
  auto marque = [](const std::string& cle) { return "\\u0001" + cle; };
  for (const ListeJson& liste : listes) document[liste.Cle] = "\x01" + liste.Cle;
  const std::string texte = document.dump(2);
  std::vector<std::pair<size_t, const ListeJson*>> places;
  for (const ListeJson& liste : listes) places.emplace_back(texte.find('"' + marque(liste.Cle) + '"'), &liste);
  // The document prints its keys in sorted order, whatever the order of `listes`: "deal_results"
  // comes before "deals_pbn". The copy below moves only forward, so the places must be in text
  // order.
  std::sort(places.begin(), places.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  size_t ecrit = 0;
  for (const auto& [place, liste] : places) {
    std::cout.write(texte.data() + ecrit, static_cast<std::streamsize>(place - ecrit));
    // Skips the mark and its two quotes: for "deals_pbn" 6 + 9 + 2 = 17 characters.
    ecrit = place + marque(liste->Cle).size() + 2;
    if (liste->Taille == 0) {
      std::cout << "[]";
      continue;
    }
    // The indentation of the key's line; items one level deeper.
    const size_t ligne = texte.rfind('\n', place) + 1;
    // A key at the top level is indented by 2, so its items start at column 4 and the closing
    // bracket returns to 2.
    const size_t retrait = texte.find_first_not_of(' ', ligne) - ligne;
    const std::string avant(retrait + 2, ' ');
    std::cout << "[\n";
    for (int64_t i = 0; i < liste->Taille && std::cout; ++i) {
      std::cout << avant;
      liste->Element(std::cout, i, avant);
      std::cout << (i + 1 < liste->Taille ? ",\n" : "\n");
    }
    std::cout << std::string(retrait, ' ') << ']';
  }
  std::cout.write(texte.data() + ecrit, static_cast<std::streamsize>(texte.size() - ecrit));
  std::cout << "\n";
}

int ImprimeListe(const StockDonnes& stock, Langue langue, const std::function<std::string(int d)>& suite) {
  // The text of AfficheMains, written as it is formatted.
  if (stock.NbEssais == 0) return 0;
  std::cout << EnteteListing(langue) << "\n\n";
  // Taken after the header, so that the header's lines are not counted as deals.
  const TamponControle* tampon = TamponSortie();
  const int64_t avant = tampon ? tampon->LignesRecues() : 0;
  int recues = 0;
  for (int d = 1; d <= stock.NbDonnes() && std::cout; ++d) {
    std::cout << LigneDonne(stock, d, langue) << (suite ? suite(d) : std::string{}) << '\n';
    // Without a controlled buffer this count is the result; with one it is the upper bound of the
    // result.
    if (std::cout) recues = d;
  }
  std::cout << "   \n   \n";
  std::cout.flush();
  if (!tampon) return recues;
  // The deal lines that left the buffer whole.
  return static_cast<int>(std::clamp<int64_t>(tampon->LignesEcrites() - avant, 0, recues));
}

bool SortieTerminee(const OptionsEtude& o, const std::string& faites, int listees, int& statut) {
  // SortieReussie sets `statut`; a refused write needs nothing more here, an interruption still
  // needs the account of what was done.
  if (SortieReussie(statut, o.LangueEtude)) return true;
  if (statut == StatutArret) {
    const TableLangue& t = RemplitLangue(o.LangueEtude);
    std::string bilan = faites;
    if (listees >= 0) bilan += " " + Remplit(t.DonnesEcrites, {std::to_string(listees), std::to_string(o.NbDonnes)});
    SignaleAnnulation(bilan, o.LangueEtude, statut);
  }
  return false;
}

namespace {

// The file a chain of symbolic links from `chemin` ends at, when that file
// does not exist yet (realpath fails there); empty past 40 links.
std::string FinDesLiens(std::string chemin) {
  for (int n = 0; n < 40; ++n) {
    struct stat lien {};
    if (::lstat(chemin.c_str(), &lien) != 0 || !S_ISLNK(lien.st_mode)) return chemin;
    std::string vers(4096, '\0');
    const ssize_t longueur = ::readlink(chemin.c_str(), vers.data(), vers.size());
    if (longueur <= 0 || static_cast<size_t>(longueur) >= vers.size()) return {};
    vers.resize(static_cast<size_t>(longueur));
    // A relative link names a path from the link's own folder.
    const size_t barre = chemin.rfind('/');
    if (vers[0] != '/' && barre != std::string::npos) vers = chemin.substr(0, barre + 1) + vers;
    chemin = vers;
  }
  return {};
}

// Where a regular file named `chemin` is written: its own path, or the file
// a symbolic link names (made there when new).  Empty when the path is
// something else (a pipe, a device, a link to one) or cannot be resolved:
// that is written in place.
std::string CibleOrdinaire(const std::string& chemin, struct stat& etat, bool& existe) {
  existe = false;
  std::string cible = chemin;
  struct stat lien {};
  if (::lstat(chemin.c_str(), &lien) == 0 && S_ISLNK(lien.st_mode)) {
    char* resolu = ::realpath(chemin.c_str(), nullptr);
    if (resolu) {
      cible = resolu;
      std::free(resolu);
    } else if (errno != ENOENT || (cible = FinDesLiens(chemin)).empty()) {
      return {};
    }
  }
  if (::stat(cible.c_str(), &etat) == 0) {
    // A file the user may not write is not replaced either.
    if (!S_ISREG(etat.st_mode) || ::access(cible.c_str(), W_OK) != 0) return {};
    existe = true;
  } else if (errno != ENOENT) {
    return {};
  }
  return cible;
}

// A new file beside `cible`, with the mode the file has or would get; -1
// when none can be made there.
int FichierVoisin(const std::string& cible, const struct stat& etat, bool existe, std::string& voisin) {
  // A short name of its own, whatever the length of the file's.
  const size_t barre = cible.rfind('/');
  voisin = (barre == std::string::npos ? "" : cible.substr(0, barre + 1)) + ".tirvalde-XXXXXX";
  const int fd = ::mkostemp(voisin.data(), O_CLOEXEC);
  if (fd < 0) return -1;
  mode_t mode = etat.st_mode & 07777;
  if (!existe) {
    const mode_t masque = ::umask(0);
    ::umask(masque);
    mode = 0666 & ~masque;
  }
  if (::fchmod(fd, mode) != 0) {
    ::close(fd);
    ::unlink(voisin.c_str());
    return -1;
  }
  return fd;
}

}  // namespace

// A regular file is written beside its path and renamed over it once
// complete, so that a failure or an interruption leaves the file that was
// there (or none) and never a part of the new one.  Anything else (a pipe,
// a terminal, a device) is written in place.
bool EcritFichier(Langue langue, const std::string& chemin, const std::string& messageEchec, const std::string& faites,
                  const std::function<void(std::ostream&)>& ecrit, int& statut) {
  if (chemin.empty()) return true;
  const TableLangue& t = RemplitLangue(langue);
  const std::string nom = Cite(chemin);
  struct stat etat {};
  bool existait = false;
  const std::string cible = CibleOrdinaire(chemin, etat, existait);
  std::string voisin;
  int fd = cible.empty() ? -1 : FichierVoisin(cible, etat, existait, voisin);
  if (fd < 0) {
    // Where no file can be made beside it, the path itself is opened, which
    // says why when it cannot be written either.
    voisin.clear();
    fd = ::open(chemin.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  }
  if (fd < 0) {
    // Opening a pipe waits for its reader: Ctrl-C there stops the run.
    if (errno == EINTR && Interrompu()) {
      SignaleAnnulation(faites, langue, statut);
      return false;
    }
    std::cerr << NomProgramme << ": " << Remplit(messageEchec, {nom}) << ": " << std::strerror(errno) << "\n";
    statut = StatutEcriture;
    return false;
  }
  struct stat ouvert {};
  const bool ordinaire = fstat(fd, &ouvert) == 0 && S_ISREG(ouvert.st_mode);
  int erreur = 0;
  {
    TamponControle tampon(fd);
    std::ostream sortie(&tampon);
    ecrit(sortie);
    sortie.flush();
    erreur = tampon.Echoue() ? (tampon.Erreur() != 0 ? tampon.Erreur() : -1) : 0;
  }
  if (::close(fd) != 0 && erreur == 0) erreur = errno;
  if (erreur == 0 && !voisin.empty() && ::rename(voisin.c_str(), cible.c_str()) != 0) erreur = errno;
  if (erreur == 0) return true;
  // No half-written file left behind as if it were complete; a file that
  // was there before keeps what it held.  Written in place, the file
  // removed is the one opened, never a link that led to it.
  bool retire = false;
  if (!voisin.empty()) {
    ::unlink(voisin.c_str());
    retire = !existait;
  } else if (ordinaire) {
    std::string ouvert = cible;
    struct stat lien {};
    if (ouvert.empty() && ::lstat(chemin.c_str(), &lien) == 0 && !S_ISLNK(lien.st_mode)) ouvert = chemin;
    retire = !ouvert.empty() && ::unlink(ouvert.c_str()) == 0;
  }
  if (erreur < 0) {
    SignaleAnnulation(retire ? faites + " " + Remplit(t.FichierPartielSupprime, {nom}) : faites, langue, statut);
    return false;
  }
  std::cerr << NomProgramme << ": " << Remplit(messageEchec, {nom}) << ": " << std::strerror(erreur) << "\n";
  statut = StatutEcriture;
  return false;
}

bool EcritFichierPbn(const OptionsEtude& o, const StockDonnes& stock, const std::vector<int8_t>* levees,
                     const std::string& faites, int& statut, const std::vector<std::array<int8_t, 20>>* tables) {
  return EcritFichier(
      o.LangueEtude, o.FichierPbn, RemplitLangue(o.LangueEtude).FichierNonEcrit, faites,
      [&](std::ostream& sortie) {
        OptionsPbn pbn;
        pbn.Declarant = o.Reglages.Declarant;
        pbn.CouleurEtudiee = o.CouleurEtudiee;
        pbn.Niveau = o.Etude.Niveau;
        pbn.LeveesDeclarant = levees;
        pbn.Tables = tables;
        // Without this choice the dealer and vulnerability stay as OptionsPbn sets them.
        if (o.DonneurDonne) {
          pbn.Donneur = o.Etude.Donneur;
          pbn.Vul = o.Etude.Vul;
        }
        EcritPbn(sortie, stock.Donnes, pbn);
      },
      statut);
}

}  // namespace tirvalde::cli
