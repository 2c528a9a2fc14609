/*
 * Fills a bonus card from a treasure row, turns it over on a touch and pays out its contents when
 * the card is disposed. UpdateUI first rewrites the row's own numbering into an item code and
 * settles the amount; the labels and Grant both read those stored results, so what is shown and
 * what is paid have one source. OnTouch only marks the card open and starts the flip, and Grant
 * waits for DisposeObject. A card disposed unopened pays nothing.
 */
#include "battle/screens/wave_break/ui_bonus_slot.h"

#include "battle/manager/in_game_manager.h"
#include "battle/screens/hud/ui_in_game_top_bar.h"
#include "battle/screens/run_screens.h"
#include "data/constants.h"
#include "engine/scene/register.h"
#include "framework/text/text_manager.h"
#include "lobby/display/sprite_manager.h"

namespace game {

REGISTER_COMPONENT(UIBonusSlot);

namespace {

using Normal = ItemInfoData::kNORMAL_TREASURE_ITEM;
using Special = ItemInfoData::kSPECIAL_TREASURE_ITEM;

constexpr int kTEXT_HEAL = 17203;
constexpr int kTEXT_SKILL_BOOST = 17207;

// Reads CONTENT, which UpdateUI leaves alone, so the answer stays right after INDEX has been
// rewritten.
bool IsSpecial(const ItemInfoData& card) {
    return card.CONTENT == ItemInfoData::kCONTENT::SpecialTreasure;
}

// Works on the converted row too, because GetItemCode passes Heal and SkillBoost through with
// their own numbers.
bool IsKind(const ItemInfoData& card, Normal kind) {
    return card.INDEX == static_cast<int>(kind);
}

bool IsMoney(int itemCode) {
    return itemCode == Constants::kITEM_GOLD || itemCode == Constants::kITEM_PIECE;
}

/// A kind that gives no item, or that is an item's code already, stays as it is.
int GetItemCode(Normal kind) {
    switch (kind) {
        case Normal::Piece: return Constants::kITEM_PIECE;
        case Normal::Gold: return Constants::kITEM_GOLD;
        case Normal::NormalBox: return static_cast<int>(kITEM::BronzeChest);
        case Normal::UniqueBox: return static_cast<int>(kITEM::UniqueChest);
        case Normal::NormalKey: return static_cast<int>(kITEM::BronzeKey);
        default: return static_cast<int>(kind);
    }
}

int GetItemCode(Special kind) {
    switch (kind) {
        case Special::Gold: return Constants::kITEM_GOLD;
        case Special::Gem: return Constants::kITEM_GEM;
        case Special::UniqueKey: return static_cast<int>(kITEM::UniqueKey);
        case Special::LegendKey: return static_cast<int>(kITEM::LegendKey);
        case Special::UniqueBox: return static_cast<int>(kITEM::UniqueChest);
        case Special::LegendBox: return static_cast<int>(kITEM::LegendChest);
        default: return static_cast<int>(kind);
    }
}

}  // namespace

void UIBonusSlot::UpdateUI(const ItemInfoData& data) {
    m_Data = data;
    m_Data.INDEX = IsSpecial(data) ? GetItemCode(Special{data.INDEX}) : GetItemCode(Normal{data.INDEX});
    // Must follow the conversion above, since IsMoney compares item codes. Gold and pieces go
    // through GetWaveShare, while a NormalKey row with VALUE 3 simply gives 3.
    m_ObtainValue = IsMoney(m_Data.INDEX) ? GetWaveShare(m_Data.INDEX, data.VALUE) : data.VALUE;

    const SpriteManager& sprites = SpriteManager::Instance();
    if (const bool isHeal = IsKind(m_Data, Normal::Heal); isHeal || IsKind(m_Data, Normal::SkillBoost)) {
        using kABILITY = AbilityData::kABILITY;
        sprites.UpdateAbilitySprite(*m_SpriteOfIcon, isHeal ? kABILITY::Heal : kABILITY::SkillBoost);
        m_LabelOfName->text = BundleText(isHeal ? kTEXT_HEAL : kTEXT_SKILL_BOOST);
        // The slot is pooled, so the quantity of an earlier card would otherwise remain beside a
        // heal or boost.
        m_LabelOfQty->text.clear();
    } else {
        sprites.UpdateItemSprite(*m_SpriteOfIcon, m_Data.INDEX);
        m_LabelOfName->text = BundleText(m_Data.INDEX);
        m_LabelOfQty->text = Format("x{0}", m_ObtainValue);
    }

    m_IsOpen = false;
    ShowFace(false);
    m_Animation->Play(kANIMATION::ShowPopup);
    Show();
}

void UIBonusSlot::ShowFace(bool isUp) {
    // A special card lying face down gives "bonus_card_special_back", and a normal one face up
    // gives "bonus_card".
    m_SpriteOfBG->sprite = Format("bonus_card{0}{1}", IsSpecial(m_Data) ? "_special" : "", isUp ? "" : "_back");
    m_SpriteOfIcon->SetEnabled(isUp);
    m_LabelOfName->SetEnabled(isUp);
    m_LabelOfQty->SetEnabled(isUp);
}

void UIBonusSlot::OnTouch() {
    // A touch during the entrance or the flip is dropped, so the clip is not restarted half-way.
    if (m_IsOpen || IsPlayingAnimation()) return;
    m_IsOpen = true;
    m_Animation->Play(kANIMATION::FlipBonusSlot);
}

void UIBonusSlot::DisposeObject() {
    // The flag is cleared as it is read, so a second disposal cannot pay again.
    if (std::exchange(m_IsOpen, false)) Grant();
    ReturnToPool();
}

void UIBonusSlot::Grant() const {
    InGameManager& battle = InGameManager::Instance();
    // The two hero effects are tested first, because the last branch would book anything left over
    // as an item row.
    if (IsKind(m_Data, Normal::SkillBoost)) {
        battle.HeroSkillBoost(m_ObtainValue, battle.GetLivingHeroIds());
    } else if (IsKind(m_Data, Normal::Heal)) {
        battle.HeroHeal(m_ObtainValue, battle.GetLivingHeroIds());
    } else if (IsMoney(m_Data.INDEX)) {
        UIInGameTopBar::Earn(m_Data.INDEX, m_ObtainValue);
    } else {
        AddRow(battle.GetInGameData()->ITEM, {.ITEM_CODE = m_Data.INDEX, .QTY = m_ObtainValue});
    }
}

}  // namespace game
