/*
 * Shows the results of a finished run and banks them on the way out. Initialization clears the
 * battle away and hides the parts of the popup; Notify then brings the outcome, fills in the
 * figures and starts Reveal, which plays popup, gauge and items in turn before it offers the bonus
 * and the tap to close. OnEscapeEvent reports the wave to the server, and PopUI closes the screen
 * afterwards. Once m_IsBanked is set, the bonus can no longer be started.
 */
#include "battle/screens/overlays/ui_clear.h"

#include "battle/manager/in_game_manager.h"
#include "battle/screens/gauge_width.h"
#include "battle/screens/run_screens.h"
#include "data/arithmetic.h"
#include "data/constants.h"
#include "data/data_manager.h"
#include "data/network_manager.h"
#include "data/template_paths.h"
#include "engine/core/random.h"
#include "engine/scene/register.h"
#include "framework/core/game_manager.h"
#include "framework/core/pool_manager.h"
#include "framework/resources/preference_manager.h"
#include "framework/sound/sound_manager.h"
#include "framework/text/text_manager.h"
#include "framework/util/util_manager.h"
#include "lobby/display/label_manager.h"
#include "lobby/display/sprite_manager.h"
#include "lobby/display/ui_asset_direction.h"
#include "lobby/popups/popup_manager.h"
#include "services/achievement_manager.h"
#include "services/service_settings.h"

