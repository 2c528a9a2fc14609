/*
 * Runs the quest popup, whose three parts are the sub quest's reward, the list of main quests and
 * the dragon. Initialization fills them all, and later changes refresh only the part they touch: a
 * claimed reward redraws the top through UpdateUI, a claimed main quest rechecks the dragon, and
 * notices renew the price or take the dragon away. What the player has earned is read from
 * DataManager, and claims go out through NetworkManager, with the screen updated in the reply.
 */
#include "lobby/quest/ui_quest.h"

#include "data/arithmetic.h"
#include "data/constants.h"
#include "data/data_manager.h"
#include "data/network_manager.h"
#include "engine/scene/register.h"
#include "framework/core/game_manager.h"
#include "framework/core/pool_manager.h"
#include "framework/sound/sound_manager.h"
#include "framework/text/text_manager.h"
#include "framework/util/util_manager.h"
#include "lobby/display/button_looks.h"
#include "lobby/display/fill_grid.h"
#include "lobby/display/sprite_manager.h"
#include "lobby/popups/popup_manager.h"
#include "lobby/quest/ui_quest_progress.h"
#include "lobby/quest/ui_quest_slot.h"
#include "lobby/shop/purchases.h"
#include "services/iap_manager.h"
#include "widgets/label.h"
#include "widgets/scroll_view.h"
#include "widgets/sprite.h"
#include "widgets/tween.h"

