/*
 * Runs the countdown that follows the fall of the last hero. Initialization keeps the popup hidden
 * for kSTART_DELAY, ShowUI opens it, and FrameStep then counts seconds until a gem payment or a
 * video leads to Revive, or the count runs out and UIClear takes over. The popup's active state
 * doubles as the sign that the countdown is on, and RefreshTimeScale reads it, so ShowUI and
 * DisposeObject switch the popup before they call that function.
 */
#include "battle/screens/overlays/ui_game_over.h"

#include "battle/manager/in_game_manager.h"
#include "battle/screens/run_screens.h"
#include "data/constants.h"
#include "data/data_manager.h"
#include "data/network_manager.h"
#include "data/notifications.h"
#include "data/template_paths.h"
#include "engine/scene/register.h"
#include "framework/core/game_manager.h"
#include "framework/core/pool_manager.h"
#include "framework/sound/sound_manager.h"
#include "framework/util/text_extension.h"
#include "lobby/display/sprite_manager.h"
#include "widgets/grid.h"
#include "widgets/tween.h"

namespace game {

REGISTER_COMPONENT(UIGameOverHero);
REGISTER_COMPONENT(UIGameOver);

void UIGameOverHero::UpdateUI(int heroIndex) {
    const SpriteManager& sprites = SpriteManager::Instance();
    // Frames are numbered from 1 in the order of the list: for hero 3, the second sprite takes
    // "ch_3_dead_2".
    for (int frame = 1; Sprite * sprite : m_ListOfSprite) {
        sprites.UpdateSprite(*sprite, Format("ch_{0}_dead_{1}", heroIndex, frame++));
    }
    sprites.UpdateSprite(*m_SpriteOfSword, Format("ch_{0}_weapon", heroIndex));
    Show();
}

void UIGameOver::Initialization() {
    SLayer::Initialization();
    PoolManager::Instance().Create<UIGameOverHero>(Constants::kPREFAB_UI_GAME_OVER_HERO, kMEMBERS_OF<kHERO>.size());
    GameManager::Instance().Notify<UIInGameSkill>(kINGAME_SKILL_NOTIFY::PauseSkillCharging);
    GameManager::Instance().Notify<UITopBar>(kTOP_BAR_NOTIFY::ChangeInGameLayer);
    m_RootOfPopup->SetActive(false);
    // Until the delay is over IsCountingDown is false, so this screen does not stop time yet. The
    // method is named by a string, which has to change along with it.
    Invoke("ShowUI", kSTART_DELAY);
}

void UIGameOver::DisposeObject() {
    SLayer::DisposeObject();
    GameManager::DisposeObjectList(m_List);
    GameManager::Instance().Notify<UITopBar>(kTOP_BAR_NOTIFY::ChangeDefaultLayer);
    // This has to come before RefreshTimeScale, which would otherwise still see a running
    // countdown if it finds this screen, and keep the scale at 0.
    m_RootOfPopup->SetActive(false);
    RefreshTimeScale();
}

/// The shop hid this screen, and has closed.
void UIGameOver::Show() {
    SLayer::Show();
    // The part of a second that had passed before the shop opened is dropped, so the present
    // second starts again in full.
    m_Tick = 0;
    if (IsCountingDown()) ShowPlayerMoney(true);
}

void UIGameOver::ShowUI() {
    ShowPlayerMoney(true);
    m_RootOfPopup->SetActive(true);
    ShowButtons();

    for (const auto& hero : kMEMBERS_OF<kHERO>) {
        m_List.emplace_back(PoolManager::Instance().Pop<UIGameOverHero>(m_TransOfGrid))
            ->UpdateUI(static_cast<int>(hero.value));
    }
    if (auto* grid = m_TransOfGrid->GetComponent<Grid>()) grid->Reposition();

    m_Tick = 0;
    m_RemainSecends = ToInt(kGAME_OVER_TIME);
    m_LabelOfTime->text = std::to_string(m_RemainSecends);
    RefreshTimeScale();
}

void UIGameOver::ShowButtons() {
    const InGameManager& battle = InGameManager::Instance();
    m_RootOfButtons->SetActive(!battle.HasRetry());
    m_LabelOfGem->text = std::to_string(Constants::kVALUE_REVIVE_GEM);

    const bool hasVideo = battle.IsReviveWave();
    m_RootOfAdButton->SetActive(hasVideo);
    m_RootOfAdButton->SetLocalPosition({-kBUTTON_POS_X, 0});
    // With a video on offer the buttons stand side by side at -165 and 165; without one the gem
    // button stands alone at 0.
    m_RootOfUseGemButton->SetLocalPosition({hasVideo ? kBUTTON_POS_X : 0, 0});
}

void UIGameOver::FrameStep() {
    // The count waits for a pending video and for the pause screen. It runs on real time, because
    // the scale is 0 while it is on.
    if (!IsCountingDown() || IsWaitingForVideo() || GameManager::Instance().HasKey<UIPause>()) return;
    m_Tick += Time::RealDelta();
    // With 7 seconds left and 0.5 of the present one gone, the clock is filled to (7 - 0.5) / 10 =
    // 0.65. During the last second, at 0, the value turns negative and is clamped.
    m_SpriteOfClock->fill = Clamp01((static_cast<float>(m_RemainSecends) - m_Tick) / kGAME_OVER_TIME);
    if (m_Tick < 1) return;
    // The surplus is carried over and one second at most is counted per frame: a tick of 2.5
    // leaves 1.5, and the next frame counts again.
    m_Tick -= 1;
    CountSecond();
}

void UIGameOver::CountSecond() {
    // The label shows 0 for a second too. From 10, it is the eleventh step, to -1, that ends the
    // countdown.
    if (--m_RemainSecends < 0) {
        GameManager& screens = GameManager::Instance();
        screens.Pop<UIGameOver>();
        screens.Push<UIClear>(Constants::kPREFAB_UI_CLEAR);
        screens.Notify<UIClear>(kCLEAR_NOTIFY::GameOver);
        return;
    }
    PlayEffect(kSOUND_EFFECT::Count);
    m_LabelOfTime->text = std::to_string(m_RemainSecends);
    if (auto* beat = m_LabelOfTime->GetComponent<Tween>()) beat->Restart();
    // Heroes fall from the back of the list, each when the count equals its position: of four, the
    // last falls at 3 and the first at 0.
    if (m_RemainSecends < std::ssize(m_List)) m_List[m_RemainSecends]->PlayAnimation();
}

void UIGameOver::OnTouchSpendGem() {
    constexpr int price = Constants::kVALUE_REVIVE_GEM;
    if (IsWaitingForVideo() || !DataManager::Instance().CheckMoney(Constants::kITEM_GEM, price, true)) return;
    NetworkManager::Instance().ReqSpendMoney(Constants::kITEM_GEM, price, [this] { Revive(); });
}

void UIGameOver::OnTouchAd() {
    WatchVideo(AnalyticsManager::kTYPE::Ads_Revive, [this] { Revive(); });
}

// Both ways of paying end here. Skill charging, paused in Initialization, is resumed on this path
// alone, and the screen is popped before UIInGame is told to revive the heroes.
void UIGameOver::Revive() {
    InGameManager::Instance().SetRetry();
    GameManager& screens = GameManager::Instance();
    screens.Pop<UIGameOver>();
    screens.Notify<UIInGame>(kINGAME_NOTIFY::ReviveHero);
    screens.Notify<UIInGameSkill>(kINGAME_SKILL_NOTIFY::ResumeSkillCharging);
    ShowPlayerMoney(false);
}

}  // namespace game
