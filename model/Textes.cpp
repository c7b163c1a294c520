#include "model/Textes.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace tirvalde {

char LettreRang(int rang, Langue langue) {
  if (rang == -1) return '-';
  if (rang < 0 || rang > 12) return '\0';
  if (rang <= 7) return static_cast<char>('2' + rang);
  static constexpr char anglais[] = "TJQKA";
  static constexpr char francais[] = "XVDRA";
  return (langue == Langue::Anglais ? anglais : francais)[rang - 8];
}

std::string LettresCouleur(int couleur, Langue langue) {
  static constexpr const char* anglais[] = {"NT", "C", "D", "H", "S", "NT"};
  static constexpr const char* francais[] = {"SA", "T", "K", "C", "P", "SA"};
  if (couleur < 0 || couleur > 5) return "";
  return (langue == Langue::Anglais ? anglais : francais)[couleur];
}

std::string NomJoueur(int joueur, Langue langue) {
  static constexpr const char* anglais[] = {"", "South", "West", "North", "East"};
  static constexpr const char* francais[] = {"", " Sud  ", " Ouest", " Nord ", " Est  "};
  if (joueur < 1 || joueur > 4) return "";
  return (langue == Langue::Anglais ? anglais : francais)[joueur];
}

std::string Cadre(std::string texte, int largeur) {
  const auto cible = static_cast<size_t>(largeur < 0 ? 0 : largeur);
  texte.resize(cible, ' ');
  return texte;
}

std::string Aligne(int64_t valeur, int largeur) {
  std::string texte = std::to_string(valeur);
  if (static_cast<int>(texte.size()) < largeur) texte.insert(0, largeur - texte.size(), ' ');
  return texte;
}

std::string Groupe3(int64_t valeur) {
  // Built backwards: copy digits from the last one, a space after every third.
  const std::string chiffres = std::to_string(valeur);
  std::string envers;
  int copies = 0;
  for (auto it = chiffres.rbegin(); it != chiffres.rend(); ++it) {
    envers += *it;
    if (++copies % 3 == 0) envers += ' ';
  }
  return {envers.rbegin(), envers.rend()};
}

double ArrondiDecimales(double x, int decimales) {
  const double facteur = std::pow(10.0, decimales);
  const double arrondi = std::floor(std::fabs(x) * facteur + 0.5 + 1e-9) / facteur;
  return x < 0 && arrondi != 0 ? -arrondi : arrondi;
}

std::string FormateProba(int decimales, double x, Langue langue) {
  // General form with 15 significant digits, trailing zeros dropped; the
  // exponent form only for very small or very large values.
  char tampon[64];
  std::snprintf(tampon, sizeof tampon, "%.15G", x);
  std::string texte = tampon;
  // Keep the exponent apart ("1.5E-07" -> mantissa "1.5", exponent "E-7").
  std::string exposant;
  if (const auto e = texte.find('E'); e != std::string::npos) {
    exposant = "E" + std::to_string(std::atoi(texte.c_str() + e + 1));
    texte.resize(e);
  }
  const char separateur = langue == Langue::Anglais ? '.' : ',';
  const auto point = texte.find('.');
  if (point != std::string::npos) {
    texte[point] = separateur;
    // Cut after the separator, whichever it is.
    if (texte.size() > point + 1 + static_cast<size_t>(decimales)) texte.resize(point + 1 + decimales);
  }
  texte += exposant;
  return texte;
}

std::string FormateDuree(double secondes) {
  const long total = std::lround(secondes < 0 ? 0 : secondes);
  char tampon[32];
  std::snprintf(tampon, sizeof tampon, "%ld:%02ld:%02ld", total / 3600, (total / 60) % 60, total % 60);
  return tampon;
}

std::string Remplit(std::string_view modele, std::initializer_list<std::string_view> valeurs) {
  std::string resultat;
  auto it = valeurs.begin();
  for (size_t i = 0; i < modele.size(); ++i) {
    if (modele[i] == '{' && i + 1 < modele.size() && modele[i + 1] == '}' && it != valeurs.end()) {
      resultat += *it++;
      ++i;
    } else {
      resultat += modele[i];
    }
  }
  return resultat;
}

}  // namespace tirvalde
