#include "run/ControlePhase.h"

#include <cstdlib>
#include <string>
#include <thread>

namespace tirvalde {

int NbThreadsPour(int nbProcesseurs) {
  if (nbProcesseurs > MaxThreads + 2) return MaxThreads;
  return nbProcesseurs >= 3 ? nbProcesseurs - 2 : 1;
}

int NbThreadsParDefaut() {
  int processeurs = 0;
  if (const char* variable = std::getenv("NUMBER_OF_PROCESSORS")) {
    try {
      size_t lus = 0;
      const std::string texte = variable;
      const long long valeur = std::stoll(texte, &lus);
      if (lus == texte.size() && valeur >= 0)
        processeurs = valeur > MaxThreads + 2 ? MaxThreads + 2 : static_cast<int>(valeur);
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
