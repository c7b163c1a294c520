// What the deal window shows of one deal of the sample: the hands and their
// points, the double-dummy table as far as it was solved, par and the
// opening leads when the study solved them.  The listing fills it when the
// user opens a deal; the deal window shows it.
#pragma once

#include <array>
#include <optional>

#include "model/Cartes.h"
#include "model/Marque.h"
#include "results/BilanEntames.h"
#include "results/Par.h"
#include "solver/TableDM.h"

namespace tirvalde {

struct DonneDetaillee {
  int Numero = 0;
  Tjeux Jeu;
  std::array<int, 5> PointsH{}, PointsHL{};  // players 1..4
  // The study's contract: its result is in the table whatever was solved.
  int Denomination = SansAtout, Declarant = Sud;
  TtableDM Table;  // -1 where not solved
  std::optional<TparDM> Par;
  int Donneur = Nord;  // of the par, and the first hand of the PBN line
  Vulnerabilite Vul = Vulnerabilite::Aucune;
  // The leads against the study's strain at NiveauEntames by its declarer:
  // the declaring side's tricks after each card of the leader.
  std::optional<ValeursEntames> Entames;
  int NiveauEntames = 0;
};

}  // namespace tirvalde
