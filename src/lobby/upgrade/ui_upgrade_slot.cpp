/*
 * Fills one hero's row from that hero's record and turns its two touches into a level purchase or
 * a way into the skill tree. UpdateUI(int) has to run first, since it sets the index and the
 * record that nearly everything else reads. A purchase goes out through NetworkManager, and its
 * callback tells the surrounding screens and then redraws the parts of the row that follow the
 * level. The pulse on the hero is shared state: UpdateTutorial starts it, and a touch on the hero
 * may end it.
 */
#include "lobby/upgrade/ui_upgrade_slot.h"

#include "battle/manager/battle_pools.h"
#include "battle/manager/in_game_manager.h"
#include "data/constants.h"
#include "data/data_manager.h"
#include "data/network_manager.h"
#include "engine/animation/animation.h"
#include "engine/scene/register.h"
#include "framework/core/game_manager.h"
#include "framework/resources/preference_manager.h"
#include "framework/sound/sound_manager.h"
#include "framework/text/text_manager.h"
#include "lobby/display/button_looks.h"
#include "lobby/upgrade/ui_hero_level_up_button.h"
#include "lobby/upgrade/ui_upgrade_skill_tree.h"
#include "lobby/upgrade/upgrade_effects.h"
#include "widgets/flipbook.h"
#include "widgets/label.h"
#include "widgets/tween.h"