namespace game {

REGISTER_COMPONENT(UIClearItemSlot);
REGISTER_COMPONENT(UIClear);

namespace {

// Stages have to stay below 100: 19200 + 100 would already be the text for the waves cleared.
constexpr int kTEXT_STAGE_NAMES = 19200;  // + the stage
constexpr int kTEXT_WAVES_CLEARED = 19300;
constexpr int kTEXT_TOTAL_KILLS = 19301;

InGameData& Run() {
    return *InGameManager::Instance().GetInGameData();
}

int GetAdBonus() {
    return ClampedMultiply(Run().GOLD, Constants::kVALUE_CLEAR_BONUS_ADS_REWARD);
}

// Sums in 64 bits, so the total has more room than an int would give it.
std::int64_t CountKills() {
    std::int64_t kills = 0;
    for (const auto& row : Run().KILL) Increase(kills, row->KILL_COUNT);
    return kills;
}

}  // namespace

void UIClearItemSlot::UpdateUI(int itemCode, int qty) {
    SpriteManager::Instance().UpdateRelicSlotBG(*m_SpriteOfBG, InGameManager::Instance().GetRelicGrade(itemCode));
    SpriteManager::Instance().UpdateItemSprite(*m_SpriteOfItem, itemCode);
    m_LabelOfQty->text = Format("x{0}", qty);
    Show();
}

void UIClear::Initialization() {
    SLayer::Initialization();
    CloseRunScreens();
    InGameManager::Instance().DisposeUnit();

    GameManager& screens = GameManager::Instance();
    screens.Pop<UIPause>();  // it may have opened in this very frame
    // Keeps the buttons from charging or casting by themselves behind the results.
    screens.Notify<UIInGameSkill>(kINGAME_SKILL_NOTIFY::PauseSkillCharging);
    screens.Hide<UIInGameSkill>();
    screens.Hide<UIStageProgress>();
    screens.Hide<UIInGameTopBar>();
    screens.Hide<UITopBar>();
    PoolManager::Instance().Create<UIClearItemSlot>(Constants::kPREFAB_UI_CLEAR_ITEM_SLOT, 1);

    m_RootOfAdsBonus->SetActive(false);
    m_AnimationOfPopup->GetNode().SetActive(false);
    m_AnimationOfItem->GetNode().SetActive(false);
    m_LabelOfTapToClose->SetEnabled(false);
    m_ClearWaveNo = Run().WAVE_NO;
}

void UIClear::Notify(EnumValue value) {
    // An active popup means the outcome has been shown. A second notice would otherwise lower the
    // wave again and start another Reveal.
    if (m_AnimationOfPopup->GetNode().IsActiveSelf()) return;
    const bool isVictory = value.As<kNOTIFY>() == kNOTIFY::Clear;
    // A lost run did not clear the wave it ended in: falling in wave 8 counts as 7.
    if (!isVictory) --m_ClearWaveNo;
    ShowResults(isVictory);
    StartRoutine(Reveal());
}

void UIClear::ShowResults(bool isVictory) {
    const DataManager& player = DataManager::Instance();
    const int stage = Run().STAGE_NO;
    // Has to be set before Reveal starts, because GrowGauge divides by it.
    m_MaxWaveNo = InGameManager::Instance().GetMaxWave(stage);

    m_RootOfVictory->SetActive(isVictory);
    m_RootOfDefeat->SetActive(!isVictory);
    SpriteManager::Instance().UpdateChapter(*m_SpriteOfChapter, stage);
    m_LabelOfChapter->text = BundleText(kTEXT_STAGE_NAMES + stage);
    m_LabelOfStage->text = BundleText(kTEXT_WAVES_CLEARED, m_ClearWaveNo, m_MaxWaveNo);
    // DisposeObject later reads whether this label is enabled to decide on the review popup.
    m_LabelOfBest->SetEnabled(stage >= player.GetUserData().STAGE_NO && player.IsBestWave(m_ClearWaveNo));
    m_LabelOfTotalKill->text = BundleText(kTEXT_TOTAL_KILLS, CountKills());
    SetGaugeWidth(*m_SpriteOfGauge, 0);
    CountEarnings();

    // Comes before Reveal, which begins by waiting for this animation, and also closes the door to
    // a second Notify.
    m_AnimationOfPopup->GetNode().SetActive(true);
    PlayEffect(kSOUND_EFFECT::GameResultUI);
}

// Runs again after a video bonus, to count the labels to the raised total.
void UIClear::CountEarnings() {
    LabelManager& labels = LabelManager::Instance();
    labels.PlayNumberEffect(LabelManager::kLABEL::ClearGold, *m_LabelOfEarnGold, Run().GOLD, kCOUNT_DURATION);
    labels.PlayNumberEffect(LabelManager::kLABEL::ClearPiece, *m_LabelOfEarnPiece, Run().PIECE, kCOUNT_DURATION);
}

Routine UIClear::Reveal() {
    m_State = kSTATE::WaitEndAnimation;
    while (m_AnimationOfPopup->IsPlaying()) co_await NextFrame{};
    m_State = kSTATE::StageProgress;
    co_await GrowGauge();
    m_State = kSTATE::ObtainItem;
    co_await ShowItems();
    m_State = kSTATE::None;

    // Read only now: the bonus cards of a last wave are granted just after this screen opens.
    m_LabelOfAdBonus->text = std::to_string(GetAdBonus());
    m_RootOfAdsBonus->SetActive(true);
    m_LabelOfTapToClose->SetEnabled(true);
}

Routine UIClear::GrowGauge() {
    // Seven waves of 20 fill 35% of kGAUGE_MAX_WIDTH.
    const int width = ToInt(kGAUGE_MAX_WIDTH * static_cast<float>(m_ClearWaveNo) / static_cast<float>(m_MaxWaveNo));
    for (float tick = 0; tick < kPLAY_GAUGE_ANIMATION; tick += Time::RealDelta()) {
        SetGaugeWidth(*m_SpriteOfGauge, ToInt(static_cast<float>(width) * tick / kPLAY_GAUGE_ANIMATION));
        co_await NextFrame{};
    }
    // The last step of the loop falls short of the full time, so the exact width is set here.
    SetGaugeWidth(*m_SpriteOfGauge, width);
}

Routine UIClear::ShowItems() {
    // A copy, since the loop below waits between items and the run's own list could change
    // meanwhile.
    const Rows<InGameDropItemData> items = Run().ITEM;
    m_LabelOfNoItem->SetEnabled(items.empty());
    m_AnimationOfItem->GetNode().SetActive(true);
    while (m_AnimationOfItem->IsPlaying()) co_await NextFrame{};

    for (const auto& item : items) {
        co_await RealSeconds{kPLAY_OBTAIN_ITEM_DELAY};
        auto* slot = PoolManager::Instance().Pop<UIClearItemSlot>(&m_Grid->GetNode());
        // The slot joins m_List at once, so DisposeObject gives it back even if the screen closes
        // partway through the items.
        m_List.emplace_back(slot)->UpdateUI(item->ITEM_CODE, item->QTY);
        m_Grid->Reposition();
        PlayEffect(kSOUND_EFFECT::ItemDrop);
    }
}

Vec2 UIClear::GetUIPosition(int itemCode) const {
    if (itemCode != Constants::kITEM_GOLD && itemCode != Constants::kITEM_PIECE) return {0, 0};
    const Label& label = itemCode == Constants::kITEM_GOLD ? *m_LabelOfEarnGold : *m_LabelOfEarnPiece;
    return UtilManager::Instance().GetObjectPosition(label.GetNode());
}

void UIClear::OnTouchBonusAds() {
    if (m_IsBanked) return;
    WatchVideo(std::nullopt, [this] {
        // The bonus is worked out from the gold before it is raised, as the argument is evaluated
        // first.
        Increase(Run().GOLD, GetAdBonus());
        m_RootOfAdsBonus->SetActive(false);
        PlayEffect(kSOUND_EFFECT::BonusGet);
        UIAssetDirection::Play(Constants::kITEM_GOLD, Guard([this] { CountEarnings(); }));
    });
}

void UIClear::OnEscapeEvent() {
    // Both tests are needed: the label is hidden at the start and enabled in Reveal's last step.
    const bool isRevealed = m_State == kSTATE::None && m_LabelOfTapToClose->IsEnabled();
    // The flag is set last, after the other tests have passed, so a refused tap leaves it clear. A
    // second tap finds it set and sends no second request.
    if (!isRevealed || IsWaitingForVideo() || std::exchange(m_IsBanked, true)) return;
    NetworkManager::Instance().ReqClearChapter(m_ClearWaveNo,
                                               [this] { LeaveAfterInterstitial(Guard([this] { PopUI(); })); });
}

void UIClear::PopUI() {
    const int nextOffer = Random::Int(Constants::kRV_BUFF_AUTO_SKILL, Constants::kRV_BUFF_SKILL_BOOST);
    PreferenceManager::Instance().SaveInt(kPREFERENCE::AdsBuff, nextOffer);
    // This takes the screen away, so what follows uses no members.
    GameManager::Instance().Pop<UIClear>();
    AchievementManager::Instance().ReportScore(DataManager::Instance().GetTotalKillCount(),
                                               ServiceSetting(kSETTING_LEADERBOARD_ID));
}

void UIClear::DisposeObject() {
    SLayer::DisposeObject();
    GameManager::Instance().Notify<UITopBar>(kTOP_BAR_NOTIFY::ChangeDefaultLayer);
    const int runsOnStage = DataManager::Instance().GetUserData().BEST_WAVE_QTY;
    // Asks at exactly this count, not at every later best.
    if (m_LabelOfBest->IsEnabled() && runsOnStage == Constants::kVALUE_REVIEW_BEST_COUNT) {
        PopupManager::Instance().ShowReviewPopup();
    }
    GameManager::DisposeObjectList(m_List);
    // The battle screen goes along with the results, so closing this one leaves the run
    // altogether.
    GameManager::Instance().Pop<UIInGame>();
    PlayEffect(kSOUND_EFFECT::BonusGet);
}

}  // namespace game
