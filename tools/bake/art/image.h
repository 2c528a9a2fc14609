#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace bake {

/// Red, green, blue and straight alpha.
struct Color {
    uint8_t r = 0, g = 0, b = 0, a = 0;

    bool operator==(const Color&) const = default;
    bool SameHue(Color other) const { return r == other.r && g == other.g && b == other.b; }
    Color Faded(double opacity) const;

    /// Stands for a digit of a grid until a ramp colours it: one of a few greens that no palette would hold.
    static Color Placeholder(int digit) { return {static_cast<uint8_t>(digit), 254, 1, 255}; }
    bool IsPlaceholder() const { return a > 0 && r <= 9 && g == 254 && b == 1; }
};

/// `top` drawn over `bottom`.
Color Over(Color top, Color bottom);
Color Mix(Color from, Color to, double share);

/// Texels, with y down.
struct Point {
    int x = 0, y = 0;
};

struct Box {
    int x = 0, y = 0, width = 0, height = 0;

    int Right() const { return x + width; }
    int Bottom() const { return y + height; }
    bool Empty() const { return width <= 0 || height <= 0; }
    bool Contains(int px, int py) const { return px >= x && py >= y && px < Right() && py < Bottom(); }
    Box Grown(int by) const { return {x - by, y - by, width + 2 * by, height + 2 * by}; }
    Box Union(const Box& other) const;
};

enum class kBLEND { Over, Behind, Inside, Erase, Keep };

/// A patch of texels somewhere on an endless clear sheet. Because it knows where it lies, it can grow an outline or
/// turn about a pivot and still line up with the other layers of its sprite.
class Image {
public:
    Image() = default;
    explicit Image(Box box);

    /// An image whose every texel is `colorAt(x, y)`.
    template <class Function>
    static Image Generate(Box box, Function colorAt) {
        Image image(box);
        for (int y = box.y; y < box.Bottom(); ++y) {
            for (int x = box.x; x < box.Right(); ++x) image.Texel(x, y) = colorAt(x, y);
        }
        return image;
    }

    const Box& Bounds() const { return m_Box; }
    /// The smallest box around all that is not clear.
    Box InkBounds() const;

    Color At(int x, int y) const { return m_Box.Contains(x, y) ? m_Texels[Index(x, y)] : Color{}; }
    Color& Texel(int x, int y) { return m_Texels[Index(x, y)]; }
    std::vector<Color>& Texels() { return m_Texels; }
    const std::vector<Color>& Texels() const { return m_Texels; }

    void Move(Point by);
    Image Cropped(Box box) const;
    /// Draws `other`, moved by `offset`, growing as needed to hold it.
    void Draw(const Image& other, Point offset = {}, kBLEND blend = kBLEND::Over);

    std::string ToPng() const;

private:
    size_t Index(int x, int y) const { return static_cast<size_t>(y - m_Box.y) * m_Box.width + (x - m_Box.x); }

    Box m_Box;
    std::vector<Color> m_Texels;
};

}  // namespace bake
