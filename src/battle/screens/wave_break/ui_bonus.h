#pragma once

#include <vector>

#include "battle/screens/ui_video_layer.h"
#include "battle/screens/wave_break/ui_bonus_slot.h"
#include "widgets/grid.h"

namespace game {

/// The bonus chest between two waves: one card for nothing, and two more for a video. The cards go to the run.
class UIBonus final : public UIVideoLayer {
public:
    void Initialization() override;
    void DisposeObject() override;
    void Show() override;
    void OnEscapeEvent() override;

private:
    /// The chest's clip calls this at each rattle.
    void __OpenBox__();
    void OnTouchOpen();
    void OnTouchAd();

    Routine Open();
    Routine CreateNormalTreasure(bool isShowOpenButton);
    Routine CreateSpecialTreasure();
    Routine DealCard(ItemInfoData::kCONTENT content);

    float kSHOW_ESCAPE_BUTTON_DELAY = 2;
    int kANIMATION_LOOP = 3;
    float kOPEN_DELAY = 0.5f;
    Ref<Grid> m_Grid;
    Ref<engine::Animation> m_AnimationOfChest;
    Ref<Node> m_RootOfEscapeButton;
    Ref<Node> m_RootOfOpenButton;
    Ref<Node> m_RootOfAdButton;

    std::vector<Lease<UIBonusSlot>> m_List;
    int m_AnimationCount = 0;
    RoutineHandle m_Coroutine;  // the screen cannot be closed while it holds a running routine

    BOOST_DESCRIBE_CLASS(UIBonus, (UIVideoLayer), (), (),
                         (kSHOW_ESCAPE_BUTTON_DELAY, kANIMATION_LOOP, kOPEN_DELAY, m_Grid, m_AnimationOfChest,
                          m_RootOfEscapeButton, m_RootOfOpenButton, m_RootOfAdButton, __OpenBox__, OnTouchOpen,
                          OnTouchAd))
};

}  // namespace game
