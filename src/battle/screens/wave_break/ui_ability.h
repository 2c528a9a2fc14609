#pragma once

#include <vector>

#include "battle/screens/ui_video_layer.h"
#include "battle/screens/wave_break/ui_ability_slot.h"
#include "data/notifications.h"
#include "widgets/grid.h"

namespace game {

/// Two gifts before a wave, of which the player takes one. Its closing starts the wave.
class UIAbility final : public UIVideoLayer {
public:
    using kNOTIFY = kABILITY_NOTIFY;

    static constexpr int kMAX_COUNT = 2;

    /// The stage's abilities that are of use to the heroes as they stand.
    static Rows<AbilityData> GetActiveAbilityList();

    void Initialization() override;
    void DisposeObject() override;
    void Show() override;
    void Notify(EnumValue value) override;
    void OnEscapeEvent() override;

    /// Nothing has been taken yet, and no video is on its way.
    bool IsOpenToChoice() const { return m_Root->IsActiveSelf() && !IsWaitingForVideo(); }

private:
    /// False when the candidates do not make a whole choice.
    bool CreateSlot();
    void UpdatePurse();

    float kCLOSE_DELAY = 1;
    Ref<Grid> m_Grid;
    Ref<Node> m_Root;
    Ref<Label> m_LabelOfGem;
    Ref<Label> m_LabelOfGold;
    std::vector<Lease<UIAbilitySlot>> m_List;

    BOOST_DESCRIBE_CLASS(UIAbility, (UIVideoLayer), (), (), (kCLOSE_DELAY, m_Grid, m_Root, m_LabelOfGem, m_LabelOfGold))
};

}  // namespace game
