// Runs a fuzz target over saved inputs, without the fuzzing engine: every
// file of the folders given (seed inputs, and every input that once made a
// target fail).  Used by the test suite with any compiler.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille);

int main(int argc, char** argv) {
  int nb = 0;
  for (int i = 1; i < argc; ++i) {
    if (!std::filesystem::is_directory(argv[i])) continue;
    for (const auto& entree : std::filesystem::directory_iterator(argv[i])) {
      if (!entree.is_regular_file()) continue;
      std::ifstream f(entree.path(), std::ios::binary);
      const std::vector<char> octets((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
      LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(octets.data()), octets.size());
      ++nb;
    }
  }
  std::printf("%d inputs replayed\n", nb);
  return nb > 0 ? 0 : 1;
}
