/*
 * Logs why before aborting, as a reference without an object cannot be followed.
 */
#include "engine/core/ref.h"

#include <cstdlib>

#include "engine/core/log.h"

namespace engine {

void FailOnEmptyRef() {
    Log::Error("a reference was followed that was never set, or whose object is gone");
    std::abort();
}

}  // namespace engine
