#include "model/Saisies.h"

#include <cctype>

#include "model/Cartes.h"
#include "model/NotationPbn.h"

namespace tirvalde {

int DenominationDeTexte(std::string_view texte) {
  std::string mot(texte);
  for (char& c : mot) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (mot == "C" || mot == "T") return Trefle;
  if (mot == "D" || mot == "K") return Carreau;
  if (mot == "H") return Coeur;
  if (mot == "S" || mot == "P") return Pique;
  if (mot == "NT" || mot == "N" || mot == "SA") return SansAtout;
  return 0;
}

int JoueurDeTexte(std::string_view texte) { return texte.size() == 1 ? JoueurDeLettre(texte[0]) : 0; }

namespace {

// Length of the UTF-8 sequence starting at texte[i] (2..4), or 0 when the
// bytes there are not one (overlong forms and surrogates included).
size_t LongueurUtf8(std::string_view texte, size_t i) {
  const auto octet = [&](size_t k) { return static_cast<unsigned char>(texte[k]); };
  const unsigned char c = octet(i);
  size_t n = 0;
  unsigned bas = 0x80, haut = 0xBF;  // bounds of the second byte
  if (c >= 0xC2 && c <= 0xDF) {
    n = 2;
  } else if (c >= 0xE0 && c <= 0xEF) {
    n = 3;
    if (c == 0xE0) bas = 0xA0;
    if (c == 0xED) haut = 0x9F;
  } else if (c >= 0xF0 && c <= 0xF4) {
    n = 4;
    if (c == 0xF0) bas = 0x90;
    if (c == 0xF4) haut = 0x8F;
  } else {
    return 0;
  }
  if (i + n > texte.size()) return 0;
  if (octet(i + 1) < bas || octet(i + 1) > haut) return 0;
  for (size_t k = 2; k < n; ++k)
    if (octet(i + k) < 0x80 || octet(i + k) > 0xBF) return 0;
  return n;
}

}  // namespace

std::string Cite(std::string_view texte, size_t longueurMax) { return "\"" + Echappe(texte, longueurMax) + "\""; }

std::string Echappe(std::string_view texte, size_t longueurMax) {
  static constexpr char Hexa[] = "0123456789ABCDEF";
  std::string resultat;
  size_t caracteres = 0, i = 0;
  for (; i < texte.size() && caracteres < longueurMax; ++caracteres) {
    const unsigned char c = static_cast<unsigned char>(texte[i]);
    if (c >= 0x20 && c < 0x7F) {
      resultat += static_cast<char>(c);
      ++i;
    } else if (const size_t n = c >= 0x80 ? LongueurUtf8(texte, i) : 0; n > 0) {
      resultat.append(texte.substr(i, n));
      i += n;
    } else {
      if (c == '\t')
        resultat += "\\t";
      else if (c == '\r')
        resultat += "\\r";
      else if (c == '\n')
        resultat += "\\n";
      else
        resultat += {'\\', 'x', Hexa[c >> 4], Hexa[c & 15]};
      ++i;
    }
  }
  if (i < texte.size()) resultat += "...";
  return resultat;
}

}  // namespace tirvalde