namespace game {
namespace {

using namespace Constants;
using kSTATE = UIQuestProgress::kSTATE;

constexpr int kTEXT_SUB_QUEST_LEVEL = 10300;
constexpr int kTEXT_KILLS_NEEDED = 10301;
constexpr int kTEXT_REWARD_READY = 10302;

constexpr float kMAX_REWARD_SIZE = 36;

// Used both for the price shown and for the purchase, so the two always concern the same product.
const std::string kDRAGON_PRODUCT = std::to_string(kSHOP_EVIL_BOSS_INDEX);

}  // namespace

REGISTER_COMPONENT(UIQuest);

void UIQuest::Initialization() {
    SLayer::Initialization();
    // The pool has to exist before AddMainQuestSlot fills the grid.
    PoolManager::Instance().Create<UIQuestSlot>(kPREFAB_UI_LOBBY_QUEST_SLOT, 1);
    AddMainQuestSlot();
    AddDragonSlot();
    UpdateUI();
}

void UIQuest::Show() {
    SLayer::Show();
    // Brings the slots up to date whenever the popup is shown again; the sub quest and the dragon
    // are not refreshed here.
    for (UIQuestSlot* slot : m_List) slot->UpdateUI();
}

void UIQuest::Notify(EnumValue value) {
    switch (value.As<kNOTIFY>()) {
        case kNOTIFY::RemoveEvilDragon: return RemoveEvilDragon();
        case kNOTIFY::RefreshProduct: return UpdatePrice();
    }
}

void UIQuest::OnEscapeEvent() {
    PlayEffect(kSOUND_EFFECT::ButtonBack);
    GameManager::Instance().Pop<UIQuest>();
}

void UIQuest::DisposeObject() {
    SLayer::DisposeObject();
    GameManager::DisposeObjectList(m_List);
    // Kills and claims may have changed while this was open, so the chapter screen is told to
    // refresh its quest mark.
    GameManager::Instance().Notify<UIChapter>(kCHAPTER_NOTIFY::RefreshNewQuest);
}

void UIQuest::UpdateUI() {
    UpdateTitle();
    UpdateReward();
    UpdatePrice();
}

// The sub quest

// The rank being worked for; once every rank is claimed, the last one, as there is no rank beyond it.
void UIQuest::UpdateTitle() {
    const DataManager& data = DataManager::Instance();
    const int claimed = data.GetUserData().QUEST.OBTAIN_LEVEL;
    // With 3 ranks claimed and another to come this shows 4; with none to come it stays at 3. The
    // sum is made in 64 bits, so adding 1 cannot overflow.
    m_LabelOfCurrentLv->text =
        BundleText(kTEXT_SUB_QUEST_LEVEL, std::int64_t{claimed} + (data.GetCurrentSubData() ? 1 : 0));
}

void UIQuest::UpdateReward() {
    // Updated first, because the state read from it next decides everything below.
    m_QuestProgress->UpdateUI();
    const bool isReady = m_QuestProgress->GetState() == kSTATE::Reward;
    const bool isMax = m_QuestProgress->GetState() == kSTATE::Max;

    // Reset before it is switched on or off, so the pulse starts from its beginning and a reward
    // that is not ready does not stay at a size halfway through.
    m_TweenScale->ResetToBeginning();
    m_TweenScale->SetEnabled(isReady);
    m_RootOfClaim->SetActive(isReady);
    m_RootOfAllClaimed->SetActive(isMax);
    m_SpriteOfReward->SetEnabled(!isMax);
    m_LabelOfRewardQty->SetEnabled(!isMax);
    m_LabelOfPurpose->SetEnabled(!isMax);
    // At the top of the ladder there is no current rank, so the quest below must not be
    // dereferenced.
    if (isMax) return;

    const auto quest = DataManager::Instance().GetCurrentSubData();
    // The total covers all kills and loses nothing to earlier claims, unlike a hunt's. A goal of
    // 500 with 380 kills leaves 120.
    const std::int64_t killsNeeded =
        ClampedSubtract<std::int64_t>(quest->TOTAL_KILL_COUNT, DataManager::Instance().GetTotalKillCount());
    m_LabelOfPurpose->text = isReady ? BundleText(kTEXT_REWARD_READY) : BundleText(kTEXT_KILLS_NEEDED, killsNeeded);
    m_LabelOfRewardQty->text = quest->REWARD.QTY > 1 ? Format("x{0}", quest->REWARD.QTY) : "";

    SpriteManager::Instance().UpdateItemSprite(*m_SpriteOfReward, quest->REWARD.ITEM_CODE);
    // Read after the new sprite is set, then fitted into a square of 36.
    const Vec2 size = m_SpriteOfReward->Size();
    m_SpriteOfReward->size = UtilManager::Instance().FixedToMaxSize(kMAX_REWARD_SIZE, kMAX_REWARD_SIZE, size.x, size.y);
}

void UIQuest::OnTouchReward() {
    // A touch counts only while a reward is ready, which also means that there is a current rank
    // to claim.
    if (m_QuestProgress->GetState() != kSTATE::Reward) return;
    const auto quest = DataManager::Instance().GetCurrentSubData();
    NetworkManager::Instance().ReqObtainQuestReward(*quest, [&] {
        // At once, so that the state never offers a level that has not been earned.
        UpdateUI();
        PlayEffect(kSOUND_EFFECT::TalentGet);
        PopupManager::Instance().ShowObtainItem(quest->REWARD.ITEM_CODE, quest->REWARD.QTY);
    });
}

// The main quests and the dragon

void UIQuest::AddMainQuestSlot() {
    // Creates the slots in m_List, so the callbacks can only be set afterwards.
    FillGrid(*m_Grid, m_List, DataManager::Instance().GetQuestMainDatas());
    // Any claim may be the one that earns the dragon.
    for (UIQuestSlot* slot : m_List) slot->SetClaimCallback(Guard([this] { AddDragonSlot(); }));
}

// Adds nothing itself: it either takes the dragon away from a player who owns it, or picks the
// look of the free button. It is therefore fit to run again after each claim.
void UIQuest::AddDragonSlot() {
    const DataManager& player = DataManager::Instance();
    if (player.HasItem(kRELIC_EVIL_BOSS, 1)) return RemoveEvilDragon();
    m_SpriteOfFreeDragonButton->sprite = player.IsCompleteAllMainQuest() ? kSPRITE_BUY_READY : kSPRITE_UPGRADE_LOCKED;
}

void UIQuest::RemoveEvilDragon() {
    // Several paths lead here, and the list should jump back to its start only when the dragon
    // really disappears.
    if (!m_RootOfEvilDragon->IsActiveSelf()) return;
    m_RootOfEvilDragon->SetActive(false);
    m_ScrollView->ResetPosition();
}

void UIQuest::UpdatePrice() {
    m_LabelOfPrice->text = IAPManager::Instance().GetProductPriceString(kDRAGON_PRODUCT);
}

void UIQuest::OnTouchFreeDragon() {
    // The locked look does not stop touches, so the condition is tested again here.
    if (!DataManager::Instance().IsCompleteAllMainQuest()) return;
    NetworkManager::Instance().ReqObtainEvilBoss([this] {
        // The dragon stays in the list behind the reward screen and goes when that closes.
        PopupManager::Instance().ShowObtainItem(kRELIC_EVIL_BOSS, 1, Guard([this] { RemoveEvilDragon(); }));
    });
}

void UIQuest::OnTouchBuyDragon() {
    // Nothing is removed here. The dragon goes on a RemoveEvilDragon notice, or when AddDragonSlot
    // next finds it owned.
    BuyFromStore(kDRAGON_PRODUCT);
}

}  // namespace game
