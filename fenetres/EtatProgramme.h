// The state the three windows share: language, display, the constraint model
// as last validated, the questions' answers, and the last study's sample and
// results.  One object, owned by the program and passed to each window: the
// constraint window writes the language, the model and the answers, the
// results window the study; the windows tell each other nothing through it,
// they only read what the window before them left.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "dealing/StockDonnes.h"
#include "fenetres/Affichage.h"
#include "model/Contraintes.h"
#include "model/Langue.h"
#include "run/PhaseResolution.h"
#include "run/ReglagesEtude.h"

namespace tirvalde {

struct EtatProgramme {
  tirvalde::Langue Langue = tirvalde::Langue::Francais;
  Affichage Ecran;
  int NbThreads = 1;

  ModeleContraintes Modele = ModeleContraintes::Neutre();
  int CouleurEtudiee = SansAtout;
  int Declarant = Sud;
  int NbDonnes = 200;
  // Options of the study, set beside the compute button; the reset keeps
  // them, as it keeps the language.
  bool EtudeTable = false;    // every deal solved for every contract
  bool EtudeEntames = false;  // every opening lead solved
  int NiveauEntames = 0;      // level of the contract the leads are against; 0: the game in the strain

  // The last study: its deals (kept for the listing), the composition time,
  // the trick counts and the solving time.  Emptied by the constraint
  // window's reset.
  StockDonnes Stock;
  std::string TempsCalcul;
  std::optional<std::array<int32_t, 14>> CompteLevees;  // set once a study is complete
  std::vector<int8_t> LeveesDeclarant;                  // [0..N], for the PBN file
  // What the study asked (strain, declarer, table, leads; its dealer and
  // vulnerability follow the par view) and each deal's results: the tables
  // and leads it kept.
  ReglagesEtude Etude;
  BilanResolution Resolution;
  int NbRejetees = 0;
  double SecondesResolution = 0;
  uint64_t NumeroEtude = 0;  // changes whenever the study above is replaced or emptied

  void VideEtude() {
    ++NumeroEtude;
    Stock.Vide();
    TempsCalcul.clear();
    CompteLevees.reset();
    LeveesDeclarant.clear();
    Resolution = BilanResolution{};
    NbRejetees = 0;
    SecondesResolution = 0;
  }
};

}  // namespace tirvalde
