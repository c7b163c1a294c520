#include <unistd.h>

#include "mpi/EtudeMpi.h"

namespace tirvalde::mpi {

namespace {
constexpr useconds_t Pause = 100;  // microseconds between two looks at a pending exchange
}

void Attends(MPI_Request& requete) {
  for (int fini = 0;;) {
    MPI_Test(&requete, &fini, MPI_STATUS_IGNORE);
    if (fini) return;
    usleep(Pause);
  }
}

void Envoie(const void* donnees, size_t taille, int destination, int etiquette) {
  MPI_Request requete;
  MPI_Isend(donnees, static_cast<int>(taille), MPI_BYTE, destination, etiquette, MPI_COMM_WORLD, &requete);
  Attends(requete);
}

void Recoit(void* donnees, size_t taille, int source, int etiquette) {
  MPI_Request requete;
  MPI_Irecv(donnees, static_cast<int>(taille), MPI_BYTE, source, etiquette, MPI_COMM_WORLD, &requete);
  Attends(requete);
}

std::vector<char> RecoitMessage(int source, int etiquette, MPI_Status& etat) {
  for (int present = 0;;) {
    MPI_Iprobe(source, etiquette, MPI_COMM_WORLD, &present, &etat);
    if (present) break;
    usleep(Pause);
  }
  int taille = 0;
  MPI_Get_count(&etat, MPI_BYTE, &taille);
  std::vector<char> message(static_cast<size_t>(taille));
  MPI_Recv(message.data(), taille, MPI_BYTE, etat.MPI_SOURCE, etat.MPI_TAG, MPI_COMM_WORLD, &etat);
  return message;
}

}  // namespace tirvalde::mpi
