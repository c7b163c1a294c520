// The table, one result at a time.  Strains are solved in the order no trump,
// spades, hearts, diamonds, clubs and, within a strain, South's side before
// West's.  The solver keeps its stored bounds between the four declarers of
// a strain (they are on North-South's tricks, whoever leads), and each result
// already known gives the next one its first guess: a partner's result in the
// same strain is mostly the same or one trick off, and the other side's
// result, seen from the other side, is near the first side's.
#include "solver/TableDM.h"

#include <algorithm>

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
      TdonneDM donne = DonneDM(jeu, d, Suivant[j]);
      // A guess of the declaring side's tricks: the partner's result, else
      // the other side's turned round.
      int estimation = table.Levees[d][Partenaire[j]];
      if (estimation < 0) {
        const int autre = std::max<int>(table.Levees[d][Suivant[j]], table.Levees[d][Precedent[j]]);
        if (autre >= 0) estimation = plis - autre;
      }
      if (estimation >= 0) donne.Estimation = static_cast<int8_t>(plis - estimation);
      TfutursPlis futur;
      // The leader's side's tricks come back; the declarer's side takes the rest.
      if (!solveur.SolveDonne(donne, futur)) return false;
      table.Levees[d][j] = static_cast<int8_t>(futur.Plis[0] < 0 ? -1 : plis - futur.Plis[0]);
    }
  return true;
}

}  // namespace tirvalde
