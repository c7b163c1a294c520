// Fuzz target: the values of the options of `deal` (and `study`), as the
// command line checks and reads them.  The first byte picks the option, the
// rest is its value.  A number the check accepts must be digits only and in
// its range; every constraint value either applies or names the bad text; a
// contract (--contract, each of --compare) or a vulnerability (--vul) read is
// one that exists and reads back the same; a player or strain (--declarer,
// --dealer, --strain) is one of theirs.
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "cli/Valeurs.h"
#include "constraints/LectureContraintes.h"
#include "model/Contraintes.h"
#include "model/Marque.h"
#include "model/Saisies.h"
#include "run/ReglagesEtude.h"

namespace {

// The numeric options and their ranges (--deals, --seed, --max-attempts,
// --threads).
struct OptionNombre {
  uint64_t Min, Max;
};
constexpr OptionNombre Nombres[] = {{1, 10000000}, {0, UINT64_MAX}, {1, UINT64_MAX}, {1, 256}};

constexpr const char* Genres[] = {"length", "suit-points", "hcp", "pcs", "aces", "tricks", "shape"};

void VerifieNombre(const OptionNombre& option, std::string valeur, tirvalde::Langue langue) {
  CLI::Validator controle = tirvalde::cli::Nombre(option.Min, option.Max, langue);
  if (!controle(valeur).empty()) return;
  // Accepted: digits only, and within the range.
  if (valeur.empty() || valeur.find_first_not_of("0123456789") != std::string::npos) std::abort();
  errno = 0;
  const unsigned long long x = std::strtoull(valeur.c_str(), nullptr, 10);
  if (errno == ERANGE || x < option.Min || x > option.Max) std::abort();
}

// A contract read must be one of the 7 x 5 x 4, written back the same way.
void VerifieContrat(std::string_view texte, int declarantParDefaut) {
  const auto contrat = tirvalde::LitContratEtude(texte, declarantParDefaut);
  if (!contrat) return;
  if (contrat->Niveau < 1 || contrat->Niveau > 7 || contrat->Denomination < 1 || contrat->Denomination > 5 ||
      contrat->Declarant < 1 || contrat->Declarant > 4)
    std::abort();
  if (tirvalde::LitContratEtude(tirvalde::TexteContratEtude(*contrat)) != contrat) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
  using namespace tirvalde;
  if (taille == 0) return 0;
  const unsigned choix = donnees[0];
  const std::string valeur(reinterpret_cast<const char*>(donnees) + 1, taille - 1);
  const Langue langue = choix & 0x80 ? Langue::Francais : Langue::Anglais;
  const unsigned option = choix & 0x7F;
  constexpr unsigned nbNombres = sizeof Nombres / sizeof Nombres[0], nbGenres = sizeof Genres / sizeof Genres[0];
  if (option < nbNombres) {
    VerifieNombre(Nombres[option], valeur, langue);
  } else if (option < nbNombres + nbGenres) {
    ModeleContraintes modele = ModeleContraintes::Neutre();
    if (!AppliqueReglage(modele, Genres[option - nbNombres], valeur)) {
      RestreintLongueursSud(modele);
      modele.CalculeDrapeaux();
      (void)Coherent(modele);
    }
  } else if (option == nbNombres + nbGenres + 1) {  // --contract, South declaring by default
    VerifieContrat(valeur, Sud);
  } else if (option == nbNombres + nbGenres + 2) {  // --compare: two contracts
    const size_t virgule = valeur.find(',');
    if (virgule == std::string::npos) return 0;
    VerifieContrat(std::string_view(valeur).substr(0, virgule), 0);
    VerifieContrat(std::string_view(valeur).substr(virgule + 1), 0);
  } else if (option == nbNombres + nbGenres + 3) {  // --vul
    const auto vul = LitVulnerabilite(valeur);
    if (vul && (static_cast<int>(*vul) > 3 || LitVulnerabilite(TexteVulnerabilite(*vul)) != vul)) std::abort();
  } else {
    if (const int joueur = JoueurDeTexte(valeur); joueur < 0 || joueur > 4) std::abort();
    if (const int couleur = DenominationDeTexte(valeur); couleur < 0 || couleur > 5) std::abort();
    (void)Cite(valeur);
  }
  return 0;
}
