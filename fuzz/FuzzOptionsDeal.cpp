// Fuzz target: the values of the options of `deal` (and `study`), as the
// command line checks and reads them.  The first byte picks the option, the
// rest is its value.  A number the check accepts must be digits only and in
// its range; every constraint value either applies or names the bad text.
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "cli/Valeurs.h"
#include "constraints/LectureContraintes.h"
#include "model/Contraintes.h"
#include "model/Saisies.h"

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
  } else {
    (void)DenominationDeTexte(valeur);
    (void)JoueurDeTexte(valeur);
    (void)Cite(valeur);
  }
  return 0;
}
