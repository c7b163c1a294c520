#!/bin/sh
# Fails when a C++ file of the project differs from the house format
# (.clang-format at the root); `make format` applies it.
cd "$(dirname "$0")/.." || exit 2
files=$(find model constraints dealing solver run results fenetres cli mpi app tests bench fuzz -name '*.cpp' -o -name '*.h')
exec clang-format --dry-run --Werror $files
