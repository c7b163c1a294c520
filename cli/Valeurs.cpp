/*
 * Builds the checks the option parser runs on typed values, and finds the language of their
 * messages by a separate pass over the raw arguments, since the checks are created before parsing.
 */
#include "cli/Valeurs.h"

#include <charconv>
#include <string_view>

#include "model/Saisies.h"
#include "model/Textes.h"

namespace tirvalde::cli {

CLI::Validator Nombre(uint64_t min, uint64_t max, Langue langue) {
  const std::string description = "NUMBER " + std::to_string(min) + ".." + std::to_string(max);
  return CLI::Validator(
      [min, max, langue](std::string& texte) -> std::string {
        const TableLangue& t = RemplitLangue(langue);
        std::string_view chiffres = texte;
        // The sign is set aside so that "-5" counts as a number and gets the range message, while
        // "-", "5x" and "" are refused as not numbers.
        const bool negatif = !chiffres.empty() && chiffres[0] == '-';
        if (negatif) chiffres.remove_prefix(1);
        const bool nombre = !chiffres.empty() && chiffres.find_first_not_of("0123456789") == std::string_view::npos;
        if (!nombre) return Remplit(t.PasUnNombre, {Cite(texte, 30)});
        uint64_t valeur = 0;
        const auto [fin, erreur] = std::from_chars(chiffres.data(), chiffres.data() + chiffres.size(), valeur);
        // Digits too long for 64 bits make from_chars report an error, which lands here as out of
        // range.
        if (negatif || erreur != std::errc{} || valeur < min || valeur > max) {
          // Digits only: quoting is needed only to cut a very long number.
          const std::string cite = texte.size() > 30 ? texte.substr(0, 30) + "..." : texte;
          return Remplit(t.HorsIntervalle, {cite, std::to_string(min), std::to_string(max)});
        }
        // An empty string tells CLI11 that the value is accepted.
        return {};
      },
      description);
}

CLI::Validator NonVide(Langue langue) {
  return CLI::Validator(
      [langue](std::string& texte) -> std::string {
        return texte.empty() ? RemplitLangue(langue).ValeurVide : std::string{};
      },
      "NOT EMPTY");
}

Langue LangueDesArguments(int argc, const char* const* argv) {
  Langue langue = Langue::Anglais;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    std::string_view valeur;
    if (argument == "--lang" && i + 1 < argc)
      valeur = argv[i + 1];
    else if (argument.substr(0, 7) == "--lang=")
      valeur = argument.substr(7);
    else
      continue;
    // Any other value leaves the language found so far.
    if (valeur == "fr") langue = Langue::Francais;
    if (valeur == "en") langue = Langue::Anglais;
  }
  return langue;
}

}  // namespace tirvalde::cli
