/*
 * Shows the current wave as text and as a gauge that grows toward it, with stars at the ability
 * waves. UpdateWave sets the target width and restarts the clock, and FrameStep then moves the
 * sprite there. The stars are placed once, at initialization, and go back to their pool on
 * disposal.
 */
#include "battle/screens/hud/ui_stage_progress.h"

#include "battle/manager/battle_pools.h"
#include "battle/manager/in_game_manager.h"
#include "battle/screens/gauge_width.h"
#include "data/template_paths.h"
#include "engine/scene/register.h"
#include "framework/core/game_manager.h"
#include "framework/util/text_extension.h"

namespace game {

REGISTER_COMPONENT(UIAbilityPoint);
REGISTER_BATTLE_POOL(UIAbilityPoint, Constants::kPREFAB_UI_INGAME_ABILITY_POINT, 5);
REGISTER_COMPONENT(UIStageProgress);

void UIStageProgress::Initialization() {
    SLayer::Initialization();
    IsEscapeEvent = IsTopCheckable = false;
    SetGaugeWidth(*m_SpriteOfGauge, 0);
    UpdateWave();
    UpdateAbilityPoint();
}

void UIStageProgress::DisposeObject() {
    SLayer::DisposeObject();
    GameManager::DisposeObjectList(m_ListOfAbilityPoint);
}

void UIStageProgress::Notify(EnumValue value) {
    if (value.As<kNOTIFY>() == kNOTIFY::UpdateWave) UpdateWave();
}

void UIStageProgress::UpdateWave() {
    const InGameManager& battle = InGameManager::Instance();
    m_Label->text = Format("{0}/{1}", battle.GetCurrentWaveNo(), battle.GetCurrentLastWaveNo());
    m_DestinationGauge = GetGaugeWidth(battle.GetCurrentWaveNo());
    m_Time = 0;
    Show();
}

void UIStageProgress::UpdateAbilityPoint() {
    for (const int wave : InGameManager::Instance().GetAbilityWaves()) {
        auto* point = PoolManager::Instance().Pop<UIAbilityPoint>(m_TransOfAbilityPoint);
        // Uses the same width as the gauge, times its scale, so a star sits where the bar ends at
        // that wave.
        point->GetNode().SetLocalPosition(
            {m_TransOfGauge->LocalScale().x * static_cast<float>(GetGaugeWidth(wave)), 0});
        point->Show();
        m_ListOfAbilityPoint.emplace_back(point);
    }
}

void UIStageProgress::FrameStep() {
    if (m_CurrentGauge == m_DestinationGauge) return;
    m_Time += Time::Delta();
    const float share = Clamp01(m_Time / kEFFECT_DURATION);
    // m_CurrentGauge stays at the starting width until the move ends: from 20 to 40, half the time
    // gives 30.
    SetGaugeWidth(*m_SpriteOfGauge,
                  m_CurrentGauge + ToInt(share * static_cast<float>(m_DestinationGauge - m_CurrentGauge)));
    // The clamp makes the last share exactly 1, so this test is met.
    if (share == 1) m_CurrentGauge = m_DestinationGauge;
}

int UIStageProgress::GetGaugeWidth(int wave) const {
    const auto lastWave = static_cast<float>(InGameManager::Instance().GetCurrentLastWaveNo());
    // Divides as floats, since whole numbers would give 0 before the last wave. Wave 10 of 20
    // gives 43 of 86.
    return ToInt(static_cast<float>(wave) / lastWave * kGAUGE_WIDTH);
}

}  // namespace game
