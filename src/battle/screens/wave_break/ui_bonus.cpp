/*
 * Runs the bonus chest from its rattling to the last card. The chest's clip opens it and a first
 * normal card is dealt; the open button then touches that card and deals another normal one and a
 * special one, which wait for a video. Each button stays hidden until its step is reached.
 * m_Coroutine holds the routine that blocks the open button and the back key while it runs.
 */
#include "battle/screens/wave_break/ui_bonus.h"

#include "battle/manager/in_game_manager.h"
#include "battle/screens/run_screens.h"
#include "data/template_paths.h"
#include "data/weighted_choice.h"
#include "engine/scene/register.h"
#include "framework/core/game_manager.h"
#include "framework/core/pool_manager.h"
#include "framework/sound/sound_manager.h"

namespace game {

REGISTER_COMPONENT(UIBonus);

void UIBonus::Initialization() {
    SLayer::Initialization();
    PoolManager::Instance().Create<UIBonusSlot>(Constants::kPREFAB_UI_BONUS_SLOT, 1);
    Show();
    m_RootOfAdButton->SetActive(false);
    m_RootOfOpenButton->SetActive(false);
    m_RootOfEscapeButton->SetActive(false);
    PlayEffect(kSOUND_EFFECT::BonusUI);
}

void UIBonus::Show() {
    SLayer::Show();
    ShowPlayerMoney(true);
}

void UIBonus::__OpenBox__() {
    // Compares for equality, so with a loop of 3 the third call opens the chest and later ones do
    // nothing.
    if (++m_AnimationCount != kANIMATION_LOOP) return;
    m_AnimationOfChest->Play("Open");
    PlayEffect(kSOUND_EFFECT::ChestOpen);
    // True brings up the open button after this card. Open passes false, as its cards lead to the
    // ad button instead.
    m_Coroutine = StartRoutine(CreateNormalTreasure(true));
}

void UIBonus::OnTouchOpen() {
    if (m_Coroutine.IsRunning()) return;
    m_RootOfOpenButton->SetActive(false);
    m_Coroutine = StartRoutine(Open());
}

Routine UIBonus::Open() {
    PlayEffect(kSOUND_EFFECT::BonusGet);
    // Only the first card is in the list at this point; the ones dealt below stay untouched until
    // OnTouchAd.
    for (UIBonusSlot* card : m_List) card->OnTouch();
    co_await Seconds{kOPEN_DELAY};
    co_await CreateNormalTreasure(false);
    co_await CreateSpecialTreasure();
    co_await Seconds{kSHOW_ESCAPE_BUTTON_DELAY};
    m_RootOfEscapeButton->SetActive(true);
}

Routine UIBonus::CreateNormalTreasure(bool isShowOpenButton) {
    co_await DealCard(ItemInfoData::kCONTENT::NormalTreasure);
    m_Coroutine = {};  // from here on the back key works, also while Open goes on dealing
    m_RootOfOpenButton->SetActive(isShowOpenButton);
}

Routine UIBonus::CreateSpecialTreasure() {
    co_await DealCard(ItemInfoData::kCONTENT::SpecialTreasure);
    m_RootOfAdButton->SetActive(true);
}

Routine UIBonus::DealCard(ItemInfoData::kCONTENT content) {
    const Rows<ItemInfoData> candidates = InGameManager::Instance().GetContentItems(content);
    // If nothing can be drawn no card is dealt, but the routine still ends a frame later, so the
    // buttons that follow appear all the same.
    if (const auto drawn = WeightedChoice{}.Draw(candidates, &ItemInfoData::PROB_VAR)) {
        auto* card = PoolManager::Instance().Pop<UIBonusSlot>(&m_Grid->GetNode());
        m_List.emplace_back(card)->UpdateUI(*candidates[*drawn]);
        m_Grid->Reposition();
        while (card->IsPlayingAnimation()) co_await NextFrame{};
    }
    co_await NextFrame{};
}

void UIBonus::OnTouchAd() {
    WatchVideo(AnalyticsManager::kTYPE::Ads_Bonus, [this] {
        PlayEffect(kSOUND_EFFECT::BonusGet);
        m_RootOfAdButton->SetActive(false);
        for (UIBonusSlot* card : m_List) card->OnTouch();
    });
}

void UIBonus::OnEscapeEvent() {
    // A pending video also keeps the screen open, because its reward touches the cards in m_List.
    if (m_Coroutine.IsRunning() || IsWaitingForVideo()) return;
    PlayEffect(kSOUND_EFFECT::ButtonBack);
    GameManager::Instance().Pop<UIBonus>();
}

void UIBonus::DisposeObject() {
    SLayer::DisposeObject();
    GameManager::DisposeObjectList(m_List);
    ShowPlayerMoney(false);
}

}  // namespace game
