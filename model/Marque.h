// Duplicate scoring of one contract, and the vulnerability of a board.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tirvalde {

enum class Vulnerabilite : uint8_t { Aucune, NordSud, EstOuest, Tous };

// True when `joueur`'s side (1..4) is vulnerable.
constexpr bool Vulnerable(Vulnerabilite v, int joueur) {
  return v == Vulnerabilite::Tous || (joueur % 2 == 1 ? v == Vulnerabilite::NordSud : v == Vulnerabilite::EstOuest);
}

// "None", "NS", "EW", "All"; read back with the PBN synonyms "Love", "-" and
// "Both" too (any case).
std::string TexteVulnerabilite(Vulnerabilite v);
std::optional<Vulnerabilite> LitVulnerabilite(std::string_view texte);

// Score of the declaring side for a contract of `niveau` (1..7) in
// `denomination` (1..5, no trump 5), `contre` 0 undoubled, 1 doubled,
// 2 redoubled, the declaring side taking `levees` tricks (0..13): trick
// score, game or part-score bonus, slam bonuses, the bonus for making a
// doubled contract, overtricks; negative when the contract fails.
int MarqueContrat(int niveau, int denomination, int contre, bool vulnerable, int levees);

}  // namespace tirvalde
