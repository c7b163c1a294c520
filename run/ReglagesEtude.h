// What a study asks beyond the game in one strain: the whole double-dummy
// table of every deal, every opening lead against the study's contract, the
// dealer and vulnerability par and comparisons are scored with, and two
// contracts to compare.  The solving phase reads what to solve from it; the
// statistics of results/ read how to score.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/Cartes.h"
#include "model/Marque.h"
#include "solver/TableDM.h"

namespace tirvalde {

// One contract: level 1..7, strain 1..5, declarer 1..4 (undoubled).
struct TcontratEtude {
  int Niveau = 0;
  int Denomination = 0;
  int Declarant = 0;
  bool operator==(const TcontratEtude&) const = default;
  // Tricks it needs: level + 6.
  int Plis() const { return Niveau + 6; }
};

// The game in a strain: 5 in a minor, 4 in a major, 3 in no trump.
constexpr int NiveauJeu(int denomination) { return denomination <= Carreau ? 5 : denomination <= Pique ? 4 : 3; }

// "3NT-S", "4H-N", "5C-E" (the names scripts read, in every language).
std::string TexteContratEtude(const TcontratEtude& contrat);
// Reads "3NT-S", "4H", "4h-n", "6SA-O": a level 1..7, a strain as
// DenominationDeTexte reads it, and, after '-', a declarer as JoueurDeTexte
// reads it.  Without a declarer, `declarantParDefaut` (0: the declarer is
// required).  Nothing when the text is not such a contract.
std::optional<TcontratEtude> LitContratEtude(std::string_view texte, int declarantParDefaut = 0);

struct ReglagesEtude {
  int CouleurEtudiee = SansAtout;  // the strain studied, 1..5
  int Declarant = Sud;             // 1..4
  int Niveau = 0;                  // level of the study's contract, 1..7; 0: the game in the strain
  bool Table = false;              // every deal solved for the 5 strains x 4 declarers
  bool Entames = false;            // every opening lead against the study's contract
  int Donneur = Nord;              // dealer and vulnerability of par and of the comparison's scores
  Vulnerabilite Vul = Vulnerabilite::Aucune;
  std::optional<std::array<TcontratEtude, 2>> Comparaison;  // contracts A and B

  int NiveauContrat() const { return Niveau > 0 ? Niveau : NiveauJeu(CouleurEtudiee); }
  // The study's contract: its level, the strain studied, the declarer.
  TcontratEtude Contrat() const { return {NiveauContrat(), CouleurEtudiee, Declarant}; }
  // The results of the table each deal is solved for: the whole table with
  // Table, else the study's result and those of the contracts compared.
  DemandeTable ResultatsDemandes() const;
  // True when each deal keeps a table (ResultatsDemandes beyond the study's
  // own result, which LeveesDeclarant holds anyway).
  bool GardeTables() const { return Table || Comparaison.has_value(); }
};

}  // namespace tirvalde
