/*
 * Runs the talent roulette as a small state machine driven by frames. OnTouch tests the price,
 * draws the winner and starts the light; FrameStep goes from Fast to Slow, with a Hop at each
 * tick, and ends in Land, which pays and raises the level. The winner waits in m_SelectedData all
 * the while, so the hops have no say in the outcome. None is the state of rest: OnTouch starts
 * only from it, and FrameStep does nothing in it.
 */
#include "lobby/talent/ui_talent.h"

#include <algorithm>

#include "battle/manager/in_game_manager.h"
#include "data/constants.h"
#include "data/data_manager.h"
#include "data/network_manager.h"
#include "engine/core/random.h"
#include "engine/scene/register.h"
#include "framework/core/game_manager.h"
#include "framework/core/pool_manager.h"
#include "framework/sound/sound_manager.h"
#include "lobby/display/button_looks.h"
#include "lobby/display/fill_grid.h"
#include "lobby/talent/ui_talent_slot.h"
#include "widgets/label.h"
#include "widgets/sprite.h"

namespace game {
namespace {

using namespace Constants;

constexpr int kPRICE = DataManager::GetValue(kVALUE_TALENT_LEVEL_UP_PRICE);

bool CanAfford() {
    return DataManager::Instance().CheckMoney(kITEM_GEM, kPRICE, false);
}

bool CanGrow(const Row<TalentInfoData>& talent) {
    return DataManager::Instance().GetTalentLevel(talent->INDEX) < talent->MAX_LEVEL;
}

}  // namespace

REGISTER_COMPONENT(UITalent);

void UITalent::Initialization() {
    SLayer::Initialization();
    PoolManager::Instance().Create<UITalentEffect>(kPREFAB_UI_LOBBY_TALENT_EFFECT, 1);
    PoolManager::Instance().Create<UITalentSlot>(kPREFAB_UI_LOBBY_TALENT_SLOT, 1);
    IsEscapeEvent = IsTopCheckable = false;
    m_RootOfTouchIgnore->SetActive(false);
    CreateTalent();
    UpdateButton();
}

void UITalent::Show() {
    SLayer::Show();
    UpdateButton();
}

void UITalent::DisposeObject() {
    SLayer::DisposeObject();
    // At None, FrameStep no longer reaches for the tiles that are given up below.
    m_AnimationState = kANIMATION_STATE::None;
    m_SelectedData = nullptr;
    GameManager::DisposeObjectList(m_List);
}

void UITalent::CreateTalent() {
    FillGrid(*m_Grid, m_List, InGameManager::Instance().GetTalentList());
}

void UITalent::UpdateButton() {
    // The ready look takes both the gems and at least one talent below its MAX_LEVEL.
    const bool canRoll = CanAfford() && std::ranges::any_of(InGameManager::Instance().GetTalentList(), CanGrow);
    m_LabelOfPay->text = std::to_string(kPRICE);
    m_SpriteOfButton->sprite = canRoll ? kSPRITE_PLAIN_READY : kSPRITE_PLAIN_LOCKED;
}

// The roulette

void UITalent::OnTouch() {
    if (m_AnimationState != kANIMATION_STATE::None) return;
    if (!DataManager::Instance().CheckMoney(kITEM_GEM, kPRICE, true)) return;
    m_SelectedData = InGameManager::Instance().PickTalent();
    // With no talent drawn the state stays at None, and nothing is locked or paid.
    if (!m_SelectedData) return;

    m_Time = 0;
    m_Tick = m_Interval = kFIRST_ANIMATION_INTERVAL;
    m_AnimationState = kANIMATION_STATE::Fast;
    m_RootOfTouchIgnore->SetActive(true);
}

void UITalent::FrameStep() {
    if (m_AnimationState == kANIMATION_STATE::None) return;
    m_Time += Time::Delta();
    m_Tick -= Time::Delta();
    if (m_Tick > 0) return;

    // The old light goes out before anything else, so no more than one tile is lit. Before the
    // first hop there is no slot to darken.
    if (m_SelectedSlot) m_SelectedSlot->SetEffect(false);
    if (m_Time < kONE_WAY_ANIMATION_DURATION) {
        Hop();
    } else if (m_AnimationState == kANIMATION_STATE::Fast) {
        m_AnimationState = kANIMATION_STATE::Slow;
        m_Time = 0;
        // The interval that Fast arrived at is kept, so slowing down begins at full speed, after
        // one such wait with no tile lit.
        m_Tick = m_Interval;
    } else {
        Land();
    }
}

void UITalent::Hop() {
    if (m_AnimationState == kANIMATION_STATE::Fast) {
        // From 0.2 the waits go 0.18, 0.162 and so on.
        m_Tick = m_Interval *= 1 - kACCELERATION;
    } else {
        // The wait is taken before it grows: with an interval of 0.05, this hop lasts 0.05 and the
        // next 0.055.
        m_Tick = m_Interval;
        m_Interval *= 1 + kACCELERATION;
    }
    m_SelectedSlot = Random::Pick(m_List);
    m_SelectedSlot->SetEffect(true);
    PlayEffect(kSOUND_EFFECT::TalentSelect);
}

void UITalent::Land() {
    m_AnimationState = kANIMATION_STATE::None;
    // The winner must have a tile in m_List, for the result of the search is used without a test.
    m_SelectedSlot =
        *std::ranges::find(m_List, m_SelectedData->INDEX, [](UITalentSlot* slot) { return slot->GetIndex(); });

    // The price was tested seconds ago, and the transaction does not test it.
    if (CanAfford()) {
        // The callback reads m_SelectedSlot, so it has to run before that is cleared below.
        NetworkManager::Instance().ReqTalentLevelUp(kITEM_GEM, kPRICE, *m_SelectedData, [this] {
            PlayEffect(kSOUND_EFFECT::TalentGet);
            PoolManager::Instance().Pop<UITalentEffect>(&m_SelectedSlot->GetNode())->Show();
            m_SelectedSlot->UpdateLevel();
        });
    }
    // The roulette comes to rest here whether or not the level was paid for.
    m_RootOfTouchIgnore->SetActive(false);
    m_SelectedSlot = nullptr;
    m_SelectedData = nullptr;
    UpdateButton();
}

}  // namespace game
