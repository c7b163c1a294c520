#include "cli/Sorties.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iostream>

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
  static const char* const Sieges[] = {"", "S", "W", "N", "E"};
  static const char* const Couleurs[] = {"", "C", "D", "H", "S", "NT"};
  const int d = o.Reglages.Declarant, p = Partenaire[d];
  auto ratio = [](uint64_t a, uint64_t b) -> nlohmann::json {
    if (b == 0) return nullptr;
    return static_cast<double>(a) / static_cast<double>(b);
  };
  nlohmann::json j;
  j["deals"] = o.Reglages.NbDonnes;
  j["deals_completed"] = bilan.DonnesFaites;
  j["declarer"] = Sieges[d];
  j["strain"] = Couleurs[o.CouleurEtudiee];
  j["seed"] = o.Reglages.Graine;
  j["threads"] = o.Reglages.NbThreads;
  j["attempts"] = stock.NbEssais;
  nlohmann::json passages;
  for (int q = 1; q <= 4; ++q) passages[Sieges[q]] = stock.NbPassages[q];
  j["passes"] = passages;
  const int l = Suivant[d], r = Precedent[d];
  j["probabilities"] = {
      {"declarer", ratio(stock.NbPassages[d], stock.NbEssais)},
      {"dummy_given_declarer",
       o.Modele.JoueurContraint[l] ? nlohmann::json(nullptr) : ratio(stock.NbPassages[p], stock.NbPassages[d])},
      {"declarer_and_dummy", o.Modele.JoueurContraint[l] || o.Modele.JoueurContraint[r]
                                 ? nlohmann::json(nullptr)
                                 : ratio(stock.NbPassages[p], stock.NbEssais)}};
  j["dealing_seconds"] = bilan.Secondes;
  if (o.Liste) {
    nlohmann::json donnes = nlohmann::json::array();
    for (int n = 1; n <= stock.NbDonnes(); ++n) donnes.push_back(DonneEnPbn(stock.Donnes[n], Nord));
    j["deals_pbn"] = donnes;
  }
  return j;
}

int ImprimeListe(const StockDonnes& stock, Langue langue, const std::function<std::string(int d)>& suite) {
  // The text of AfficheMains, written as it is formatted.
  if (stock.NbEssais == 0) return 0;
  std::cout << EnteteListing(langue) << "\n\n";
  const TamponControle* tampon = TamponSortie();
  const int64_t avant = tampon ? tampon->LignesRecues() : 0;
  int recues = 0;
  for (int d = 1; d <= stock.NbDonnes() && std::cout; ++d) {
    std::cout << LigneDonne(stock, d, langue) << (suite ? suite(d) : std::string{}) << '\n';
    if (std::cout) recues = d;
  }
  std::cout << "   \n   \n";
  std::cout.flush();
  if (!tampon) return recues;
  // The deal lines that left the buffer whole.
  return static_cast<int>(std::clamp<int64_t>(tampon->LignesEcrites() - avant, 0, recues));
}

bool SortieTerminee(const OptionsEtude& o, const std::string& faites, int listees, int& statut) {
  if (SortieReussie(statut, o.LangueEtude)) return true;
  if (statut == StatutArret) {
    const TableLangue& t = RemplitLangue(o.LangueEtude);
    std::string bilan = faites;
    if (listees >= 0) bilan += " " + Remplit(t.DonnesEcrites, {std::to_string(listees), std::to_string(o.NbDonnes)});
    SignaleAnnulation(bilan, o.LangueEtude, statut);
  }
  return false;
}

bool EcritFichier(const OptionsEtude& o, const std::string& chemin, const std::string& messageEchec,
                  const std::function<void(std::ostream&)>& ecrit, int& statut) {
  if (chemin.empty()) return true;
  const TableLangue& t = RemplitLangue(o.LangueEtude);
  const std::string nom = Cite(chemin);
  const int fd = ::open(chemin.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) {
    std::cerr << "tirvalde-cli: " << Remplit(messageEchec, {nom}) << ": " << std::strerror(errno) << "\n";
    statut = StatutEcriture;
    return false;
  }
  struct stat etat {};
  const bool ordinaire = fstat(fd, &etat) == 0 && S_ISREG(etat.st_mode);
  int erreur = 0;
  {
    TamponControle tampon(fd);
    std::ostream sortie(&tampon);
    ecrit(sortie);
    sortie.flush();
    erreur = tampon.Echoue() ? (tampon.Erreur() != 0 ? tampon.Erreur() : -1) : 0;
  }
  if (::close(fd) != 0 && erreur == 0) erreur = errno;
  if (erreur == 0) return true;
  // No half-written file left behind as if it were complete.
  if (ordinaire) ::unlink(chemin.c_str());
  if (erreur < 0) {
    SignaleAnnulation(ordinaire ? Remplit(t.FichierPartielSupprime, {nom}) : std::string{}, o.LangueEtude, statut);
    return false;
  }
  std::cerr << "tirvalde-cli: " << Remplit(messageEchec, {nom}) << ": " << std::strerror(erreur) << "\n";
  statut = StatutEcriture;
  return false;
}

bool EcritFichierPbn(const OptionsEtude& o, const StockDonnes& stock, const std::vector<int8_t>* levees, int& statut,
                     const std::vector<std::array<int8_t, 20>>* tables) {
  return EcritFichier(
      o, o.FichierPbn, RemplitLangue(o.LangueEtude).FichierNonEcrit,
      [&](std::ostream& sortie) {
        OptionsPbn pbn;
        pbn.Declarant = o.Reglages.Declarant;
        pbn.CouleurEtudiee = o.CouleurEtudiee;
        pbn.Niveau = o.Etude.Niveau;
        pbn.LeveesDeclarant = levees;
        pbn.Tables = tables;
        if (o.DonneurDonne) {
          pbn.Donneur = o.Etude.Donneur;
          pbn.Vul = o.Etude.Vul;
        }
        EcritPbn(sortie, stock.Donnes, pbn);
      },
      statut);
}

}  // namespace tirvalde::cli
