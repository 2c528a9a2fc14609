#pragma once

#include <vector>

#include "data/rows.h"
#include "framework/core/s_layer.h"
#include "widgets/forward.h"

namespace game {
using namespace Kelvarine;

struct TalentInfoData;
class UITalentSlot;

/// The talent tab: a roulette that raises one talent by a level for gems. The winner is drawn first; the light that
/// hops over the tiles, faster and then slower, is only for show. The gems are taken when it stops.
class UITalent final : public SLayer {
public:
    enum class kANIMATION_STATE { None, Fast, Slow };

    void Initialization() override;
    void Show() override;
    void DisposeObject() override;

private:
    void CreateTalent();
    void UpdateButton();

    void OnTouch();
    void FrameStep() override;
    void Hop();
    void Land();

    float kFIRST_ANIMATION_INTERVAL = 0.2f;
    /// Seconds of speeding up, and again of slowing down.
    float kONE_WAY_ANIMATION_DURATION = 1.5f;
    /// The share by which each hop's wait differs from the last one's.
    float kACCELERATION = 0.1f;

    Ref<Grid> m_Grid;
    /// Covers the whole screen, the tab bar too, while the roulette runs.
    Ref<Node> m_RootOfTouchIgnore;
    Ref<Label> m_LabelOfPay;
    Ref<Sprite> m_SpriteOfButton;
    std::vector<Lease<UITalentSlot>> m_List;

    kANIMATION_STATE m_AnimationState = kANIMATION_STATE::None;
    Row<TalentInfoData> m_SelectedData;
    Lease<UITalentSlot> m_SelectedSlot;
    float m_Time = 0;  // in the present state
    float m_Tick = 0;  // until the next hop
    float m_Interval = 0.5f;

    BOOST_DESCRIBE_CLASS(UITalent, (SLayer), (), (),
                         (kFIRST_ANIMATION_INTERVAL, kONE_WAY_ANIMATION_DURATION, kACCELERATION, m_Grid,
                          m_RootOfTouchIgnore, m_LabelOfPay, m_SpriteOfButton, OnTouch))
};

}  // namespace game
