// Fuzz target: the deal-line reader.  A line it accepts must come back
// unchanged through the writer and the reader again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <variant>

#include "model/NotationPbn.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
  using namespace tirvalde;
  const std::string_view texte(reinterpret_cast<const char*>(donnees), taille);
  const auto lu = LitDonnePbn(texte);
  if (const Tjeux* jeu = std::get_if<Tjeux>(&lu)) {
    for (int premier = 1; premier <= 4; ++premier) {
      const auto relu = LitDonnePbn(DonneEnPbn(*jeu, premier));
      const Tjeux* jeu2 = std::get_if<Tjeux>(&relu);
      if (jeu2 == nullptr || *jeu2 != *jeu) std::abort();
    }
  }
  return 0;
}
