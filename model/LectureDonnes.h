// Files of deals, one per line in PBN notation ("N:<hand> <hand> <hand>
// <hand>"); blank lines and lines starting with '#' are skipped.  The files
// `solve` reads and `bench` times, and the saved results of the fixtures
// (a deal followed by its tricks) when the rest of the line is ignored.
#pragma once

#include <atomic>
#include <climits>
#include <optional>
#include <string>
#include <vector>

#include "model/Cartes.h"
#include "model/LectureLignes.h"

namespace tirvalde {

struct DonneLue {
  Tjeux Jeu;
  int Ligne = 0;  // its line in the file
};

struct LigneFausse {
  int Ligne = 0;
  std::string Texte;    // the line as read
  std::string Message;  // what is wrong with it
};

struct FichierDonnes {
  std::vector<DonneLue> Donnes;
  std::vector<LigneFausse> LignesFausses;  // the others are still read
  std::optional<ErreurLecture> Erreur;     // reading stopped there
};

struct ReglagesLectureDonnes {
  int NbMax = INT_MAX;        // stop after this many deals
  bool SuiteIgnoree = false;  // the deal is the first four words, the rest of the line is ignored
  const std::atomic<bool>* Annule = nullptr;
};

// Reads the deals of `chemin` ("-": standard input).
FichierDonnes LitFichierDonnes(const std::string& chemin, const ReglagesLectureDonnes& reglages = {});

}  // namespace tirvalde
