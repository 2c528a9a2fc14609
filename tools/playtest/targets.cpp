/*
 * Finds what can be touched and where. FindTargets pairs each handler name with the touch area on
 * its node, and Reach looks for a point of that area which the touch router really gives to it.
 * ToPixel and PlaceOnScreen convert in opposite directions between pixels and design units, and
 * places are rounded before they are tried, so a place that is reported is the very one that was
 * tested.
 */
#include "playtest/targets.h"

#include <fmt/core.h>

#include "engine/core/environment.h"
#include "engine/draw/camera.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene.h"
#include "playtest/game_keys.h"
#include "widgets/touch_area.h"
#include "widgets/touch_router.h"

namespace playtest {

using namespace engine;

namespace {

/// Where an area is tried along each axis, as a share of its size.
constexpr float kPROBES[] = {0.5f, 0.3f, 0.7f, 0.1f, 0.9f, 0.02f, 0.98f};

Vec2 Rounded(Vec2 place) {
    return Vec2{std::round(place.x), std::round(place.y)} + 0.f;  // the sum turns -0 into 0
}

// Goes through ToPixel as a real touch does, so both agree on the pixel.
bool LiesAt(const widgets::TouchArea& area, Vec2 place) {
    return area.IsHitAt(Camera::Showing(area.GetNode())->ScreenToWorld(ToPixel(place)));
}

/// The handlers that a component holds in its fields, as a button does.
std::vector<Handler> HandlersOf(Component& component) {
    std::vector<Handler> handlers;
    for (const ComponentType::Field& field : component.Type()->fields) {
        // The address is untyped, so the cast holds only because the field's type has just been
        // compared.
        if (*field.type == typeid(Handler)) handlers.push_back(*static_cast<Handler*>(field.address(component)));
    }
    return handlers;
}

}  // namespace

std::vector<std::string> TouchHandlers(Component& listener) {
    const ComponentType* type = listener.Type();
    if (!type || !(type->hearsPress || type->hearsClick) || IsPressEffect(type->name)) return {};

    std::vector<std::string> names;
    const std::vector<Handler> handlers = HandlersOf(listener);
    for (const Handler& handler : handlers) {
        if (handler) names.push_back(handler.Name());
    }
    if (type->hearsPress) names.push_back(fmt::format("{}.OnPress", type->name));
    // The class's own OnClick stands in only where it has no handler fields. A button with such
    // fields goes by the names of those that are set, and adds no name if none is.
    if (type->hearsClick && handlers.empty()) names.push_back(fmt::format("{}.OnClick", type->name));
    return names;
}

Vec2 ToPixel(Vec2 place) {
    // The place (0, 0) is the middle: on a screen of 720x1280 it gives the pixel (360, 640).
    return Environment::Get().screenSize / 2.f + place / DesignUnitsPerPixel();
}

Vec2 PlaceOnScreen(const Node& node, Vec2 local) {
    const Camera* camera = Camera::Showing(node);
    // A node that no camera shows is reported at the centre, so this result alone does not prove
    // that it is visible.
    if (!camera) return Vec2{0};
    const Vec2 pixel = camera->WorldToScreen(node.World().Point(local));
    return Rounded((pixel - Environment::Get().screenSize / 2.f) * DesignUnitsPerPixel());
}

std::optional<Vec2> Target::Reach() const {
    const Node& node = area->GetNode();
    const Camera* camera = Camera::Showing(node);
    const Rect bounds = node.World().Bounds(area->Area());
    if (!camera || !bounds.Intersects(camera->View())) return std::nullopt;

    const Rect view = camera->View();
    // The part of the bounds inside the view, so that an area half off the screen is probed only
    // where it can be seen.
    const Rect seen{{std::max(bounds.min.x, view.min.x), std::max(bounds.min.y, view.min.y)},
                    {std::min(bounds.max.x, view.max.x), std::min(bounds.max.y, view.max.y)}};
    const Vec2 centre = Environment::Get().screenSize / 2.f;
    const widgets::TouchArea* cover = nullptr;
    // The centre comes first, then points further out. If the visible part runs from 0 to 100, the
    // shares fall at 50, 30, 70, 10, 90, 2 and 98 on each axis, 49 points at most.
    for (const float y : kPROBES) {
        for (const float x : kPROBES) {
            const Vec2 pixel = camera->WorldToScreen(seen.min + seen.Size() * Vec2{x, y});
            const Vec2 place = Rounded((pixel - centre) * DesignUnitsPerPixel());
            // What has once been found above the area is above it wherever the two meet.
            if (!LiesAt(*area, place) || (cover && LiesAt(*cover, place))) continue;
            cover = widgets::TouchRouter::Get().AreaAt(ToPixel(place));
            // Nodes are compared, not areas, so a touch caught by another area on the same node
            // counts as well.
            if (cover && &cover->GetNode() == &node) return place;
        }
    }
    return std::nullopt;
}

std::vector<Target> FindTargets() {
    std::vector<Target> targets;
    const Node* lastNode = nullptr;
    for (Component* component : Scene::Get().ActiveComponents()) {
        auto* area = component->IsRunning() ? dynamic_cast<widgets::TouchArea*>(component) : nullptr;
        // Further areas of the node just handled are skipped, or its handlers would be listed
        // twice.
        if (!area || std::exchange(lastNode, &area->GetNode()) == &area->GetNode()) continue;
        area->GetNode().ForEachRunning([&](Component& listener) {
            for (std::string& handler : TouchHandlers(listener)) targets.push_back({std::move(handler), area});
        });
    }
    return targets;
}

std::vector<Target> FindTargets(std::string_view handler) {
    std::vector<Target> targets = FindTargets();
    // Keeps the order of the scene's components, and an index given to the driver counts in that
    // order.
    std::erase_if(targets, [&](const Target& target) { return target.handler != handler; });
    return targets;
}

}  // namespace playtest