namespace game {
namespace {

using namespace Constants;

constexpr int kTEXT_HERO_NAMES = 40000;  // + the hero's index
constexpr float kEXP_GAUGE_HEIGHT = 8;

/// Sets a sprite that has a Flipbook going through the frames of another family.
void PlayFrames(Sprite& sprite, std::string prefix) {
    Flipbook& frames = *sprite.GetComponent<Flipbook>();
    frames.prefix = std::move(prefix);
    frames.Play();
    sprite.MakePixelPerfect();
}

}  // namespace

REGISTER_COMPONENT(UIUpgradeSlot);

void UIUpgradeSlot::UpdateUI(int heroIndex) {
    m_HeroIndex = heroIndex;
    m_Data = DataManager::Instance().GetHeroData(heroIndex);
    m_SpriteOfHero->GetNode().SetLocalPosition({GetHeroOffset(), 0});
    UpdateUI();
    Show();
}

// UpdateSP has to come before UpdateTutorial, which reads whether m_RootOfSP is active instead of
// looking at the points again.
void UIUpgradeSlot::UpdateUI() {
    UpdateHero();
    UpdateStat();
    UpdateLevel();
    UpdateSP();
    UpdateUpgradeButton();
    UpdateLock();
    UpdateTutorial();
}

void UIUpgradeSlot::DisposeObject() {
    m_Data = nullptr;
    // Celebrate pops its effect onto this node, so pooled objects there are recalled before the
    // row goes back to its own pool.
    RecallBattleObjects(*m_TransOfButton);
    ReturnToPool();
}

float UIUpgradeSlot::GetHeroOffset() const {
    switch (static_cast<kHERO>(m_HeroIndex)) {
        case kHERO::Blue: return kBLUE_X;
        case kHERO::Red: return kRED_X;
        case kHERO::Purple: return kPURPLE_X;
        case kHERO::Green: return kGREEN_X;
        case kHERO::Yellow: return kYELLOW_X;
    }
    // An index outside the five heroes gets no shift.
    return 0;
}

// Priced from the current level, so this is the cost of the next one and changes after each
// purchase.
int UIUpgradeSlot::GetPrice() const {
    return InGameManager::Instance().GetHeroUpgradePrice(m_HeroIndex, m_Data->LEVEL);
}

bool UIUpgradeSlot::CanLevelUp() const {
    // The level is tested first, so at the top level neither the price nor the gold is looked at.
    return m_Data->LEVEL < InGameManager::Instance().GetHeroMaxLevel(m_HeroIndex) &&
           DataManager::Instance().CheckMoney(kITEM_GOLD, GetPrice(), false);
}

// What the row shows

void UIUpgradeSlot::UpdateHero() {
    m_LabelOfName->text = BundleText(kTEXT_HERO_NAMES + m_HeroIndex);
    m_SpriteOfScene->sprite = Format("hero_row_{0}", m_HeroIndex);
    PlayFrames(*m_SpriteOfBanner, Format("hero_banner_{0}_", m_HeroIndex));
    PlayFrames(*m_SpriteOfHero, Format("ch_{0}_idle_", m_HeroIndex));
}

void UIUpgradeSlot::UpdateStat() {
    const InGameManager& rules = InGameManager::Instance();
    m_LabelOfHP->text = std::to_string(rules.GetHeroStat(m_HeroIndex, m_Data->LEVEL, kSTAT::Hp));
    m_LabelOfAttack->text = std::to_string(rules.GetHeroStat(m_HeroIndex, m_Data->LEVEL, kSTAT::Attack));
}

void UIUpgradeSlot::UpdateLevel() {
    m_LabelOfLevel->text = Format("LV.{0}", m_Data->LEVEL);
}

void UIUpgradeSlot::UpdateSP() {
    m_RootOfSP->SetActive(m_Data->SP != 0);
    m_LabelOfSP->text = std::to_string(m_Data->SP);

    const int interval = DataManager::GetValue(kVALUE_OBTAIN_SP_INTERVAL);
    // The gauge shows how far the level is between two multiples of the interval. With an interval
    // of 5, level 7 leaves 2, a share of 0.4, and at a width of 144 the bar is trunc(57.6) = 57
    // wide.
    const float share = static_cast<float>(m_Data->LEVEL % interval) / static_cast<float>(interval);
    // On an exact multiple the share is 0, and the bar is switched off instead of being drawn with
    // no width.
    m_SpriteOfSpGauge->SetEnabled(share > 0);
    m_SpriteOfSpGauge->size = {std::trunc(share * kEXP_GAUGE_WIDTH), kEXP_GAUGE_HEIGHT};
}

void UIUpgradeSlot::UpdateUpgradeButton() {
    m_LabelOfPrice->text = std::to_string(GetPrice());
    m_SpriteOfUpgradeBG->sprite = CanLevelUp() ? kSPRITE_UPGRADE_READY : kSPRITE_UPGRADE_LOCKED;
}

void UIUpgradeSlot::UpdateLock() {
    m_RootOfLock->SetActive(DataManager::Instance().IsHeroLocked(m_HeroIndex));
}

// The pulse that leads to the skill tree

void UIUpgradeSlot::UpdateTutorial() {
    // Either reason is enough: points are waiting, or the hero stands at exactly level 5 and its
    // tutorial flag is not saved yet.
    if (m_RootOfSP->IsActiveSelf() || (m_Data->LEVEL == kTUTORIAL_LEVEL && !IsTutorialComplete())) {
        m_HeroTweenScale->SetEnabled(true);
    } else {
        StopPulse();
    }
}

void UIUpgradeSlot::StopPulse() {
    m_HeroTweenScale->SetEnabled(false);
    // A tween that is switched off in mid-pulse would leave the hero at whatever scale it had
    // reached.
    m_HeroTweenScale->GetNode().SetLocalScale(Vec2{1});
}

bool UIUpgradeSlot::IsTutorialComplete() const {
    // Each hero has a flag of its own: index 2 uses the key "HeroLevelTutorial2". Any value but 1
    // counts as not complete.
    return PreferenceManager::Instance().LoadInt(Format(kTUTORIAL_PREFERENCE, m_HeroIndex)) == 1;
}

void UIUpgradeSlot::TutorialComplete() const {
    PreferenceManager::Instance().SaveInt(Format(kTUTORIAL_PREFERENCE, m_HeroIndex), 1);
}

// Touches

void UIUpgradeSlot::OnTouchShowSkill() {
    GameManager& screens = GameManager::Instance();
    if (screens.HasKey<UIUpgradeSkillTree>()) return;

    // With no point to spend, a running pulse is taken for the tutorial's. This touch ends it for
    // good, because the saved flag keeps UpdateTutorial from starting it again. While there are
    // points the flag is left alone.
    if (m_Data->SP == 0 && m_HeroTweenScale->IsEnabled()) {
        TutorialComplete();
        StopPulse();
    }
    PlayEffect(kSOUND_EFFECT::ButtonClick);
    screens.SendObject<UIUpgrade>(kUPGRADE_NOTIFY::ShowSkillTree, this);
    screens.Push<UIUpgradeSkillTree>([this](UIUpgradeSkillTree& tree) { tree.UpdateUI(m_HeroIndex); },
                                     kPREFAB_UI_LOBBY_UPGRADE_SKILL_TREE);
}

void UIUpgradeSlot::OnTouchUpgrade() {
    // Checked on every call, since a held button keeps buying and the previous purchase may have
    // used up the gold or reached the top level.
    if (!CanLevelUp()) return m_LevelUpButton->SetDisable();

    PlayEffect(kSOUND_EFFECT::HeroUpgrade);
    // The price is taken from the level before the purchase. The row itself is redrawn only when
    // the callback runs.
    NetworkManager::Instance().ReqHeroLevelUp(*m_Data, GetPrice(), [this] { ShowUpgradeEffect(); });
    GameManager::Instance().Notify<UILobbyButton>(kLOBBY_BUTTON_NOTIFY::CheckUpgradeHero);
}

void UIUpgradeSlot::ShowUpgradeEffect() {
    GameManager::Instance().Notify<UIUpgrade>(kUPGRADE_NOTIFY::RefreshPrice);
    GameManager::Instance().Notify<UIUpgradeSkillTree>(kSKILL_TREE_NOTIFY::RefreshSP);
    Celebrate();

    UpdateUpgradeButton();
    UpdateLevel();
    UpdateSP();
    UpdateStat();
    // Comes after UpdateSP, so a point gained with this level starts the pulse at once.
    UpdateTutorial();
}

// A held button ends up buying a level every frame, and an effect for each would white the hero out.
void UIUpgradeSlot::Celebrate() {
    if (m_CheerAnimation->IsPlaying()) return;
    m_CheerAnimation->Play();
    // The pool may have nothing to give, and then the level-up goes without the effect.
    if (auto* effect = PoolManager::Instance().Pop<UIUpgradeSlotEffect>(m_TransOfButton)) effect->Show();
}

}  // namespace game
