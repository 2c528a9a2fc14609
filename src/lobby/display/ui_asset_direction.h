#pragma once

#include <vector>

#include "framework/core/s_layer.h"
#include "widgets/forward.h"

namespace game {
using namespace Kelvarine;

/// One coin of a UIAssetDirection.
class UIAssetSlot final : public SObject {
public:
    /// Bursts from the centre to a random spot.
    void UpdateUI(int itemCode);
    /// Flies on from that spot, and vanishes as it arrives.
    void EnableTweenPosition(Vec2 pos);
    void DisposeObject() override;

private:
    void Fly(Vec2 from, Vec2 to, Action onArrival);

    float kMIN_DURATION = 0.25f;
    float kMAX_DURATION = 0.5f;
    Vec2 kSPREAD{320, 500};  // how far the burst reaches to either side
    Ref<Sprite> m_Sprite;
    Ref<TweenPosition> m_TweenPosition;

    BOOST_DESCRIBE_CLASS(UIAssetSlot, (SObject), (), (),
                         (kMIN_DURATION, kMAX_DURATION, kSPREAD, m_Sprite, m_TweenPosition))
};

/// A shower of one currency, which bursts from the screen's centre and flies into its counter. It is pooled, and runs
/// in real time, since the result screen stops the game's.
class UIAssetDirection final : public SLayer {
public:
    /// Takes one from the pool and starts it.
    static void Play(int itemCode, Action callback = {});

    /// `callback` runs when the coins have landed.
    void UpdateUI(int itemCode, Action callback);
    void DisposeObject() override;

private:
    Routine Run();
    Routine WaitUntil(float tick);
    Vec2 FindCounter() const;

    // Seconds from the start.
    float kCOLLECT_START_TIME = 0.5f;
    float kEXECUTE_CALLBACK_START_TIME = 1;
    float kDISPOSE_START_TIME = 1.5f;
    float kSHOW_COUNT = 30;

    std::vector<Lease<UIAssetSlot>> m_List;
    int m_ItemCode = 0;
    Action m_Callback;
    double m_StandardTime = 0;

    BOOST_DESCRIBE_CLASS(UIAssetDirection, (SLayer), (), (),
                         (kCOLLECT_START_TIME, kEXECUTE_CALLBACK_START_TIME, kDISPOSE_START_TIME, kSHOW_COUNT))
};

}  // namespace game
