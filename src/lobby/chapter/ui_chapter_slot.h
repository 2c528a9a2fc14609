#pragma once

#include "framework/core/s_object.h"
#include "widgets/forward.h"

namespace game {
using namespace Kelvarine;

/// The island of one stage on the chapter tab: in full colour once it is unlocked, a silhouette before. Two are out of
/// the pool while one slides in for the other.
class UIChapterSlot final : public SObject {
public:
    void UpdateUI(int chapterIndex);
    /// Unless `isIgnoreCallback`, the slot goes back to its pool when it arrives.
    void EnableTweenPosition(Vec2 from, Vec2 to, bool isIgnoreCallback);
    void DisposeObject() override;

private:
    Color kLOCKED_COLOR{0, 0, 0, 0.95f};
    Ref<Sprite> m_Sprite;
    Ref<Node> m_RootOfLock;
    Ref<TweenPosition> m_TweenPosition;

    BOOST_DESCRIBE_CLASS(UIChapterSlot, (SObject), (), (), (kLOCKED_COLOR, m_Sprite, m_RootOfLock, m_TweenPosition))
};

}  // namespace game
