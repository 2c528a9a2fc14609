/*
 * Paints the variants of a recipe book into sprites by walking their layers recursively.
 * PaintVariant hands a layer to PaintLayer, which gets a picture from PaintSource and then
 * filters, trims and pads it. PaintSource fetches named pictures through PaintNamed, which may
 * start another variant, and has Place draw the inner layers on top. m_InProgress is the stack of
 * variants being painted; names are resolved from the folder of its top, so PaintVariant must have
 * pushed one before the others run.
 */
#include "bake/art/painter.h"

#include <algorithm>

#include "bake/art/filters.h"
#include "bake/art/paints.h"
#include "bake/art/pattern.h"
#include "bake/art/placement.h"
#include "bake/art/shapes.h"

namespace bake {
namespace {

constexpr std::string_view kLAYER_KEYS =
    "id hide use with grid rows layers size trim pad scale border seed "
    "rect ellipse circle line polygon star radius thickness arc taper points turn ragged "
    "color gradient direction dither smooth noise checker cell tile stagger "
    "crop mirror flip stretch zoom rotate pivot sway wave rim outline shadow ramp recolor tint dissolve alpha "
    "at move anchor blend stamp repeat scatter area spacing around spin jitter";

Sprite Finish(const std::string& name, Image image, const Value& layer) {
    const Box box = image.Bounds();
    if (box.Empty()) layer.Fail("'" + name + "' is empty");
    // Mix leaves the digit 0 where it met a digit without a colour, so the first one found decides
    // which message fits.
    if (const auto left = std::ranges::find_if(image.Texels(), &Color::IsPlaceholder); left != image.Texels().end()) {
        layer.Fail("'" + name +
                   (left->SameHue(Color::Placeholder(0)) ? "' blends a colour with digits before their ramp"
                                                         : "' has digits that no ramp colours"));
    }
    image.Move({-box.x, -box.y});

    Sprite sprite{name, std::move(image), layer.IntOr("scale", 1)};
    if (const Value* border = layer.Find("border")) {
        // ReadBox serves here for four sides: x, y, width and height hold left, top, right and
        // bottom. Right() is therefore left + right: on a sprite 16 wide a border of 8 fails,
        // while 7 leaves two columns.
        const Box sides = border->IsList() ? ReadBox(*border)
                                           : Box{border->AsInt(), border->AsInt(), border->AsInt(), border->AsInt()};
        sprite.border = {sides.x, sides.y, sides.width, sides.height};
        if (sides.Right() >= box.width || sides.Bottom() >= box.height) border->Fail("the border leaves no middle");
    }
    return sprite;
}

}  // namespace

std::vector<Sprite> Painter::PaintAll(const std::string& folder, const std::string& prefix) {
    std::vector<Sprite> sprites;
    for (const auto& [name, variant] : m_Book.Variants(folder)) {
        if (!name.starts_with(prefix) || (variant.IsPart() && prefix.empty())) continue;
        const Value layer = variant.ToLayer();
        sprites.push_back(Finish(name, PaintVariant(variant, layer), layer));
    }
    return sprites;
}

Image Painter::PaintVariant(const Variant& variant, const Value& layer) {
    // The address is the variant's identity, both here and in m_Painted, so the book must keep its
    // variants in place.
    m_InProgress.push_back(&variant);
    Image image = PaintLayer(layer, {});
    m_InProgress.pop_back();

    // With nothing around it to be placed on, a whole sprite moves within its own bounds.
    if (const Value* move = layer.Find("move")) {
        // Taken before the move: on a picture 16 wide, a move of 2 to the right clears the first
        // two columns and cuts off the last two.
        const Box box = image.Bounds();
        image.Move(ReadPoint(*move));
        image = image.Cropped(box);
    }
    return image;
}

Image Painter::PaintNamed(const Value& name, const Value* arguments, bool gridOnly) {
    // In each collection a recipe goes before a grid of the same name. One already in progress is
    // passed over, so the search goes on to its grid and, failing that, to the next collection,
    // where another recipe may have that name.
    for (const auto& [collection, local] : m_Library.Candidates(m_InProgress.back()->folder, name.AsText())) {
        const auto& variants = m_Book.Variants(collection->name);
        const auto found = variants.find(local);
        // Within a recipe its own name means the grid, which also rules out endless recursion.
        if (!gridOnly && found != variants.end() && std::ranges::count(m_InProgress, &found->second) == 0) {
            const Variant& variant = found->second;
            // Arguments can change the picture, so it is painted anew each time. Without them it
            // is painted once and kept, and callers get a copy that they may alter.
            if (arguments) return PaintVariant(variant, variant.ToLayer(arguments));
            if (!m_Painted.contains(&variant)) m_Painted.emplace(&variant, PaintVariant(variant, variant.ToLayer()));
            return m_Painted.at(&variant);
        }
        if (const auto grid = collection->grids.find(local); grid != collection->grids.end()) return grid->second;
    }
    name.Fail("there is no grid or recipe '" + name.text + "' for '" + m_InProgress.back()->name + "'");
}

// The first of grid, use and rows that is present supplies the picture. A shape is painted when
// there are none of these and no inner layers. Inner layers go on top of that picture, or on an
// empty image.
Image Painter::PaintSource(const Value& layer, Box canvas, size_t choice) {
    Image image;
    if (const Value* grid = layer.Find("grid")) {
        image = PaintNamed(*grid, nullptr, true);
    } else if (const Value* use = layer.Find("use")) {
        if (use->IsList() && use->items.empty()) use->Fail("expected at least one name");
        image = PaintNamed(use->IsList() ? use->items[choice] : *use, layer.Find("with"), false);
    } else if (const Value* rows = layer.Find("rows")) {
        image = m_Library.ReadGrid(rows->AsList());
    } else if (!layer.Find("layers")) {
        const Shape shape = ReadShape(layer, canvas);
        const Value* tile = layer.Find("tile");
        const Paint paint =
            tile ? Tiled(PaintNamed(*tile, layer.Find("with"), false), shape.bounds, layer.IntOr("stagger", 0))
                 : ReadPaint(layer, shape.bounds, m_Library.Colors());
        image = Image::Generate(shape.bounds,
                                [&](int x, int y) { return shape.contains(x + 0.5, y + 0.5) ? paint(x, y) : Color{}; });
    }
    if (const Value* layers = layer.Find("layers")) {
        for (const Value& inner : layers->AsList()) Place(image, inner, canvas);
    }
    return image;
}

Image Painter::PaintLayer(const Value& layer, Box canvas, size_t choice) {
    layer.AllowOnly(kLAYER_KEYS);
    const Value* size = layer.Find("size");
    if (size) canvas = {0, 0, ReadSize(*size).x, ReadSize(*size).y};

    Image image = PaintSource(layer, canvas, choice);
    // Gives the filters an image of exactly the canvas; the crop after them cuts off what they
    // added outside it.
    if (size) image = image.Cropped(canvas);
    ApplyFilters(image, layer, m_Library.Colors());
    if (size) image = image.Cropped(canvas);
    if (layer.Flag("trim")) {
        // Trimming comes before padding, so that the ink is centred and not the clear margin
        // around it.
        image = image.Cropped(image.InkBounds());
        image.Move({-image.Bounds().x, -image.Bounds().y});
    }
    if (const Value* pad = layer.Find("pad")) {
        // Centres the picture on a canvas of that size.
        const Point room = ReadSize(*pad);
        const Box box = image.Bounds();
        if (box.width > room.x || box.height > room.y)
            pad->Fail("'" + m_InProgress.back()->name + "' is larger than its pad");
        // Odd room goes to the right and bottom: a picture 9 wide at x = -1 in a room of 16 moves
        // by 3 + 1 to x = 3, with 3 clear columns before it and 4 after.
        image.Move({(room.x - box.width) / 2 - box.x, (room.y - box.height) / 2 - box.y});
        image = image.Cropped({0, 0, room.x, room.y});
    }
    return image;
}

void Painter::Place(Image& target, const Value& layer, Box canvas) {
    const Value* use = layer.Find("use");
    if (layer.IsNull() || layer.Flag("hide") || (use && use->text == "none")) return;

    // Each name in a list is painted once and the spots share the pictures. A single name has no
    // items, which leaves one choice.
    std::vector<Image> choices{PaintLayer(layer, canvas)};
    while (use && choices.size() < use->items.size()) choices.push_back(PaintLayer(layer, canvas, choices.size()));

    const kBLEND blend = ReadBlend(layer);
    const int seed = layer.IntOr("seed", 0);
    for (int i = 0; const Spot& spot : ReadSpots(layer, canvas)) {
        // Chance has to stay below 1 for the index to be in range: with three choices, 0.5 gives
        // 1.5 and so the second. The picture is a copy, since turning it must not affect the other
        // spots.
        Image picture = choices[static_cast<size_t>(Chance(seed, i++, 5) * choices.size())];
        if (spot.turn != 0) {
            Value spin = Value::Map();
            spin.Set("rotate", Value::Text(std::to_string(spot.turn)));
            ApplyFilters(picture, spin, m_Library.Colors());
        }
        // Read after the turn, which can change the bounds. A spot at (10, 4) and an anchor at (3,
        // 2) give the offset (7, 2), which puts the anchor on the spot.
        const Point anchor = ReadAnchor(layer, picture.Bounds());
        target.Draw(picture, {spot.at.x - anchor.x, spot.at.y - anchor.y}, blend);
    }
}

}  // namespace bake
