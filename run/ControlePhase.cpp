#include "run/ControlePhase.h"

#include <cstdlib>
#include <string>
#include <thread>

#include "model/Textes.h"

namespace tirvalde {

namespace {

// Digits in groups of three within a sentence: no leading space.
std::string Groupe(int64_t valeur) {
  std::string texte = Groupe3(valeur);
  if (!texte.empty() && texte[0] == ' ') texte.erase(0, 1);
  return texte;
}

}  // namespace

std::string TexteAvancement(const AvancementComposition& a, Langue langue) {
  const double parSeconde = a.Secondes > 0 ? static_cast<double>(a.Tirees) / a.Secondes : 0;
  return Remplit(RemplitLangue(langue).AvancementTirage, {Groupe(static_cast<int64_t>(a.Tirees)), Groupe(a.Faites),
                                                          Groupe(static_cast<int64_t>(parSeconde + 0.5))});
}

std::string TexteLimiteEssais(uint64_t tirees, int64_t faites, int64_t total, Langue langue) {
  const TableLangue& t = RemplitLangue(langue);
  const std::string essais = Groupe(static_cast<int64_t>(tirees));
  if (faites == 0) return Remplit(t.AucuneDonne, {essais});
  return Remplit(t.ArretPartiel, {essais, std::to_string(faites), std::to_string(total)});
}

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
