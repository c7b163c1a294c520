// Quick-trick cut-offs (placeholder): nodes are left undecided.
#include "solver/SolveurDM.h"

namespace tirvalde {

void TListeSDM::TestLeveesSuresEntame(TNoeud*) {}
void TListeSDM::TestApresEntame(TNoeud*) {}

}  // namespace tirvalde
