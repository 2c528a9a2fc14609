/*
 * Drives the page that browses stages and starts runs on them. Show goes back to the player's
 * stage and settles which buff is on offer, while Browse moves m_StageNo by one; both then redraw
 * the texts, the buttons and the picture from that number. The picture is a pooled slot held in
 * m_ChapterSlot, replaced at each change of page. A run starts directly through StartRun, or by
 * way of UIAutoPopup when it comes with a buff.
 */
#include "lobby/chapter/ui_chapter.h"

#include "battle/manager/in_game_manager.h"
#include "data/constants.h"
#include "data/data_manager.h"
#include "data/network_manager.h"
#include "engine/scene/register.h"
#include "framework/core/game_manager.h"
#include "framework/core/pool_manager.h"
#include "framework/resources/preference_manager.h"
#include "framework/sound/sound_manager.h"
#include "framework/text/text_manager.h"
#include "lobby/chapter/ui_auto_popup.h"
#include "lobby/chapter/ui_chapter_slot.h"
#include "lobby/quest/ui_quest_progress.h"
#include "lobby/shop/purchases.h"
#include "services/iap_manager.h"
#include "services/tapjoy_manager.h"
#include "widgets/label.h"

namespace game {
namespace {

using namespace Constants;

constexpr int kTEXT_BEST_WAVE = 10200;
constexpr int kTEXT_PLAY = 10201;
constexpr int kTEXT_STAGE_NAMES = 63000;  // plus the stage
constexpr int kTEXT_AFTER_LAST_STAGE = 63007;
constexpr int kTEXT_COMING_SOON = 63100;

const std::string kNO_ADS_PRODUCT = std::to_string(kSHOP_NO_ADS_INDEX);

const UserData& Player() {
    return DataManager::Instance().GetUserData();
}

/// The result screen takes turns between the two. The tutorial teaches aiming, so it never gets the auto-skill.
kRUN_BUFF BuffOnOffer() {
    const int stored = PreferenceManager::Instance().LoadInt(kPREFERENCE::AdsBuff, kRV_BUFF_AUTO_SKILL);
    // While TUTORIAL is unset, a stored auto-skill turn becomes SkillBoost, as does any other
    // stored number at all times.
    return Player().TUTORIAL && stored == kRV_BUFF_AUTO_SKILL ? kRUN_BUFF::AutoSkill : kRUN_BUFF::SkillBoost;
}

}  // namespace

REGISTER_COMPONENT(UIChapter);

void UIChapter::Initialization() {
    SLayer::Initialization();
    // The pool has to exist before the first Show, which takes a slot from it.
    PoolManager::Instance().Create<UIChapterSlot>(kPREFAB_UI_LOBBY_CHAPTER_SLOT, 1);
    UpdateNoAdsPrice();
    IsEscapeEvent = IsTopCheckable = false;
}

void UIChapter::Show() {
    SLayer::Show();
    UpdateNoAdsPrice();
    // With 6 stages and a STAGE_NO of 7, min gives 6, so the tab opens on the last real stage and
    // not on the page past it.
    m_StageNo = std::min(Player().STAGE_NO, InGameManager::Instance().GetMaxStage());
    m_Buff = BuffOnOffer();

    const bool hasNoAds = DataManager::Instance().HasItem(kITEM_AD, 1);
    m_RootOfNoAds->SetActive(!hasNoAds);
    // The offerwall button takes the place of the hidden one. Doing so at every Show is harmless,
    // since the no-ads node itself is not moved here.
    if (hasNoAds) m_RootOfOfferwall->SetLocalPosition(m_RootOfNoAds->LocalPosition());

    UpdateStageName();
    UpdateChangeButton();
    // The old slot goes back before another is taken, or a repeated Show would leave two pictures
    // on the page.
    if (m_ChapterSlot) m_ChapterSlot->DisposeObject();
    TakeChapterSlot();
    m_QuestProgress->UpdateUI();
}

void UIChapter::Notify(EnumValue value) {
    switch (value.As<kNOTIFY>()) {
        // Hides the button only. The offerwall button moves into the gap at the next Show that
        // finds the item owned.
        case kNOTIFY::RemoveNoAdsUI: return m_RootOfNoAds->SetActive(false);
        case kNOTIFY::RefreshProduct: return UpdateNoAdsPrice();
        case kNOTIFY::RefreshNewQuest: return m_QuestProgress->UpdateUI();
    }
}

// The stage on display

void UIChapter::UpdateStageName() {
    const int maxWave = InGameManager::Instance().GetMaxWave(m_StageNo);
    // No waves means no stage: this is the page after the last one.
    if (maxWave == 0) {
        m_LabelOfName->text = BundleText(kTEXT_AFTER_LAST_STAGE);
        m_LabelOfWaveInfo->text.clear();
        m_LabelOfPlayButton->text = BundleText(kTEXT_COMING_SOON);
        return;
    }

    // BEST_WAVE_NO belongs to STAGE_NO alone. Earlier stages count as cleared and later ones as
    // untouched: with STAGE_NO 3 and 30 waves to a stage, stage 2 shows 30 and stage 4 shows 0.
    int wave = Player().BEST_WAVE_NO;
    if (m_StageNo != Player().STAGE_NO) wave = m_StageNo < Player().STAGE_NO ? maxWave : 0;
    m_LabelOfName->text = BundleText(kTEXT_STAGE_NAMES + m_StageNo);
    m_LabelOfWaveInfo->text = BundleText(kTEXT_BEST_WAVE, wave, maxWave);
    m_LabelOfPlayButton->text = BundleText(kTEXT_PLAY);
}

void UIChapter::UpdateChangeButton() {
    const bool isStage = m_StageNo <= InGameManager::Instance().GetMaxStage();
    const bool isUnlocked = m_StageNo <= Player().STAGE_NO;
    m_RootOfPrevButton->SetActive(m_StageNo != 1);
    // Still up on the last stage, because one more page follows, and gone on that page. With 6
    // stages it shows on 6 and not on 7. Together with the hidden button on stage 1 this keeps
    // m_StageNo in its range.
    m_RootOfNextButton->SetActive(isStage);
    // The page past the end leaves the button as the last stage set it; UpdateStageName has
    // changed its text by then.
    if (isStage) m_RootOfPlayButton->SetActive(isUnlocked);
    UpdateBuff(isStage && isUnlocked);
}

void UIChapter::UpdateBuff(bool isPlayable) {
    m_RootOfAutoSkill->SetActive(isPlayable && m_Buff == kRUN_BUFF::AutoSkill);
    m_RootOfSkillBoost->SetActive(isPlayable && m_Buff == kRUN_BUFF::SkillBoost);
}

void UIChapter::Browse(int step) {
    m_StageNo += step;
    UpdateStageName();
    UpdateChangeButton();
    // Slots move in the local space of their parent, so the screen width is divided by its scale:
    // 1080 at a scale of 0.5 makes 2160.
    const float length = GameManager::Instance().GameScreenSize.x / m_TransOfChapter->LocalScale().x;
    ShowTweenStage(step < 0 ? length : -length);
    PlayEffect(kSOUND_EFFECT::SkillTreeClick);
}

// A step forward passes a negative `tx`: the old slot leaves to the left and the new one enters
// from the right. The old one must return itself on arrival, because m_ChapterSlot already holds
// its successor.
void UIChapter::ShowTweenStage(float tx) {
    if (m_ChapterSlot) m_ChapterSlot->EnableTweenPosition({0, 0}, {tx, 0}, false);
    TakeChapterSlot();
    if (m_ChapterSlot) m_ChapterSlot->EnableTweenPosition({-tx, 0}, {0, 0}, true);
}

void UIChapter::TakeChapterSlot() {
    m_ChapterSlot = PoolManager::Instance().Pop<UIChapterSlot>(m_TransOfChapter);
    if (m_ChapterSlot) m_ChapterSlot->UpdateUI(m_StageNo);
}

// Starting a run

void UIChapter::OnTouchStart() {
    // The page past the end has no waves, so a touch on its button does nothing.
    if (InGameManager::Instance().GetMaxWave(m_StageNo) > 0) StartRun(m_StageNo, kRUN_BUFF::None);
}

void UIChapter::Offer(kRUN_BUFF buff) const {
    const auto fill = [&](UIAutoPopup& popup) { popup.UpdateUI(m_StageNo, buff); };
    GameManager::Instance().Push<UIAutoPopup>(fill, kPREFAB_UI_AUTO_POPUP);
}

// The buttons along the top

void UIChapter::UpdateNoAdsPrice() {
    m_LabelOfRemoveAdPrice->text = IAPManager::Instance().GetProductPriceString(kNO_ADS_PRODUCT);
}

void UIChapter::OnTouchBuyNoAds() {
    BuyFromStore(kNO_ADS_PRODUCT);
}

void UIChapter::OnTouchOfferwall() {
    TapjoyManager::Instance().ShowOfferwall([](int gems) {
        if (gems != 0) NetworkManager::Instance().ReqOfferwal(kITEM_GEM, gems);
    });
}

void UIChapter::OnTouchQuest() {
    PlayEffect(kSOUND_EFFECT::ButtonClick);
    GameManager::Instance().Push<UIQuest>(kPREFAB_UI_LOBBY_QUEST);
}

void UIChapter::OnTouchSetting() {
    PlayEffect(kSOUND_EFFECT::ButtonClick);
    GameManager::Instance().Push<UISetting>(kPREFAB_UI_LOBBY_SETTING);
}

}  // namespace game
