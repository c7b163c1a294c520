// Worker threads of a phase.  The work is cut beforehand into slices that
// the workers take one after another from a shared counter, so that a thread
// the system refuses to start leaves its share to the others.
#pragma once

#include <functional>

namespace tirvalde {

// Starts up to `nbThreads` threads running `travail` and, while any runs,
// calls `surveille` on the calling thread every 2 ms.  When the system
// refuses a thread, the ones already started do the work; when it refuses
// the first, the calling thread runs `travail` itself.  Returns the number of
// threads started (0: the work ran on the calling thread).
int LanceTravailleurs(int nbThreads, const std::function<void()>& travail, const std::function<void()>& surveille);

}  // namespace tirvalde
