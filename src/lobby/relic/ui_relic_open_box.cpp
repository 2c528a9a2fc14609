#include "lobby/relic/ui_relic_open_box.h"

#include "engine/scene/register.h"
#include "framework/core/game_manager.h"
#include "framework/sound/sound_manager.h"
#include "lobby/display/sprite_manager.h"
#include "widgets/sprite.h"

namespace game {

REGISTER_COMPONENT(UIRelicOpenBox);

void UIRelicOpenBox::UpdateUI(ChestInfoData::kGRADE grade) {
    PlayEffect(kSOUND_EFFECT::ChestOpen);
    for (int frame = 0; Sprite * sprite : m_ListOfSprites) {
        SpriteManager::Instance().UpdateRelicOpenBox(*sprite, ++frame, grade);
    }
    Show();
}

void UIRelicOpenBox::OnEscapeEvent() {
    GameManager::Instance().Pop<UIRelicOpenBox>();
}

}  // namespace game
