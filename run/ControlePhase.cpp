#include "run/ControlePhase.h"

#include <cstdlib>
#include <string>
#include <thread>

namespace tirvalde {

int NbThreadsPour(int nbProcesseurs) { return nbProcesseurs >= 3 ? nbProcesseurs - 2 : 1; }

int NbThreadsParDefaut() {
  int processeurs = 0;
  if (const char* variable = std::getenv("NUMBER_OF_PROCESSORS")) {
    try {
      size_t lus = 0;
      const std::string texte = variable;
      const int valeur = std::stoi(texte, &lus);
      if (lus == texte.size() && valeur >= 0)
        processeurs = valeur;
      else
        processeurs = -1;
    } catch (const std::exception&) {
      processeurs = -1;  // not a whole number: ask the system
    }
    if (processeurs >= 0) return NbThreadsPour(processeurs);
  }
  return NbThreadsPour(static_cast<int>(std::thread::hardware_concurrency()));
}

}  // namespace tirvalde
