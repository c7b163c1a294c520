// Options shared by `deal` and `study`: the sample, the contract and every
// constraint of the constraint window.
#pragma once

#include <CLI/CLI.hpp>
#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "dealing/StockDonnes.h"
#include "model/Contraintes.h"
#include "model/Langue.h"
#include "run/ControlePhase.h"
#include "run/PhaseComposition.h"

namespace tirvalde::cli {

struct OptionsEtude {
  int NbDonnes = 200;
  std::string Declarant = "S";
  std::string Couleur = "NT";
  std::optional<uint64_t> Graine;
  int NbThreads = 0;  // 0: the default count
  std::string LangueTexte = "en";
  uint64_t MaxEssais = MaxEssaisParDefaut;
  bool Liste = false, Json = false;
  std::string FichierPbn;
  std::vector<std::string> Longueurs, PointsCouleur, PH, PHL, As, Levees;
  std::string Forme, FichierContraintes;

  // Filled by Prepare.
  ModeleContraintes Modele = ModeleContraintes::Neutre();
  ReglagesComposition Reglages;
  int CouleurEtudiee = 5;
  Langue LangueEtude = Langue::Anglais;
};

void AjouteOptions(CLI::App& commande, OptionsEtude& options);

// Reads and validates everything; on error prints one line and returns false
// with `statut` set (2).
bool Prepare(OptionsEtude& options, int& statut);

// A cancel flag raised by Ctrl-C while a phase runs, and a progress bar on
// stderr when it is a terminal (with `tirage`, the language of the dealing
// phase's line: the deals drawn and accepted and the rate as well).
const std::atomic<bool>& DrapeauInterruption();
void InstalleInterruption();
ControlePhase ControleTerminal(const char* libelle, std::optional<Langue> tirage = std::nullopt);

// Deals the sample of a prepared study, with Ctrl-C and the progress bar.
// When dealing stops early it prints why, sets `statut` (3) and returns false.
bool ComposeEchantillon(const OptionsEtude& options, StockDonnes& stock, BilanComposition& bilan, int& statut);

}  // namespace tirvalde::cli
