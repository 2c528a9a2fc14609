#pragma once

#include <map>

#include "bake/art/palette.h"

namespace bake {

/// The grids and recipes of one folder of the art, from all of its files.
struct Collection {
    std::string name;
    std::map<std::string, Image> grids;
    Value recipes = Value::Map();
};

/// The art's sources as they were written. Folders are read when they are first needed, so that a mistake in one
/// atlas does not stop work on another.
class ArtLibrary {
public:
    /// The folder whose names every other may use as they are. It is not an atlas.
    static constexpr const char* kSHARED = "Shared";

    /// `roots` are art folders; the first that has a collection (or the palette) supplies it.
    explicit ArtLibrary(std::vector<Path> roots);

    const Palette& Colors() const { return m_Palette; }
    const Collection& Open(const std::string& folder);

    /// Where a name used in `folder` is looked for, in order: each a collection and the name within it.
    std::vector<std::pair<const Collection*, std::string>> Candidates(const std::string& folder,
                                                                      const std::string& name);

    /// Rows of letters as a picture; short rows are clear on the right.
    Image ReadGrid(const std::vector<Value>& rows) const;

private:
    void ReadGrids(const Path& file, Collection& collection) const;

    std::vector<Path> m_Roots;
    Palette m_Palette;
    std::map<std::string, Collection> m_Collections;
};

}  // namespace bake
