#pragma once

#include <cstdint>
#include <string>

#include "proof/harness/diary.h"

namespace proof {

/// One of the long checks: a row of trials, each of which follows from its seed alone.
struct Series {
    const char* name;
    const char* description;
    /// Of the whole check.
    int trials;
    /// Throws, crashes or hangs to fail.
    void (*trial)(std::uint64_t seed);
    /// A report on what the trials have counted; without one, a plain list.
    void (*report)(const Tally& tally) = nullptr;
};

struct Schedule {
    std::uint64_t firstSeed = 1;
    int trials = 1;
    int jobs = 1;
    /// How much is shown of the diary of a trial that failed.
    std::size_t diaryLines = 60;
};

/// Says whether every trial passed.
bool Run(const Series& series, const Schedule& schedule);

}  // namespace proof
