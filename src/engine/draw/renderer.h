#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/draw/canvas.h"

namespace engine {

class Camera;
class Drawable;
class Node;

/// What shows where nothing is drawn.
inline constexpr Pixel kBACKDROP{0x1a, 0x14, 0x23, 0xff};

/// Walks the scene, puts what the cameras see in drawing order, and draws it on a canvas. Drawables are not listed
/// anywhere between pictures, so showing and hiding them costs a game that is not drawn nothing.
class Renderer {
public:
    /// Fills that rectangle of the target (pixels from its top left) with the device's screen.
    void Draw(const Rect& viewport);
    Canvas& GetCanvas() { return m_Canvas; }

    /// What a player would see now, from back to front.
    std::vector<const Drawable*> Visible();

private:
    /// What a node hands down to its children.
    struct Inherited {
        const std::string* layer = nullptr;
        Rect clip;  // in the world
        float alpha = 1;
        int groupDepth = 0;
        int groupIndex = 0;
    };
    struct Item {
        const Drawable* drawable;
        Inherited state;
        int depth, index;
    };

    void Collect();
    void Collect(const Node& node, Inherited state);
    template <class Visit>
    void ForEachSeen(Visit visit);

    Canvas m_Canvas;
    std::vector<Item> m_Items;
    int m_GroupCount = 0;
};

}  // namespace engine
