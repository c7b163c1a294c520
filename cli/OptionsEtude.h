// Options shared by `deal` and `study`: the sample, the contract and every
// constraint of the constraint window.
#pragma once

#include <CLI/CLI.hpp>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "dealing/StockDonnes.h"
#include "model/Contraintes.h"
#include "model/Langue.h"
#include "run/PhaseComposition.h"
#include "run/ReglagesEtude.h"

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
  // `study` only: what it solves beyond its contract, and the CSV file.
  bool Table = false, Entames = false;
  std::string Contrat, Donneur, Vul, Comparaison, FichierCsv;

  // Filled by Prepare.
  ModeleContraintes Modele = ModeleContraintes::Neutre();
  ReglagesComposition Reglages;
  int CouleurEtudiee = 5;
  Langue LangueEtude = Langue::Anglais;
  ReglagesEtude Etude;        // filled by PrepareEtude
  bool DonneurDonne = false;  // --dealer, --vul or --table: the PBN boards take the study's
};

// `langue`: the language of the messages about option values.
void AjouteOptions(CLI::App& commande, OptionsEtude& options, Langue langue);

// The options of `study` alone: --table, --leads, --contract, --dealer,
// --vul, --compare, --csv.
void AjouteOptionsEtude(CLI::App& commande, OptionsEtude& options, Langue langue);

// Reads them into `options.Etude` after Prepare; `couleurDonnee`: --strain
// was given, which --contract must then agree with.  On error one line and
// false, `statut` 2.
bool PrepareEtude(OptionsEtude& options, bool couleurDonnee, int& statut);

// Reads and validates everything; on error prints one line and returns false
// with `statut` set (2, or 3 when interrupted while reading a file).
bool Prepare(OptionsEtude& options, int& statut);

// Deals the sample of a prepared study, with Ctrl-C and the progress bar.
// When dealing stops early it prints why, sets `statut` (3) and returns false.
bool ComposeEchantillon(const OptionsEtude& options, StockDonnes& stock, BilanComposition& bilan, int& statut);

// Why dealing stopped before the sample was complete (cancelled, or the cap
// on random deals reached), on stderr; `statut` 3.
void SignaleArretComposition(const OptionsEtude& options, const StockDonnes& stock, const BilanComposition& bilan,
                             int& statut);

// "The study was cancelled." and what was done, on stderr; `statut` 3.
void SignaleAnnulation(const std::string& bilan, Langue langue, int& statut);

}  // namespace tirvalde::cli
