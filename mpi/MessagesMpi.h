// What the processes of a study spread over MPI say to each other.  Rank 0
// hands out lots of blocks of deal numbers and attempts; the other ranks deal
// and solve their lots and send back, for each lot, the counters of both
// phases, the deals and every per-deal result of the solving phase.
//
// Every message is a plain byte string (MPI_BYTE): a fixed header, then the
// lot's deals (32 bytes each), then each per-deal result vector in the order
// of PourChaqueResultat: one byte saying whether the study keeps it, then
// the elements of deals 1..n of the lot end to end (a vector per deal is
// written as its length, 4 bytes, and its elements).
// The ranks run the same program on the same kind of machine.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <type_traits>
#include <vector>

#include "dealing/StockDonnes.h"
#include "model/Contraintes.h"
#include "run/PhaseResolution.h"
#include "run/ReglagesEtude.h"

namespace tirvalde::mpi {

// The study's settings (ReglagesMpi) go from rank 0 to all in one broadcast;
// then:
enum Etiquette : int {
  EtiquetteDemande = 2,  // rank -> 0: the results of its last lot (none at first) and a request for the next
  EtiquetteLot = 3,      // 0 -> rank: LotMpi; no block: stop
  EtiquetteRenfort = 4,  // rank -> 0: more attempts wanted (int64: deals this rank accepted so far)
  EtiquetteEssais = 5,   // 0 -> rank: uint64, the attempts granted (0: none left)
};

// The prepared study every rank needs (rank 0 alone reads the options).
struct ReglagesMpi {
  int32_t Statut = 0;  // not 0: rank 0 stopped before the study (bad options, help); the others end
  int32_t NbDonnes = 0;
  int32_t NbThreads = 0;  // --threads, 0: each rank's default for its machine
  uint64_t Graine = 0;
  ModeleContraintes Modele;
  ReglagesEtude Etude;  // the contract, and what is solved beyond it
};
static_assert(std::is_trivially_copyable_v<ReglagesMpi>);

// A lot: blocks PremierBloc .. PremierBloc + NbBlocs - 1 of the study.
struct LotMpi {
  int32_t PremierBloc = 0, NbBlocs = 0;
};

// The header of a rank's results for one lot.
struct EnteteLot {
  int32_t PremierBloc = 0;
  int32_t NbDonnes = 0;        // deals in the lot (0: the rank's first request, nothing follows)
  int32_t Composees = 0;       // deals dealt; the deals follow only when all were
  int32_t FinComposition = 0;  // FinPhase of dealing
  int32_t Resolu = 0;          // 1 when the solving phase ran (the results follow)
  int32_t FinResolution = 0;   // FinPhase of solving
  int32_t Resolues = 0;        // deals solved or rejected
  int32_t Invalides = 0, HorsMemoire = 0;
  int32_t NbThreads = 0;  // the rank's worker threads
  uint64_t Essais = 0;    // random deals drawn for the lot, complete or not
  std::array<uint64_t, 5> Passages{};
  uint64_t Noeuds = 0;
  double SecondesComposition = 0, SecondesResolution = 0;
};
static_assert(std::is_trivially_copyable_v<EnteteLot>);

// Every per-deal result vector of the solving phase ([0..N], entry 0 holding
// the value of a deal not solved), in the order they travel.  A per-deal
// result added to BilanResolution is added here and travels with the others.
template <class Bilan, class F>
void PourChaqueResultat(Bilan& bilan, F&& f) {
  f(bilan.LeveesDeclarant);
  f(bilan.Tables);
  f(bilan.Entames);
}

template <class T>
struct EstVecteur : std::false_type {};
template <class U>
struct EstVecteur<std::vector<U>> : std::true_type {};

inline void AjouteOctets(std::vector<char>& message, const void* debut, size_t n) {
  const char* octets = static_cast<const char*>(debut);
  message.insert(message.end(), octets, octets + n);
}

// Elements 1..n of `v` at the end of `message`, after one byte saying
// whether the vector is kept at all (a result the study did not ask for is
// an empty vector).
template <class T>
void AjouteResultats(std::vector<char>& message, const std::vector<T>& v, int n) {
  const uint8_t present = v.empty() ? 0 : 1;
  AjouteOctets(message, &present, 1);
  if (!present) return;
  if constexpr (EstVecteur<T>::value) {
    using U = typename T::value_type;
    static_assert(std::is_trivially_copyable_v<U>);
    for (int d = 1; d <= n; ++d) {
      const uint32_t taille = static_cast<uint32_t>(v[d].size());
      AjouteOctets(message, &taille, sizeof taille);
      AjouteOctets(message, v[d].data(), taille * sizeof(U));
    }
  } else {
    static_assert(std::is_trivially_copyable_v<T>);
    AjouteOctets(message, v.data() + 1, static_cast<size_t>(n) * sizeof(T));
  }
}

// Reads a message front to back; a message shorter than it says throws.
class LecteurMessage {
 public:
  LecteurMessage(const char* debut, size_t taille) : Position(debut), Fin(debut + taille) {}

  void Lit(void* destination, size_t n) {
    if (static_cast<size_t>(Fin - Position) < n) throw std::runtime_error("truncated message");
    std::memcpy(destination, Position, n);
    Position += n;
  }
  bool Fini() const { return Position == Fin; }

  // Elements of deals premiere..premiere + n - 1 of `v`, as AjouteResultats wrote them.
  template <class T>
  void LitResultats(std::vector<T>& v, int premiere, int n) {
    uint8_t present = 0;
    Lit(&present, 1);
    if (present != (v.empty() ? 0 : 1)) throw std::runtime_error("per-deal results not asked for");
    if (!present) return;
    if constexpr (EstVecteur<T>::value) {
      using U = typename T::value_type;
      for (int d = premiere; d < premiere + n; ++d) {
        uint32_t taille = 0;
        Lit(&taille, sizeof taille);
        if (static_cast<size_t>(Fin - Position) / sizeof(U) < taille) throw std::runtime_error("truncated message");
        v[d].resize(taille);
        Lit(v[d].data(), taille * sizeof(U));
      }
    } else {
      Lit(v.data() + premiere, static_cast<size_t>(n) * sizeof(T));
    }
  }

 private:
  const char* Position;
  const char* Fin;
};

}  // namespace tirvalde::mpi
