/*
 * Fills the pause screen with the run's abilities and carries out its buttons. RefreshTimeScale
 * stops time for as long as it finds UIPause open, so it is called both on opening and on
 * disposal. Giving up the run goes through a confirming popup, then LeaveRun and
 * LeaveAfterInterstitial.
 */
#include "battle/screens/overlays/ui_pause.h"

#include "battle/manager/in_game_manager.h"
#include "battle/screens/run_screens.h"
#include "data/data_manager.h"
#include "data/notifications.h"
#include "data/template_paths.h"
#include "engine/scene/register.h"
#include "framework/core/game_manager.h"
#include "framework/core/pool_manager.h"
#include "framework/sound/sound_manager.h"
#include "framework/text/text_manager.h"
#include "lobby/display/sprite_manager.h"
#include "lobby/popups/popup_manager.h"

namespace game {

REGISTER_COMPONENT(UIPauseAbilitySlot);
REGISTER_COMPONENT(UIPause);

namespace {

constexpr int kTEXT_LEAVE_RUN = 16200;
constexpr float kMUSIC_VOLUME = 0.9f;

}  // namespace

void UIPauseAbilitySlot::UpdateUI(const InGameAbilityData& data) {
    SpriteManager::Instance().UpdateAbilityTargetSprite(*m_SpriteOfTarget, data.TARGET);
    SpriteManager::Instance().UpdateAbilitySprite(*m_SpriteOfAbility, data.INDEX);
    Show();
}

void UIPause::Initialization() {
    SLayer::Initialization();
    RefreshTimeScale();
    // One switch stands for effects and music. It is read from EFFECT alone, which suffices
    // because OnTouchSound writes the same value to both.
    m_ToggleOfSound->SetValue(DataManager::Instance().GetSettingData().EFFECT);

    PoolManager& pools = PoolManager::Instance();
    pools.Create<UIPauseAbilitySlot>(Constants::kPREFAB_UI_PAUSE_ABILITY_SLOT, 1);
    for (const auto& ability : InGameManager::Instance().GetInGameAbilityDatas()) {
        m_List.emplace_back(pools.Pop<UIPauseAbilitySlot>(&m_Grid->GetNode()))->UpdateUI(*ability);
    }
    m_Grid->Reposition();
    m_LabelOfNonAbility->SetEnabled(m_List.empty());
}

void UIPause::DisposeObject() {
    SLayer::DisposeObject();
    GameManager::DisposeObjectList(m_List);
    RefreshTimeScale();
}

void UIPause::OnTouchContinue() {
    if (!m_IsLeaving) GameManager::Instance().Pop<UIPause>();
}

void UIPause::OnTouchSound() {
    const bool isOn = m_ToggleOfSound->GetValue();
    DataManager::Instance().SetSettingData({.EFFECT = isOn, .BGM = isOn});

    SoundManager& sound = SoundManager::Instance();
    sound.SetBGMVolume(isOn ? kMUSIC_VOLUME : 0);
    sound.SetEffectVolume(isOn ? 1 : 0);
    sound.SetTempVolume(isOn ? 1 : 0);
}

void UIPause::OnTouchLobby() {
    if (!m_IsLeaving) PopupManager::Instance().ShowPopup(BundleText(kTEXT_LEAVE_RUN), Guard([this] { LeaveRun(); }));
}

void UIPause::LeaveRun() {
    // Set before the interstitial is requested, since the leave action may run later. Until then a
    // touch must neither close this screen nor ask for confirmation again.
    m_IsLeaving = true;
    LeaveAfterInterstitial([] {
        // The run is closed while UIPause is still open, so a RefreshTimeScale on the way, such as
        // the one in UIGameOver::DisposeObject, keeps the scale at 0.
        GameManager::Instance().Pop<UIInGame>();
        GameManager::Instance().Pop<UIPause>();
    });
}

}  // namespace game
