#pragma once

#include "engine/animation/animation.h"
#include "framework/core/s_object.h"
#include "widgets/panel.h"
#include "widgets/sprite.h"
#include "widgets/tween.h"

namespace game {

using namespace Kelvarine;

/// What an enemy leaves behind: it tumbles out, lies on the field until the wave is over, and then flies home.
class UIDrop : public SObject {
public:
    enum class kANIMATION { Fall, Fly };
    BOOST_DESCRIBE_NESTED_ENUM(kANIMATION, Fall, Fly)

    /// Starts the flight to a point of its parent's space.
    void SetMoveEndPoint(Vec2 endPoint);
    void DisposeObject() override { ReturnToPool(); }

protected:
    void Fall();
    virtual void OnArrive() {}

private:
    void FrameStep() override;

    float kMOVE_SPEED = 1;  // seconds of the flight
    Vec2 kSCATTER{0};       // how far the picture may tumble from the place of the drop
    Ref<Panel> m_Panel;
    Ref<engine::Animation> m_Animation;
    Ref<TweenPosition> m_Tumble;
    Vec2 m_StartPosition{0};
    Vec2 m_EndPosition{0};
    float m_MoveTime = 0;
    bool m_IsObtain = false;

    BOOST_DESCRIBE_CLASS(UIDrop, (SObject), (), (), (kMOVE_SPEED, kSCATTER, m_Panel, m_Animation, m_Tumble))
};

/// A pile of gold or pieces. It counts into the run only when it arrives.
class UIDropObject : public UIDrop {
public:
    virtual void UpdateUI(int itemCode, int qty);

private:
    void OnArrive() override;

    int m_ItemCode = 0;
    int m_Qty = 0;

    BOOST_DESCRIBE_CLASS(UIDropObject, (UIDrop), (), (), ())
};

class UIDropGold final : public UIDropObject {
    BOOST_DESCRIBE_CLASS(UIDropGold, (UIDropObject), (), (), ())
};

class UIDropPiece final : public UIDropObject {
    BOOST_DESCRIBE_CLASS(UIDropPiece, (UIDropObject), (), (), ())
};

/// A chest or a relic. The run record has it already; this only shows it.
class UIDropItem final : public UIDrop {
public:
    void UpdateUI(int itemCode);

private:
    float kMAX_OFFSET = 15;
    float kCHEST_SHARE = 0.8f;  // of its picture's size
    Ref<Sprite> m_Sprite;

    BOOST_DESCRIBE_CLASS(UIDropItem, (UIDrop), (), (), (kMAX_OFFSET, kCHEST_SHARE, m_Sprite))
};

}  // namespace game
