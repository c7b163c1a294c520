// Arena of one solver thread: the records of the transposition table come
// from here and are all given back at once at the end of a deal.  Blocks are
// kept between deals, so a thread stops asking the system for memory once it
// has met its largest deal.  Past the bound the arena refuses to grow and the
// caller gives up the deal.
#pragma once

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <vector>

namespace tirvalde {

class Arene {
 public:
  static constexpr std::size_t TailleBloc = std::size_t{1} << 20;
  // Blocks start on a cache line, so a record aligned within its block is
  // aligned in memory.
  static constexpr std::size_t AlignementBloc = 64;

  // A bound below one block admits no record at all.
  explicit Arene(std::size_t limite) : limite_(limite) {}
  ~Arene() {
    for (void* b : blocs_) std::free(b);
  }
  Arene(const Arene&) = delete;
  Arene& operator=(const Arene&) = delete;

  // Memory for one record of type T (trivially destructible), or nullptr when
  // the bound would be passed or the system refuses.
  template <typename T>
  T* Nouveau() {
    static_assert(sizeof(T) <= TailleBloc && alignof(T) <= AlignementBloc);
    void* p = Octets(sizeof(T), alignof(T));
    return p ? new (p) T{} : nullptr;
  }

  // Uninitialised memory for an array of n records of type T (trivially
  // copyable and destructible), n * sizeof(T) at most one block.
  template <typename T>
  T* Tableau(std::size_t n) {
    static_assert(alignof(T) <= AlignementBloc);
    assert(n * sizeof(T) <= TailleBloc);
    return static_cast<T*>(Octets(n * sizeof(T), alignof(T)));
  }

  // Gives back every record; the blocks stay for the next deal.
  void Reinitialise() {
    bloc_ = 0;
    libre_ = blocs_.empty() ? TailleBloc : 0;
    if (blocs_.empty()) bloc_ = 0;
  }

  // Bytes of records handed out since the last reset (rounded to blocks).
  std::size_t OctetsUtilises() const { return blocs_.empty() ? 0 : (bloc_ + 1) * TailleBloc; }
  std::size_t OctetsReserves() const { return blocs_.size() * TailleBloc; }

 private:
  void* Octets(std::size_t taille, std::size_t align) {
    std::size_t debut = (libre_ + align - 1) & ~(align - 1);
    if (bloc_ >= blocs_.size() || debut + taille > TailleBloc) {
      if (!BlocSuivant()) return nullptr;
      debut = 0;
    }
    libre_ = debut + taille;
    return static_cast<char*>(blocs_[bloc_]) + debut;
  }

  bool BlocSuivant() {
    const std::size_t suivant = blocs_.empty() ? 0 : bloc_ + 1;
    if (suivant < blocs_.size()) {
      bloc_ = suivant;
      return true;
    }
    if ((suivant + 1) * TailleBloc > limite_) return false;
    void* b = std::aligned_alloc(AlignementBloc, TailleBloc);
    if (!b) return false;
    blocs_.push_back(b);
    bloc_ = suivant;
    return true;
  }

  std::size_t limite_;
  std::vector<void*> blocs_;
  std::size_t bloc_ = 0;
  std::size_t libre_ = TailleBloc;  // forces a block on the first request
};

}  // namespace tirvalde
