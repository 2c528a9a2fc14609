#pragma once

#include "widgets/touch_area.h"

namespace widgets {

class Panel;

/// Lets the player move its children up and down behind the clipping panel on its node: by dragging, with momentum and
/// some give at the ends, or by the wheel. Its own node moves, and the panel's clip offset makes up for that.
///
/// The content reaches as far as its active widgets do. All of it runs in real time.
class ScrollView final : public TouchArea {
public:
    Panel& GetPanel() const;

    /// Lays out the grids inside, and comes to rest with the top of the content at the top of the panel.
    void ResetPosition();
    /// How far the content has moved up from where the template puts it.
    float Offset() const;

    /// The finger holds the content; distances are in the node's own units, upward.
    void Grab();
    void Drag(float distance);
    void LetGo();
    /// Notches away from the player move toward the top.
    void Wheel(float notches);
    /// Fast enough that a press means "stop", rather than the button that happens to pass.
    bool IsRacing() const;

    engine::Rect Area() const override;
    int Depth() const override;

    /// Room left above and below the content.
    float padding = 0;

private:
    /// The offsets at which the top and the bottom of the content meet those of the panel.
    struct Range {
        float top = 0, bottom = 0;
    };

    void OnBind(engine::Binder& binder) override;
    void OnStart() override { ResetPosition(); }
    void AnimationStep() override;

    Range GetRange() const;
    /// How far the content is past either end.
    float Overshoot() const;
    void MoveBy(float distance);

    bool m_IsHeld = false;
    bool m_IsCoasting = false;
    /// Units a frame.
    float m_Speed = 0;
    float m_DraggedThisFrame = 0;

    BOOST_DESCRIBE_CLASS(ScrollView, (TouchArea), (padding), (), ())
};

}  // namespace widgets
