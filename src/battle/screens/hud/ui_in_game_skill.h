#pragma once

#include <vector>

#include "battle/screens/hud/ui_in_game_skill_slot.h"
#include "data/notifications.h"
#include "framework/core/s_layer.h"
#include "widgets/grid.h"

namespace game {

class HeroUnit;

/// The skill bar: a button for each hero along the bottom of the battle, to which it passes the battle's news.
class UIInGameSkill final : public SLayer {
public:
    using kNOTIFY = kINGAME_SKILL_NOTIFY;

    void Initialization() override;
    void DisposeObject() override;
    void Notify(EnumValue value) override;
    void ReceiveObject(EnumValue value, SObject* obj) override;

    /// Builds the buttons, in the order of the heroes' indexes.
    void UpdateUI(std::vector<int> heroIndexList);
    /// The first button from which the player could drag a skill now, or null.
    UIInGameSkillSlot* AnyCharingSkill() const;
    /// Takes seconds off a hero's charge (`Skill`) or revive countdown (`Revive`), if that is the one which runs.
    void DecreaseCooldown(int heroIndex, float time, UIInGameSkillSlot::kTYPE countdown);
    /// For one hero alone. Pausing also empties the charge.
    void PauseSkillCharging(const HeroUnit& unit, bool isPause);

private:
    UIInGameSkillSlot* FindSlot(int heroIndex) const;

    Ref<Grid> m_Grid;
    Ref<Node> m_RootOfCancelArea;
    std::vector<Lease<UIInGameSkillSlot>> m_List;

    BOOST_DESCRIBE_CLASS(UIInGameSkill, (SLayer), (), (), (m_Grid, m_RootOfCancelArea))
};

}  // namespace game
