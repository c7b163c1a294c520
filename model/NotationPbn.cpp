#include "model/NotationPbn.h"

#include <array>
#include <cctype>

#include "model/Saisies.h"
#include "model/Tables.h"

namespace tirvalde {

namespace {
constexpr std::string_view RangsPbn = "23456789TJQKA";
constexpr std::array<char, 5> LettresSieges{'?', 'S', 'W', 'N', 'E'};
}  // namespace

int JoueurDeLettre(char lettre) {
  switch (std::toupper(static_cast<unsigned char>(lettre))) {
    case 'S':
      return Sud;
    case 'W':
    case 'O':
      return Ouest;
    case 'N':
      return Nord;
    case 'E':
      return Est;
    default:
      return 0;
  }
}

std::string DonneEnPbn(const Tjeux& jeu, int premier) {
  std::string texte(1, LettresSieges[premier]);
  texte += ':';
  int p = premier;
  for (int i = 0; i < 4; ++i, p = Suivant[p]) {
    if (i > 0) texte += ' ';
    for (int s = 4; s >= 1; --s) {
      for (int r = 12; r >= 0; --r)
        if (jeu(p, s) & (1u << r)) texte += RangsPbn[r];
      if (s > 1) texte += '.';
    }
  }
  return texte;
}

std::variant<Tjeux, std::string> LitDonnePbn(std::string_view texte) {
  const std::string cite = Cite(texte);
  while (!texte.empty() && std::isspace(static_cast<unsigned char>(texte.back()))) texte.remove_suffix(1);
  while (!texte.empty() && std::isspace(static_cast<unsigned char>(texte.front()))) texte.remove_prefix(1);
  if (texte.size() < 2 || texte[1] != ':' || JoueurDeLettre(texte[0]) == 0 || texte[0] == 'O' || texte[0] == 'o')
    return "not a deal (expected <N|E|S|W>:<hand> <hand> <hand> <hand>): " + cite;
  Tjeux jeu;
  int p = JoueurDeLettre(texte[0]);
  int main = 0, couleur = 4;
  for (size_t i = 2; i < texte.size(); ++i) {
    const char c = texte[i];
    if (c == ' ' || c == '\t') {
      if (i > 2 && (texte[i - 1] == ' ' || texte[i - 1] == '\t')) continue;
      if (couleur != 1) return "a hand without four suits in " + cite;
      if (++main > 3) return "more than four hands in " + cite;
      p = Suivant[p];
      couleur = 4;
    } else if (c == '.') {
      if (--couleur < 1) return "a hand with more than four suits in " + cite;
    } else {
      const auto r = RangsPbn.find(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
      if (r == std::string_view::npos)
        return "bad character '" + Echappe(std::string_view(&texte[i], 1), 1) + "' in " + cite;
      const uint16_t bit = static_cast<uint16_t>(1u << r);
      for (int q = 1; q <= 4; ++q)
        if (jeu(q, couleur) & bit) return std::string("a card twice (") + "CDHS"[couleur - 1] + c + ") in " + cite;
      jeu(p, couleur) |= bit;
    }
  }
  if (main != 3 || couleur != 1) return "not four hands of four suits in " + cite;
  for (int q = 1; q <= 4; ++q) {
    int n = 0;
    for (int s = 1; s <= 4; ++s) n += NbCartes(jeu(q, s));
    if (n != 13) return "a hand of " + std::to_string(n) + (n == 1 ? " card in " : " cards in ") + cite;
  }
  return jeu;
}

}  // namespace tirvalde
