#include "model/Marque.h"

#include <algorithm>
#include <cctype>

#include "model/Cartes.h"

namespace tirvalde {

std::string TexteVulnerabilite(Vulnerabilite v) {
  switch (v) {
    case Vulnerabilite::NordSud:
      return "NS";
    case Vulnerabilite::EstOuest:
      return "EW";
    case Vulnerabilite::Tous:
      return "All";
    default:
      return "None";
  }
}

std::optional<Vulnerabilite> LitVulnerabilite(std::string_view texte) {
  std::string t(texte);
  std::transform(t.begin(), t.end(), t.begin(), [](unsigned char c) { return std::toupper(c); });
  if (t == "NONE" || t == "LOVE" || t == "-") return Vulnerabilite::Aucune;
  if (t == "NS") return Vulnerabilite::NordSud;
  if (t == "EW") return Vulnerabilite::EstOuest;
  if (t == "ALL" || t == "BOTH") return Vulnerabilite::Tous;
  return std::nullopt;
}

int MarqueContrat(int niveau, int denomination, int contre, bool vulnerable, int levees) {
  const int multiple = 1 << contre;  // 1, 2, 4
  const int demandees = niveau + 6;
  if (levees < demandees) {
    const int chute = demandees - levees;
    if (contre == 0) return -chute * (vulnerable ? 100 : 50);
    // Doubled: 100, then 200 for the second and third and 300 from the
    // fourth on, not vulnerable; 200, then 300 each, vulnerable.
    int penalite =
        vulnerable ? 200 + 300 * (chute - 1) : 100 + 200 * std::min(chute - 1, 2) + 300 * std::max(chute - 3, 0);
    return -penalite * (multiple / 2);
  }
  const bool mineure = denomination == Trefle || denomination == Carreau;
  const int parLevee = mineure ? 20 : 30;
  const int points = (parLevee * niveau + (denomination == SansAtout ? 10 : 0)) * multiple;
  int score = points;
  score += points >= 100 ? (vulnerable ? 500 : 300) : 50;
  if (niveau == 6) score += vulnerable ? 750 : 500;
  if (niveau == 7) score += vulnerable ? 1500 : 1000;
  score += 50 * contre;  // for making a doubled (100 redoubled) contract
  const int enPlus = levees - demandees;
  score += contre == 0 ? enPlus * parLevee : enPlus * (vulnerable ? 200 : 100) * (multiple / 2);
  return score;
}

}  // namespace tirvalde
