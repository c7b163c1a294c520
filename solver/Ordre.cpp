// Move ordering (placeholder until the weights exist): the list keeps the
// order in which it was generated.
#include "solver/SolveurDM.h"

namespace tirvalde {

void TListeSDM::OrdonneCoups(TNoeud*, int) {}
void TListeSDM::MemoriseCoupure(const TNoeud*, const TNoeud*) {}

}  // namespace tirvalde
