#pragma once

#include <set>

#include "bake/pipeline/cache.h"

namespace bake {

/// Runs steps on all processors, and skips those whose result is in the cache. A step that fails does not stop the
/// others, so one bake reports the mistakes of all of them.
class Runner {
public:
    explicit Runner(Cache cache) : m_Cache(std::move(cache)) {}

    /// What the steps made, in their order.
    Assets Run(const Steps& steps);

    int StepsRun() const { return m_StepsRun; }
    const std::set<std::string>& Mistakes() const { return m_Mistakes; }
    const std::set<Path>& CacheFilesInUse() const { return m_CacheFiles; }

private:
    Cache m_Cache;
    int m_StepsRun = 0;
    std::set<std::string> m_Mistakes;
    std::set<Path> m_CacheFiles;
};

}  // namespace bake
