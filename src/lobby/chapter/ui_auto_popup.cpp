/*
 * Trades a rewarded video for a run buff. UpdateUI stores the stage and the buff and dresses the
 * popup, OnTouchYes plays the video, and the video's result reaches PlayGame, which closes the
 * popup and starts the run. UpdateUI has to come before the touch, because the stored buff is read
 * only when the video answers. StartRun stands apart from the class, so a run can also start
 * without the offer.
 */
#include "lobby/chapter/ui_auto_popup.h"

#include "battle/manager/in_game_manager.h"
#include "data/arithmetic.h"
#include "engine/scene/register.h"
#include "framework/core/game_manager.h"
#include "framework/resources/preference_manager.h"
#include "framework/sound/sound_manager.h"
#include "framework/text/text_manager.h"
#include "services/analytics_manager.h"
#include "services/mopub_manager.h"
#include "widgets/label.h"
#include "widgets/sprite.h"

namespace game {
namespace {

constexpr int kTEXT_SKILL_BOOST_OFFER = 10105;
constexpr int kTEXT_AUTO_SKILL_OFFER = 10106;
constexpr int kRUNS_TO_REPORT = 3;

// The test is for equality, so the event goes out when the saved count reaches 3 and not again as
// it grows past that.
void CountRun(kPREFERENCE counter, AnalyticsManager::kTYPE event) {
    int runs = PreferenceManager::Instance().LoadInt(counter);
    Increase(runs);
    PreferenceManager::Instance().SaveInt(counter, runs);
    if (runs == kRUNS_TO_REPORT) AnalyticsManager::Instance().LogEvent(event);
}

}  // namespace

REGISTER_COMPONENT(UIAutoPopup);

void StartRun(int stageNo, kRUN_BUFF buff) {
    PlayEffect(kSOUND_EFFECT::ButtonClick);
    InGameManager::Instance().InitInGameData(stageNo);
    InGameManager::Instance().PlayGame(buff);
}

void UIAutoPopup::UpdateUI(int stageNo, kBUFF buff) {
    m_StageNo = stageNo;
    m_Buff = buff;
    if (buff == kBUFF::None) return;

    const bool isAuto = buff == kBUFF::AutoSkill;
    m_SpriteOfAutoSkill->GetNode().SetActive(isAuto);
    m_SpriteOfSkillBoost->GetNode().SetActive(!isAuto);
    m_LabelOfText->text = BundleText(isAuto ? kTEXT_AUTO_SKILL_OFFER : kTEXT_SKILL_BOOST_OFFER);
}

void UIAutoPopup::OnTouchYes() {
    // exchange sets the flag and returns its former value, so a second touch ends here instead of
    // asking for a second video.
    if (std::exchange(m_IsWaitingForVideo, true)) return;
    MopubManager::Instance().ShowRewardedVideo(Guard([this](MopubManager::kSTATE result) {
        // Any result but Rewarded turns the buff into None, which also keeps PlayGame from
        // counting the run.
        PlayGame(result == MopubManager::kSTATE::Rewarded ? m_Buff : kBUFF::None);
    }));
}

void UIAutoPopup::OnEscapeEvent() {
    // The video's answer starts the run, so there has to be a popup left to hear it.
    if (!m_IsWaitingForVideo) GameManager::Instance().Pop<UIAutoPopup>();
}

void UIAutoPopup::PlayGame(kBUFF buff) {
    GameManager::Instance().Pop<UIAutoPopup>();
    StartRun(m_StageNo, buff);
    if (buff == kBUFF::SkillBoost) CountRun(kPREFERENCE::BoostAds, AnalyticsManager::kTYPE::Ads_Boost_3times);
    if (buff == kBUFF::AutoSkill) CountRun(kPREFERENCE::AutoAds, AnalyticsManager::kTYPE::Ads_Auto_3times);
}

}  // namespace game
