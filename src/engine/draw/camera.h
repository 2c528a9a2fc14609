#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

inline constexpr Vec2 kDESIGN_SCREEN{720, 1280};
/// The UI root is scaled down by this much.
inline constexpr float kDESIGN_UNITS_PER_WORLD_UNIT = 640;

/// How many design units one pixel of the device covers.
float DesignUnitsPerPixel();

/// Shows the nodes of some layers, centred on its own place in the world. It neither turns nor scales with its node.
class Camera final : public Component {
public:
    /// The running cameras, in the order in which they draw.
    static std::vector<Camera*> Running();
    /// The last of them to draw that node, or null.
    static Camera* Showing(const Node& node);

    bool Sees(const std::string& layer) const;
    /// The part of the world that fills the screen.
    Rect View() const;

    /// Screen points are device pixels from the bottom left.
    Vec2 ScreenToWorld(Vec2 point) const;
    Vec2 WorldToScreen(Vec2 point) const;

    /// At 1 it sees the whole design screen, and as much more as the device's shape adds; at 0.5, half of that.
    float size = 1;
    /// A camera that names none sees every layer.
    std::vector<std::string> layers;
    /// A higher one draws over a lower one.
    int order = 0;

private:
    void OnCreate() override;

    BOOST_DESCRIBE_CLASS(Camera, (Component), (size, layers, order), (), ())
};

}  // namespace engine
