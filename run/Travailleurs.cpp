#include "run/Travailleurs.h"

#include <atomic>
#include <chrono>
#include <exception>
#include <thread>
#include <vector>

namespace tirvalde {

int LanceTravailleurs(int nbThreads, const std::function<void()>& travail, const std::function<void()>& surveille) {
  std::atomic<int> actifs{0};
  std::vector<std::thread> threads;
  auto corps = [&] {
    travail();
    actifs.fetch_sub(1, std::memory_order_release);
  };
  try {
    threads.reserve(nbThreads);
    for (int t = 0; t < nbThreads; ++t) {
      actifs.fetch_add(1, std::memory_order_relaxed);
      try {
        threads.emplace_back(corps);
      } catch (const std::exception&) {
        // Refused by the system (system_error) or no memory for the thread's
        // state (bad_alloc): those started take the remaining slices.
        actifs.fetch_sub(1, std::memory_order_relaxed);
        break;
      }
    }
  } catch (const std::bad_alloc&) {
    // No room for the list of threads: none was started.
  }
  if (threads.empty()) {
    travail();
    return 0;
  }
  while (actifs.load(std::memory_order_acquire) > 0) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    surveille();
  }
  for (auto& thread : threads) thread.join();
  return static_cast<int>(threads.size());
}

}  // namespace tirvalde
