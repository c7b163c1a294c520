#!/bin/sh
# Counts the `#include "folder/..."` lines from each folder of the project to
# the others, prints the counts, and fails when folders include each other in
# a cycle (a includes b, b includes a, or longer rounds): each folder may
# only lean on folders below it.
cd "$(dirname "$0")/.." || exit 2
dossiers="model constraints dealing solver run results fenetres cli mpi app tests bench fuzz"
present=""
for d in $dossiers; do [ -d "$d" ] && present="$present $d"; done
# shellcheck disable=SC2086
find $present \( -name '*.cpp' -o -name '*.h' \) -print | sort | xargs grep -H '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' |
  awk -v dossiers="$dossiers" '
    BEGIN { n = split(dossiers, liste, " "); for (i = 1; i <= n; ++i) connu[liste[i]] = 1 }
    {
      fichier = $0; sub(/:.*/, "", fichier)
      de = fichier; sub(/\/.*/, "", de)
      cible = $0; sub(/^[^"]*"/, "", cible); sub(/".*/, "", cible)
      if (cible !~ /\//) next
      vers = cible; sub(/\/.*/, "", vers)
      if (!(vers in connu) || vers == de) next
      cle = de " " vers
      if (!(cle in compte)) exemple[cle] = fichier " -> " cible
      ++compte[cle]
      ++sortantes[de]
      noeud[de] = 1; noeud[vers] = 1
    }
    END {
      for (cle in compte) {
        split(cle, p, " ")
        printf "%-12s -> %-12s %4d\n", p[1], p[2], compte[cle] | "sort"
      }
      close("sort")
      # Peel off the folders that include no folder still left, or that no
      # folder still left includes: what remains lies on a cycle.
      do {
        retire = 0
        for (d in noeud) {
          if (d in enleve) continue
          sortante = 0; entrante = 0
          for (cle in compte) {
            split(cle, p, " ")
            if (p[1] in enleve || p[2] in enleve) continue
            if (p[1] == d) sortante = 1
            if (p[2] == d) entrante = 1
          }
          if (!sortante || !entrante) { enleve[d] = 1; retire = 1 }
        }
      } while (retire)
      cycle = 0
      for (cle in compte) {
        split(cle, p, " ")
        if (!(p[1] in enleve) && !(p[2] in enleve)) {
          if (!cycle) print "Folders that include each other in a cycle:"
          cycle = 1
          printf "  %s -> %s (%d lines, e.g. %s)\n", p[1], p[2], compte[cle], exemple[cle]
        }
      }
      exit cycle
    }'
