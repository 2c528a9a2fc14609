#pragma once

#include <optional>

#include "bake/pipeline/step.h"

namespace bake {

/// What earlier bakes made, filed under a fingerprint of everything that went into it.
class Cache {
public:
    /// New results go to the first folder. The others are only read.
    explicit Cache(std::vector<Path> folders);

    /// Covers the bake program too: a new one may make something else of the same sources.
    std::string Fingerprint(const std::string& ingredients) const;

    std::optional<Assets> Load(const std::string& fingerprint) const;
    void Store(const std::string& fingerprint, const Assets& assets) const;
    Path FileOf(const std::string& fingerprint) const { return m_Folders.front() / fingerprint; }

private:
    std::vector<Path> m_Folders;
    std::string m_Program;
};

}  // namespace bake
