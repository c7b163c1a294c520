// The table, one result at a time.  Strains are solved in the order no trump,
// spades, hearts, diamonds, clubs and, within a strain, South's side before
// West's, as the later steps of sharing work between the calls will want the
// results already known (a partner's result in the same strain is mostly the
// same or one trick off).  Today's solver entry takes no first guess, so each
// result is a search of its own.
#include "solver/TableDM.h"

#include "model/Tables.h"

namespace tirvalde {

bool TtableDM::Complete() const {
  for (int d = 1; d <= 5; ++d)
    for (int j = 1; j <= 4; ++j)
      if (Levees[d][j] < 0) return false;
  return true;
}

bool CalculeTable(TListeSDM& solveur, const Tjeux& jeu, TtableDM& table, DemandeTable demande) {
  int plis = 0;
  for (int s = 1; s <= 4; ++s) plis += NbCartes(jeu(Sud, s));
  static constexpr int Ordre[5] = {SansAtout, Pique, Coeur, Carreau, Trefle};
  static constexpr int Declarants[4] = {Sud, Nord, Ouest, Est};
  for (int d : Ordre)
    for (int j : Declarants) {
      if (!(demande & BitTable(d, j))) continue;
      TfutursPlis futur;
      // The leader's side's tricks come back; the declarer's side takes the rest.
      if (!solveur.SolveDonne(DonneDM(jeu, d, Suivant[j]), futur)) return false;
      table.Levees[d][j] = static_cast<int8_t>(futur.Plis[0] < 0 ? -1 : plis - futur.Plis[0]);
    }
  return true;
}

}  // namespace tirvalde
