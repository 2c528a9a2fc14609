/*
 * Keeps a shared list of cameras and converts between device pixels and the world. Cameras join
 * the list in OnCreate, and lookups skip those that are gone or not running. The view is worked
 * out anew from the node's position and the screen size at each call, so it is never stale.
 */
#include "engine/draw/camera.h"

#include "engine/core/environment.h"
#include "engine/core/instances.h"
#include "engine/scene/register.h"

namespace engine {
namespace {

struct Cameras {
    std::vector<Ref<Camera>> all;
};

}  // namespace

REGISTER_COMPONENT(Camera);

// The larger ratio wins, so the whole design screen fits. At 1080 × 2400 the ratios are 0.667 and
// 0.533; 0.667 gives a view of 720 × 1600 units.
float DesignUnitsPerPixel() {
    const Vec2 screen = Environment::Get().screenSize;
    return std::max(kDESIGN_SCREEN.x / screen.x, kDESIGN_SCREEN.y / screen.y);
}

std::vector<Camera*> Camera::Running() {
    std::vector<Camera*> running;
    for (Camera* camera : Instances::Of<Cameras>().all) {
        if (camera && camera->IsRunning()) running.push_back(camera);
    }
    // Stable, so cameras of equal order keep their order of creation. Showing picks the later of
    // two equals with >= to agree with this.
    std::ranges::stable_sort(running, {}, &Camera::order);
    return running;
}

Camera* Camera::Showing(const Node& node) {
    Camera* last = nullptr;
    const std::string& layer = node.Layer();
    for (Camera* camera : Instances::Of<Cameras>().all) {
        if (camera && camera->IsRunning() && camera->Sees(layer) && (!last || camera->order >= last->order))
            last = camera;
    }
    return last;
}

bool Camera::Sees(const std::string& layer) const {
    return layers.empty() || std::ranges::find(layers, layer) != layers.end();
}

Rect Camera::View() const {
    const Vec2 screen = Environment::Get().screenSize;
    return Rect::Around(GetNode().WorldPosition(),
                        screen * DesignUnitsPerPixel() * size / kDESIGN_UNITS_PER_WORLD_UNIT);
}

Vec2 Camera::ScreenToWorld(Vec2 point) const {
    const Rect view = View();
    return view.min + point / Environment::Get().screenSize * view.Size();
}

Vec2 Camera::WorldToScreen(Vec2 point) const {
    const Rect view = View();
    return (point - view.min) / view.Size() * Environment::Get().screenSize;
}

void Camera::OnCreate() {
    auto& all = Instances::Of<Cameras>().all;
    std::erase_if(all, [](const Ref<Camera>& camera) { return !camera; });
    all.emplace_back(this);
}

}  // namespace engine
