#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {
class Component;
class Node;
}  // namespace engine

namespace widgets {
class TouchArea;
}

namespace playtest {

/// The device pixel at a place that is given in design units from the screen's centre.
engine::Vec2 ToPixel(engine::Vec2 place);
/// Where a point of a node's own space shows, to the nearest design unit.
engine::Vec2 PlaceOnScreen(const engine::Node& node, engine::Vec2 local);

/// What a touch on its node sets off in a component, each as "Class.Handler".
std::vector<std::string> TouchHandlers(engine::Component& listener);

/// Something that touching an area sets off. Good until the next frame.
struct Target {
    /// A place where a touch would reach the area now: its centre if that is free.
    std::optional<engine::Vec2> Reach() const;

    /// "Class.Handler".
    std::string handler;
    widgets::TouchArea* area = nullptr;
};

/// Those of every running touch area, covered or not, in the order of the scene.
std::vector<Target> FindTargets();
std::vector<Target> FindTargets(std::string_view handler);

}  // namespace playtest
