// A study spread over the processes of an MPI job: rank 0 reads the options,
// hands out lots of deal numbers and prints the study; every other rank
// deals and solves the lots it is given on its own worker threads.
#pragma once

#include <mpi.h>

#include <cstddef>
#include <vector>

#include "cli/OptionsEtude.h"
#include "mpi/MessagesMpi.h"

namespace tirvalde::mpi {

// Rank 0: runs the prepared study over ranks 1..nbRangs - 1, which wait in
// CalculeLots, and prints what `tirvalde-cli study` prints for the same
// options.  Sets `statut` as the study's exit status.
void DirigeEtude(cli::OptionsEtude& options, int nbRangs, int& statut);

// Ranks 1..: deal and solve the lots rank 0 hands out until it says stop.
void CalculeLots(const ReglagesMpi& reglages);

// Point-to-point messages of bytes.  The waits poll with short sleeps rather
// than spin: a rank waiting for rank 0 leaves its core to the workers.
void Envoie(const void* donnees, size_t taille, int destination, int etiquette);
void Recoit(void* donnees, size_t taille, int source, int etiquette);
// Waits for the next message from `source` with `etiquette` (MPI_ANY_*
// accepted) and receives it whole.
std::vector<char> RecoitMessage(int source, int etiquette, MPI_Status& etat);
void Attends(MPI_Request& requete);

}  // namespace tirvalde::mpi
