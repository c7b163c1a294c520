// Fuzz target: the PBN file reader of `solve --input`, then each board's
// deal, dealer and vulnerability.  What it reads is written back with the
// boards' analysis left out, which must not fail either.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "results/FichierPbn.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
  using namespace tirvalde;
  std::istringstream entree(std::string(reinterpret_cast<const char*>(donnees), taille));
  const TfichierPbn fichier = LitFichierPbn(entree);
  for (const TplanchePbn& planche : fichier.Planches) (void)LitPlanche(planche);
  std::ostringstream sortie;
  EcritFichierPbn(sortie, fichier, std::vector<TtableDM>(fichier.Planches.size()),
                  std::vector<std::optional<TparDM>>(fichier.Planches.size()));
  return 0;
}
