// Checks of option values, with messages in the language of the command line
// (CLI11 puts the option's name before them).
#pragma once

#include <CLI/CLI.hpp>
#include <cstdint>

#include "model/Langue.h"

namespace tirvalde::cli {

// A whole number written in decimal digits between `min` and `max`;
// anything else is "not a number", a number outside is "not in range".
CLI::Validator Nombre(uint64_t min, uint64_t max, Langue langue);

// Any text but the empty one (file names, shape).
CLI::Validator NonVide(Langue langue);

// The language of the messages: that of the last --lang of the arguments,
// read before they are parsed; English when none is given.
Langue LangueDesArguments(int argc, const char* const* argv);

}  // namespace tirvalde::cli
