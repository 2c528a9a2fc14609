/*
 * Plays the chest opening and leaves the rewards to a callback on the screen's disposal. Play
 * pushes the screen with a function that starts the clip through UpdateUI and sets that callback,
 * so the reward popup and the refresh of the relic screen wait until this one is gone.
 */
#include "lobby/relic/ui_relic_open_box.h"

#include "data/notifications.h"
#include "data/template_paths.h"
#include "engine/scene/register.h"
#include "framework/core/game_manager.h"
#include "framework/sound/sound_manager.h"
#include "lobby/display/sprite_manager.h"
#include "lobby/popups/popup_manager.h"
#include "widgets/sprite.h"

namespace game {

REGISTER_COMPONENT(UIRelicOpenBox);

void UIRelicOpenBox::Play(ChestInfoData::kGRADE grade, const std::vector<ItemData>& rewards) {
    // Captures the list by value, since the callback runs after Play has returned and the caller's
    // vector may no longer exist.
    const auto reveal = [rewards] {
        PopupManager::Instance().ShowObtainItems(rewards);
        GameManager::Instance().Notify<UIRelic>(kRELIC_NOTIFY::RefreshChest);
        GameManager::Instance().Notify<UIRelic>(kRELIC_NOTIFY::RefreshRelic);
        PlayEffect(kSOUND_EFFECT::ChestResult);
    };
    const auto fill = [&](UIRelicOpenBox& opening) {
        opening.UpdateUI(grade);
        opening.SetDisposeCallback(reveal);
    };
    GameManager::Instance().Push<UIRelicOpenBox>(fill, Constants::kPREFAB_UI_LOBBY_RELIC_OPEN_BOX);
}

void UIRelicOpenBox::UpdateUI(ChestInfoData::kGRADE grade) {
    PlayEffect(kSOUND_EFFECT::ChestOpen);
    int frame = 0;
    // Frames count from 1 in list order: the first sprite gets 1, the second 2.
    for (Sprite* sprite : m_ListOfSprites) SpriteManager::Instance().UpdateRelicOpenBox(*sprite, ++frame, grade);
    Show();
}

void UIRelicOpenBox::OnEscapeEvent() {
    GameManager::Instance().Pop<UIRelicOpenBox>();
}

}  // namespace game
