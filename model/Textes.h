// Text forms of ranks, strains, players and numbers used by the report, the
// histogram title and the deal listing.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "model/Langue.h"

namespace tirvalde {

// Letter of rank index 0..12 ("2".."9", T/X, J/V, Q/D, K/R, A); '-' for -1;
// the character 0 otherwise.
char LettreRang(int rang, Langue langue);

// Strain letters: 1..4 C D H S / T K C P, 0 and 5 NT / SA; "" otherwise.
std::string LettresCouleur(int couleur, Langue langue);

// Player name 1..4; the French names are padded to six characters.
std::string NomJoueur(int joueur, Langue langue);

// The text cut or padded with spaces to exactly `largeur` bytes.
std::string Cadre(std::string texte, int largeur);

// Decimal value right-aligned in at least `largeur` characters.
std::string Aligne(int64_t valeur, int largeur);

// Decimal value with a space before every group of three digits, counted
// from the right (so "1 234 567" and " 123 456").
std::string Groupe3(int64_t valeur);

// The real in its shortest general form (up to 15 significant digits, the
// language's decimal separator), cut `decimales` digits after the separator.
std::string FormateProba(int decimales, double x, Langue langue);

// The real rounded to `decimales` decimals, halves away from zero.  The
// figures rounded are ratios of counts, so a mean of 8.765 held as
// 8.76499999... is taken as the half it stands for; no zero is negative.
double ArrondiDecimales(double x, int decimales);

// A duration in whole seconds as hours, minutes and seconds ("0:00:07").
std::string FormateDuree(double secondes);

// Replaces each "{}" of a text by the next argument.
std::string Remplit(std::string_view modele, std::initializer_list<std::string_view> valeurs);

}  // namespace tirvalde
