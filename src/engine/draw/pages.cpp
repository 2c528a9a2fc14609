/*
 * Packs pictures onto square pages, in shelves stacked from the top. A new picture tries the pages
 * in order, and a page is added when none has room. Every write is noted in the page's list of
 * changes until that is cleared.
 */
#include "engine/draw/pages.h"

#include <algorithm>
#include <bit>

namespace engine {
namespace {

Pages::Shelf* FindShelf(Pages::Page& page, int width, int height) {
    if (width > page.side) return nullptr;
    for (Pages::Shelf& shelf : page.shelves) {
        // A picture 20 high accepts shelves from 20 to 34, so low pictures don't waste tall
        // shelves.
        const bool snug = height <= shelf.height && shelf.height <= height + height / 2 + 4;
        if (snug && shelf.filled + width <= page.side) return &shelf;
    }
    const int top = page.image.Height();
    if (top + height > page.side) return nullptr;
    page.image.Extend(top + height);
    // The pointer lasts only until the next shelf is added to this page; Add uses it at once.
    return &page.shelves.emplace_back(Pages::Shelf{.y = top, .height = height});
}

}  // namespace

Placement Pages::Add(const Image& image) {
    const int width = image.Width() + kGAP;
    const int height = image.Height() + kGAP;
    for (int index = 0;; ++index) {
        if (index == Count()) {
            // A picture 2048 wide needs 2049 with its gap, and so gets a page of 4096. The new
            // page always fits it, which ends the loop.
            const int side = static_cast<int>(std::bit_ceil<unsigned>(std::max({kSIDE, width, height})));
            m_Pages.emplace_back(Page{.side = side, .image = Image(side, 0)}).image.Reserve(side);
        }
        if (Shelf* shelf = FindShelf(m_Pages[index], width, height)) {
            const Placement placement{index, shelf->filled, shelf->y, image.Width(), image.Height()};
            shelf->filled += width;
            Overwrite(placement, image);
            return placement;
        }
    }
}

void Pages::Overwrite(const Placement& placement, const Image& image) {
    Page& page = m_Pages[placement.page];
    for (int y = 0; y < image.Height(); ++y) {
        std::copy_n(image.Row(y), image.Width(), page.image.Row(placement.y + y) + placement.x);
    }
    if (std::ranges::find(page.changed, placement) == page.changed.end()) page.changed.push_back(placement);
}

}  // namespace engine
