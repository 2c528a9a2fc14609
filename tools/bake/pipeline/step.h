#pragma once

#include <functional>

#include "bake/source/files.h"

namespace bake {

/// The `bundle` of what goes among the application's own resources.
inline const std::string kRESOURCES;

/// One baked file.
struct Asset {
    std::string bundle;  // in lower case, or kRESOURCES
    std::string path;    // such as "Sound/BGM/Main.ogg"; the bundles' prefix is added later
    std::string bytes;
};

using Assets = std::vector<Asset>;

/// A piece of the bake that can run on its own, on any thread. What it makes must depend on nothing but its inputs:
/// while they stay the same it is not run again. It reports a fault in the content by throwing a `Mistake`.
struct Step {
    std::string name;
    std::vector<Path> inputs;
    std::function<Assets()> run;
};

using Steps = std::vector<Step>;

/// A content folder, followed by the ones that it is laid over and may borrow from.
class Content {
public:
    explicit Content(std::vector<Path> folders) : m_Folders(std::move(folders)) {}

    bool IsOverlay() const { return m_Folders.size() > 1; }

    /// `part` in this content's own folder.
    Path Own(const Path& part) const { return m_Folders.front() / part; }

    /// `part` in every folder, this content's own first.
    std::vector<Path> Everywhere(const Path& part) const {
        std::vector<Path> paths;
        for (const Path& folder : m_Folders) paths.push_back(folder / part);
        return paths;
    }

    /// The files below `part` in every folder.
    std::vector<Path> FilesEverywhere(const Path& part) const {
        std::vector<Path> files;
        for (const Path& folder : Everywhere(part)) {
            for (Path& file : ListFiles(folder)) files.push_back(std::move(file));
        }
        return files;
    }

private:
    std::vector<Path> m_Folders;
};

}  // namespace bake
