/*
 * Changes the picture of a layer by the filters that the layer has keys for. `ApplyFilters` walks
 * a fixed table and hands each filter the image that the one before left, together with its value,
 * the whole layer and the palette. Most filters build a new image by asking for each new texel
 * where it comes from in the old one, so no holes appear; reading outside an image gives a
 * transparent texel, which several of them rely on.
 */
#include "bake/art/filters.h"

#include <algorithm>
#include <cmath>

#include "bake/art/pattern.h"

namespace bake {
namespace {

/// What a filter is told: the value of its own key, and the rest of its layer.
struct Order {
    // References, good only for the length of one call.
    const Value& value;
    const Value& layer;
    const Palette& palette;
};

// The small addition saves whole numbers that arithmetic left a trace too low: 2.9999999 gives 3,
// not 2.
int Floor(double value) {
    return static_cast<int>(std::floor(value + 1e-6));
}

Image Flipped(const Image& image, const Value& axes) {
    const std::string& text = axes.AsText();
    if (text != "x" && text != "y" && text != "xy" && text != "none") axes.Fail("expected x, y, xy or none");
    const bool across = text.starts_with('x'), down = text.ends_with('y');
    const Box box = image.Bounds();
    return Image::Generate(box, [&](int x, int y) {
        // Flips within the bounds, which stay where they are: for texels 2 to 4, 2 reads 4 and 4
        // reads 2.
        return image.At(across ? box.x + box.Right() - 1 - x : x, down ? box.y + box.Bottom() - 1 - y : y);
    });
}

void Crop(Image& image, const Order& order) {
    const Box box = ReadBox(order.value);
    image = image.Cropped(box);
    // The corner of the box becomes 0, 0 for the filters that follow.
    image.Move({-box.x, -box.y});
}

void Mirror(Image& image, const Order& order) {
    // Every axis doubles what is there by then, so `xy` makes 16 by 16 out of 8 by 8. A letter
    // other than x or y is refused by `Flipped`, and passing on `where` lets that error point to
    // the source.
    for (const char axis : order.value.AsText()) {
        const Point beside = axis == 'x' ? Point{image.Bounds().width, 0} : Point{0, image.Bounds().height};
        image.Draw(Flipped(image, Value::Text({axis}, order.value.where)), beside);
    }
}

void Flip(Image& image, const Order& order) {
    image = Flipped(image, order.value);
}

void Stretch(Image& image, const Order& order) {
    const Point size = ReadSize(order.value);
    const Box box = image.Bounds();
    // Keeps both ends and repeats or drops texels in the middle. From 5 to 9 the sources are 0 1 2
    // 2 2 2 2 3 4; from 5 to 3 they are 0 3 4.
    const auto source = [](int at, int length, int old) {
        return at < length / 2 ? std::min(at, old / 2) : std::max(old - (length - at), old / 2);
    };
    image = Image::Generate({0, 0, size.x, size.y}, [&](int x, int y) {
        return image.At(box.x + source(x, size.x, box.width), box.y + source(y, size.y, box.height));
    });
}

void Zoom(Image& image, const Order& order) {
    const std::vector<double> by =
        order.value.IsList() ? order.value.AsNumbers(2) : std::vector(2, order.value.AsNumber());
    // `Zoomed` divides by these.
    if (by[0] <= 0 || by[1] <= 0) order.value.Fail("a zoom is above 0");
    const Value* pivot = order.layer.Find("pivot");
    const Point about = pivot ? ReadPoint(*pivot) : Point{};
    // `Zoomed` scales about 0, 0, so the pivot is moved there and back again.
    image.Move({-about.x, -about.y});
    image = Zoomed(image, by[0], by[1]);
    image.Move(about);
}

// A positive angle turns clockwise, as y points down. Without a pivot the image turns about its
// middle, which may lie between two texels.
void Rotate(Image& image, const Order& order) {
    const Box box = image.Bounds();
    std::vector<double> pivot{box.x + box.width / 2.0, box.y + box.height / 2.0};
    if (const Value* given = order.layer.Find("pivot")) pivot = given->AsNumbers(2);
    const double sine = std::sin(order.value.AsNumber() * kDEGREE), cosine = std::cos(order.value.AsNumber() * kDEGREE);

    Box turned;
    // Turns the centres of the four corner texels to find the new bounds: 4 by 2 at 0, 0 turned by
    // 90 degrees covers x 1 to 2 and y -1 to 2.
    for (const double x : {box.x + 0.5 - pivot[0], box.Right() - 0.5 - pivot[0]}) {
        for (const double y : {box.y + 0.5 - pivot[1], box.Bottom() - 0.5 - pivot[1]}) {
            turned =
                turned.Union({Floor(pivot[0] + x * cosine - y * sine), Floor(pivot[1] + x * sine + y * cosine), 1, 1});
        }
    }
    // Goes back from each new texel to its source. Rounding can put ink just outside the corners'
    // box, so one texel more is tried on every side, and the crop keeps of it only what holds ink.
    const Image loose = Image::Generate(turned.Grown(1), [&](int x, int y) {
        const double dx = x + 0.5 - pivot[0], dy = y + 0.5 - pivot[1];
        return image.At(Floor(pivot[0] + dx * cosine + dy * sine), Floor(pivot[1] - dx * sine + dy * cosine));
    });
    image = loose.Cropped(turned.Union(loose.InkBounds()));
}

/// Slides each row (or each column) along a sine: `[height of the wave, its length, its phase in texels]`.
template <bool kROWS>
void Wave(Image& image, const Order& order) {
    const std::vector<double> wave = order.value.AsNumbers(3);
    if (wave[1] <= 0) order.value.Fail("a wave needs a length");
    const auto shift = [&](int at) {
        return Floor(0.5 + wave[0] * std::sin((at + wave[2]) / wave[1] * 360 * kDEGREE));
    };
    // Room on both sides for the farthest slide, so nothing is cut off.
    const int room = static_cast<int>(std::ceil(std::abs(wave[0])));
    const Box box = image.Bounds();
    const Box wider = kROWS ? Box{box.x - room, box.y, box.width + 2 * room, box.height}
                            : Box{box.x, box.y - room, box.width, box.height + 2 * room};
    image = Image::Generate(
        wider, [&](int x, int y) { return kROWS ? image.At(x - shift(y), y) : image.At(x, y - shift(x)); });
}

void Swap(Image& image, const std::vector<std::pair<Color, Color>>& swaps) {
    for (Color& texel : image.Texels()) {
        // A texel is replaced once at most, by the first pair that matches, so two colours can
        // change places. It keeps its opacity: the new colour is faded by the old alpha.
        const auto swap = std::ranges::find_if(swaps, [&](const auto& pair) { return pair.first.SameHue(texel); });
        if (swap != swaps.end()) texel = swap->second.Faded(texel.a / 255.0);
    }
}

void Ramp(Image& image, const Order& order) {
    std::vector<std::pair<Color, Color>> swaps;
    for (const Color color : order.palette.ReadRamp(order.value)) {
        // Placeholders count from 1, so the ramp's first colour replaces number 1.
        swaps.emplace_back(Color::Placeholder(static_cast<int>(swaps.size()) + 1), color);
    }
    Swap(image, swaps);
}

void Recolor(Image& image, const Order& order) {
    std::vector<std::pair<Color, Color>> swaps;
    for (const Value& member : order.value.AsMap()) {
        // The key may name one colour or a whole ramp, and the new value must then have as many
        // colours.
        const std::vector<Color> from = order.palette.ReadRamp(Value::Text(member.key, member.where));
        const std::vector<Color> to =
            from.size() == 1 ? std::vector{order.palette.Read(member)} : order.palette.ReadRamp(member);
        if (from.size() != to.size()) member.Fail("expected a new colour for each of '" + member.key + "'");
        for (size_t i = 0; i < from.size(); ++i) swaps.emplace_back(from[i], to[i]);
    }
    // Done once for all members, so that no member recolours the result of another.
    Swap(image, swaps);
}

void Tint(Image& image, const Order& order) {
    const Color tint = order.palette.Read(order.value);
    image.Draw(Image::Generate(image.Bounds(), [&](int, int) { return tint; }), {}, kBLEND::Inside);
}

void Rim(Image& image, const Order& order) {
    order.value.AllowOnly("top bottom left right");
    // Depths are measured on this copy, so the rim of one side does not affect the next.
    const Image before = image;
    for (const Value& side : order.value.items) {
        const Point out = {(side.key == "right") - (side.key == "left"), (side.key == "bottom") - (side.key == "top")};
        const std::vector<Color> colors = order.palette.ReadRamp(side);
        const auto colorAt = [&](int x, int y) {
            // The distance to the first empty texel on that side picks the colour: the outermost
            // texel gets the ramp's first, the one behind it the second. Texels deeper than the
            // ramp is long are left alone, and a hole inside the picture has a rim too.
            for (int depth = 1; depth <= std::ssize(colors); ++depth) {
                if (before.At(x + out.x * depth, y + out.y * depth).a == 0) return colors[depth - 1];
            }
            return Color{};
        };
        image.Draw(Image::Generate(image.Bounds(), colorAt), {}, kBLEND::Inside);
    }
}

void Outline(Image& image, const Order& order) {
    for (const Color color : order.palette.ReadRamp(order.value)) {
        // Every colour adds a ring of one texel around the last, so the ramp runs from the inside
        // out.
        image = Image::Generate(image.Bounds().Grown(1), [&](int x, int y) {
            if (image.At(x, y).a > 0) return image.At(x, y);
            // Diagonal neighbours do not count, which leaves the corners of a ring open.
            const bool touches =
                image.At(x - 1, y).a || image.At(x + 1, y).a || image.At(x, y - 1).a || image.At(x, y + 1).a;
            return touches ? color : Color{};
        });
    }
}

void Shadow(Image& image, const Order& order) {
    if (order.value.AsList().size() != 3) order.value.Fail("expected [right, down, colour]");
    const Color color = order.palette.Read(order.value.items[2]);
    const Image shadow =
        Image::Generate(image.Bounds(), [&](int x, int y) { return color.Faded(image.At(x, y).a / 255.0); });
    image.Draw(shadow, {order.value.items[0].AsInt(), order.value.items[1].AsInt()}, kBLEND::Behind);
}

void Dissolve(Image& image, const Order& order) {
    const double share = order.value.AsNumber();
    const int seed = order.layer.IntOr("seed", 0);
    image = Image::Generate(image.Bounds(), [&](int x, int y) {
        // Without a seed, or with 0, the texels go by `Dither`, otherwise by `Chance`. A texel's
        // number does not depend on the share, so going from 0.3 to 0.5 clears the same texels and
        // more.
        return (seed ? Chance(seed, x, y) : Dither(x, y)) < share ? Color{} : image.At(x, y);
    });
}

void Alpha(Image& image, const Order& order) {
    const double opacity = order.value.AsNumber();
    for (Color& texel : image.Texels()) texel = texel.Faded(opacity);
}

// The order here is the order of work, whatever the order of keys in a layer. An outline is thus
// in place before the shadow is cast and gets one too, and colours are swapped before `alpha`
// fades them. Moving an entry changes layers that use several filters.
constexpr std::pair<std::string_view, void (*)(Image&, const Order&)> kFILTERS[] = {
    {"crop", Crop},       {"mirror", Mirror},   {"flip", Flip},         {"stretch", Stretch},
    {"zoom", Zoom},       {"rotate", Rotate},   {"sway", Wave<true>},   {"wave", Wave<false>},
    {"rim", Rim},         {"outline", Outline}, {"shadow", Shadow},     {"ramp", Ramp},
    {"recolor", Recolor}, {"tint", Tint},       {"dissolve", Dissolve}, {"alpha", Alpha},
};

}  // namespace

Image Zoomed(const Image& image, double byX, double byY) {
    const Box box = image.Bounds();
    // Rounds the edges, not the size, so that neighbours still meet: zoomed by 1.5, boxes of 0 to
    // 3 and 3 to 5 both have their common edge at 5.
    const int x = Floor(box.x * byX + 0.5), y = Floor(box.y * byY + 0.5);
    // Takes the texel under the centre of each new one, so no colours are mixed: zoomed by 2, 0
    // and 1 read 0, and 2 reads 1.
    return Image::Generate({x, y, Floor(box.Right() * byX + 0.5) - x, Floor(box.Bottom() * byY + 0.5) - y},
                           [&](int px, int py) { return image.At(Floor((px + 0.5) / byX), Floor((py + 0.5) / byY)); });
}

void ApplyFilters(Image& image, const Value& layer, const Palette& palette) {
    for (const auto& [key, filter] : kFILTERS) {
        if (const Value* value = layer.Find(key)) filter(image, {*value, layer, palette});
    }
}

}  // namespace bake
