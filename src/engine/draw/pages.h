#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "engine/draw/image.h"

namespace engine {

/// Where a picture lies on the pages, in texels from the top left.
struct Placement {
    int page = 0;
    int x = 0, y = 0;
    int width = 0, height = 0;

    bool operator==(const Placement&) const = default;
};

/// A few large images that every sprite and glyph is copied onto when it is first drawn. Units, gauges and labels
/// alternate in depth; because they share a page, they still go out in one draw call.
class Pages {
public:
    static constexpr int kSIDE = 2048;
    /// A graphics card may round a sample at a picture's edge outwards: it must not find the neighbour there.
    static constexpr int kGAP = 1;

    /// A row of pictures of about the same height.
    struct Shelf {
        int y = 0, height = 0;
        int filled = 0;
    };

    struct Page {
        int side = kSIDE;
        Image image;  // as many rows as the shelves take up
        std::vector<Shelf> shelves;
        std::vector<Placement> changed;  // since MarkUploaded
    };

    Placement Add(const Image& image);
    /// `image` has the size of the placement.
    void Overwrite(const Placement& placement, const Image& image);
    void Clear() { m_Pages.clear(); }

    int Count() const { return static_cast<int>(m_Pages.size()); }
    const Page& operator[](int index) const { return m_Pages[index]; }
    void MarkUploaded(int index) { m_Pages[index].changed.clear(); }

private:
    std::deque<Page> m_Pages;
};

}  // namespace engine
