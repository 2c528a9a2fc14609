#pragma once

#include <set>

#include "bake/source/files.h"

namespace bake {

struct BakeOptions {
    std::vector<Path> content;  // each laid over the ones before it
    Path out;
    Path font;
    std::vector<Path> reuse;  // outputs of other bakes, whose work need not be done again
};

struct BakeResult {
    int stepsRun = 0;
    std::set<std::string> mistakes;
};

/// Makes `out/resources` and `out/shipped` hold exactly what the content gives. After a mistake they stay as they were.
BakeResult Bake(const BakeOptions& options);

}  // namespace bake
