// Fuzz target: the constraint-file reader, then the checks a study makes on
// what it read (shape narrowing, consistency).
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "constraints/LectureContraintes.h"
#include "model/Contraintes.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
  using namespace tirvalde;
  const std::string_view texte(reinterpret_cast<const char*>(donnees), taille);
  ModeleContraintes modele = ModeleContraintes::Neutre();
  if (!AppliqueFichier(modele, texte)) {
    RestreintLongueursSud(modele);
    modele.CalculeDrapeaux();
    (void)Coherent(modele);
  }
  return 0;
}
