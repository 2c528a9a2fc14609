#pragma once

#include <vector>

#include "framework/core/s_layer.h"
#include "widgets/grid.h"
#include "widgets/label.h"
#include "widgets/sprite.h"
#include "widgets/toggle.h"

namespace game {

using namespace Kelvarine;

struct InGameAbilityData;

/// An ability that was chosen in this run, and who got it.
class UIPauseAbilitySlot final : public SObject {
public:
    void UpdateUI(const InGameAbilityData& data);
    void DisposeObject() override { ReturnToPool(); }

private:
    Ref<Sprite> m_SpriteOfTarget;
    Ref<Sprite> m_SpriteOfAbility;

    BOOST_DESCRIBE_CLASS(UIPauseAbilitySlot, (SObject), (), (), (m_SpriteOfTarget, m_SpriteOfAbility))
};

/// Stops the battle, lists the run's abilities, and lets the player silence the game or give the run up.
class UIPause final : public SLayer {
public:
    void Initialization() override;
    void DisposeObject() override;
    void OnEscapeEvent() override { OnTouchContinue(); }

private:
    void OnTouchContinue();
    void OnTouchSound();
    void OnTouchLobby();
    void LeaveRun();

    Ref<Grid> m_Grid;
    Ref<Toggle> m_ToggleOfSound;
    Ref<Label> m_LabelOfNonAbility;
    std::vector<Lease<UIPauseAbilitySlot>> m_List;
    bool m_IsLeaving = false;

    BOOST_DESCRIBE_CLASS(UIPause, (SLayer), (), (),
                         (m_Grid, m_ToggleOfSound, m_LabelOfNonAbility, OnTouchContinue, OnTouchSound, OnTouchLobby))
};

}  // namespace game
