/*
 * Gives every different picture a cell, arranges the cells on shelves, and copies the pictures
 * into a texture of just the size needed. The sprites are then listed by name with the place of
 * their cell, so the arranging must be finished before anything is drawn or listed.
 */
#include "bake/art/atlas.h"

#include <algorithm>
#include <cmath>

namespace bake {
namespace {

constexpr int kPADDING = 1;

/// A place in the texture.
struct Cell {
    // Borrowed from the sprites given to `PackAtlas`, which outlive the cells.
    const Image* picture = nullptr;
    Box box;
};

bool SamePicture(const Image& a, const Image& b) {
    return a.Bounds().width == b.Bounds().width && a.Texels() == b.Texels();
}

/// Fills shelves from the tallest picture down, aiming at a square. Returns the box around them all.
Box Arrange(std::vector<Cell>& cells) {
    // Sorting pointers leaves the cells in their order, which `cellOfSprite` counts on.
    std::vector<Box*> boxes;
    int area = 0, width = 0;
    for (Cell& cell : cells) {
        const Box padded = boxes.emplace_back(&cell.box)->Grown(kPADDING);
        area += padded.width * padded.height;
        width = std::max(width, padded.width);
    }
    // Four pictures of 8 by 8 take 10 by 10 each with padding, 400 in all, so the width is 22: two
    // to a shelf.
    width = std::max(width, static_cast<int>(1.1 * std::sqrt(area)));
    // Stable, so pictures of equal height keep their order and the same input gives the same
    // texture.
    std::ranges::stable_sort(boxes, std::greater{}, &Box::height);

    Box used;
    Point next;
    for (Box* box : boxes) {
        // The first picture of a shelf is its tallest, so the next shelf can start at the bottom
        // of all that is placed.
        if (next.x + box->width + 2 * kPADDING > width) next = {0, used.Bottom()};
        box->x = next.x + kPADDING;
        box->y = next.y + kPADDING;
        used = used.Union(box->Grown(kPADDING));
        next.x = box->Right() + kPADDING;
    }
    return used;
}

Value Numbers(const std::vector<int>& numbers) {
    Value list = Value::List();
    for (const int number : numbers) list.items.push_back(Value::Number(number));
    return list;
}

}  // namespace

Atlas PackAtlas(const std::vector<Sprite>& sprites) {
    std::vector<Cell> cells;
    std::vector<size_t> cellOfSprite;
    for (const Sprite& sprite : sprites) {
        const auto twin =
            std::ranges::find_if(cells, [&](const Cell& cell) { return SamePicture(*cell.picture, sprite.image); });
        // Without a twin this is the index that the next line fills.
        cellOfSprite.push_back(twin - cells.begin());
        if (twin == cells.end()) cells.push_back({&sprite.image, sprite.image.Bounds()});
    }

    Atlas atlas{Image(Arrange(cells)), Value::Map()};
    for (const Cell& cell : cells) {
        const Box box = cell.box;
        atlas.texture.Draw(Image::Generate(box.Grown(kPADDING), [&](int x, int y) {
            // In the padding the clamp picks the nearest edge texel: one left of the box gives -1,
            // which becomes 0.
            return cell.picture->At(std::clamp(x - box.x, 0, box.width - 1), std::clamp(y - box.y, 0, box.height - 1));
        }));
    }
    for (size_t i = 0; i < sprites.size(); ++i) {
        const Box box = cells[cellOfSprite[i]].box;
        Value& entry = atlas.sprites.Set(sprites[i].name, Value::Map());
        entry.Set("rect", Numbers({box.x, box.y, box.width, box.height}));
        entry.Set("scale", Value::Number(sprites[i].scale));
        entry.Set("border", Numbers(sprites[i].border));
    }
    return atlas;
}

}  // namespace bake
