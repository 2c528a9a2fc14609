/*
 * Shows a hero with the relic they wear, and gives a touch one of two meanings. With a relic on
 * offer, the touch asks the network manager to equip it; otherwise it opens the popup of the worn
 * relic. The offer is held in m_GuideItemCode, where 0 means none. A locked hero ignores touches.
 */
#include "lobby/relic/ui_relic_hero.h"

#include "data/data_manager.h"
#include "data/network_manager.h"
#include "data/notifications.h"
#include "engine/animation/animation.h"
#include "engine/scene/register.h"
#include "framework/core/game_manager.h"
#include "framework/sound/sound_manager.h"
#include "framework/text/text_manager.h"
#include "lobby/display/sprite_manager.h"
#include "lobby/relic/ui_relic_popup.h"
#include "widgets/sprite.h"

namespace game {

REGISTER_COMPONENT(UIRelicHero);

void UIRelicHero::UpdateUI(int heroIndex) {
    m_HeroIndex = heroIndex;
    m_SpriteOfNiche->sprite = Format("hero_niche_{0}", heroIndex);
    SpriteManager::Instance().UpdateAbilityTargetSprite(*m_SpriteOfHero, heroIndex);
    // This comes before SetEquipGuide, because IsLocked reads the state of the lock's node and not
    // the player's data.
    UpdateLock();
    UpdateEquipItem();
    SetEquipGuide(false, 0);
    Show();
}

void UIRelicHero::UpdateLock() {
    m_RootOfLock->SetActive(DataManager::Instance().IsHeroLocked(m_HeroIndex));
}

void UIRelicHero::UpdateEquipItem() {
    // A code of 0 means that nothing is worn, and the sprite is then hidden.
    if (const int worn = DataManager::Instance().GetEuqipItem(m_HeroIndex)) {
        SpriteManager::Instance().UpdateItemSprite(*m_SpriteOfRelic, worn);
    } else {
        m_SpriteOfRelic->SetEnabled(false);
    }
}

void UIRelicHero::SetEquipGuide(bool isShow, int itemCode) {
    m_RootOfEquipGuide->SetActive(isShow && !IsLocked());
    if (!IsLocked()) m_GuideItemCode = itemCode;
}

void UIRelicHero::OnTouch() {
    if (IsLocked()) return;

    const DataManager& player = DataManager::Instance();
    if (m_GuideItemCode != 0) {
        NetworkManager::Instance().ReqEquipRelic(m_HeroIndex, m_GuideItemCode, [this] {
            PlayEffect(kSOUND_EFFECT::RelicEquip);
            // This comes back through UIRelic to SetEquipGuide with 0, so the next touch opens the
            // popup instead of equipping again.
            GameManager::Instance().Notify<UIRelic>(kRELIC_NOTIFY::RefreshEquipItem);
            m_EquipAnimation->Play();
        });
    } else if (const auto worn = player.GetItemData(player.GetEuqipItem(m_HeroIndex))) {
        UIRelicPopup::Open(worn, player.GetRelicLevel(worn->ITEM_CODE));
    }
}

}  // namespace game
