/*
 * Works on its own copy of the sound settings. Initialization reads it from DataManager and sets
 * the toggles to match, a sound touch copies its toggle's value back, and Commit saves and applies
 * the whole. ApplySoundSettings needs only the settings, so it can also be called without the
 * popup. The remaining touches go on to the language settings, the store page and the achievement
 * service.
 */
#include "lobby/setting/ui_setting.h"

#include "data/data_manager.h"
#include "engine/scene/register.h"
#include "framework/core/game_manager.h"
#include "framework/sound/sound_manager.h"
#include "framework/text/localization_settings.h"
#include "framework/util/util_manager.h"
#include "lobby/boot/initialization.h"
#include "lobby/popups/popup_manager.h"
#include "services/achievement_manager.h"
#include "widgets/toggle.h"

namespace game {
namespace {

constexpr float kMUSIC_VOLUME = 0.9f;

}  // namespace

REGISTER_COMPONENT(UISetting);

// Off is volume 0. The EFFECT switch governs two volumes, the BGM switch only the music.
void ApplySoundSettings(const SettingData& settings) {
    SoundManager& sound = SoundManager::Instance();
    sound.SetBGMVolume(settings.BGM ? kMUSIC_VOLUME : 0);
    sound.SetEffectVolume(settings.EFFECT ? 1 : 0);
    sound.SetTempVolume(settings.EFFECT ? 1 : 0);
}

void UISetting::Initialization() {
    SLayer::Initialization();
    IsEscapeEvent = IsTopCheckable = false;
    m_Data = DataManager::Instance().GetSettingData();
    m_ToggleOfEffect->SetValue(m_Data.EFFECT);
    m_ToggleOfBGM->SetValue(m_Data.BGM);
}

void UISetting::OnEscapeEvent() {
    PlayEffect(kSOUND_EFFECT::ButtonBack);
    GameManager::Instance().Pop<UISetting>();
}

void UISetting::OnTouchEffect() {
    // Takes the toggle's value instead of flipping the stored one, so the settings cannot drift
    // from what the player sees.
    m_Data.EFFECT = m_ToggleOfEffect->GetValue();
    Commit();
}

void UISetting::OnTouchBGM() {
    m_Data.BGM = m_ToggleOfBGM->GetValue();
    Commit();
}

void UISetting::Commit() const {
    // Saved at once: the player may well quit with this popup open.
    DataManager::Instance().SetSettingData(m_Data);
    // Comes before the click, so that the click is heard at the new volume.
    ApplySoundSettings(m_Data);
    PlayEffect(kSOUND_EFFECT::ButtonClick);  // silent if the effects have just gone off
}

void UISetting::OnTouchLanguage() {
    PlayEffect(kSOUND_EFFECT::ButtonClick);
    LocalizationSettings& languages = LocalizationSettings::Instance();
    // Any language other than Korean switches to Korean, so a touch goes back and forth between
    // two.
    const bool isKorean = languages.IsCurrentLanguage(SystemLanguage::Korean);
    languages.SetLanguage(isKorean ? SystemLanguage::English : SystemLanguage::Korean);
    // The restart comes last, when the new language is already set. The name is qualified because
    // inside this class a bare Initialization means the member function.
    if (auto* start = UtilManager::Instance().FindObject<game::Initialization>(kTAG::Initialization)) start->Restart();
}

void UISetting::OnTouchService() {
    PopupManager::Instance().ShowStorePage();
    PlayEffect(kSOUND_EFFECT::ButtonClick);
}

void UISetting::OnTouchLeaderboard() {
    AchievementManager::Instance().ShowLeaderboardUI();
}

void UISetting::OnTouchAchievement() {
    AchievementManager::Instance().ShowAchievementUI();
}

}  // namespace game
