/*
 * Shows one stage's picture, darkened and locked or in full colour, and slides it with a position
 * tween. UpdateUI has to follow each taking from the pool, as it sets the look and shows the slot.
 */
#include "lobby/chapter/ui_chapter_slot.h"

#include "data/data_manager.h"
#include "engine/scene/register.h"
#include "lobby/display/sprite_manager.h"
#include "widgets/sprite.h"
#include "widgets/tween.h"

namespace game {

REGISTER_COMPONENT(UIChapterSlot);

void UIChapterSlot::UpdateUI(int chapterIndex) {
    const bool isUnlocked = DataManager::Instance().GetUserData().STAGE_NO >= chapterIndex;
    SpriteManager::Instance().UpdateChapter(*m_Sprite, chapterIndex);
    m_Sprite->color = isUnlocked ? kWHITE : kLOCKED_COLOR;
    m_RootOfLock->SetActive(!isUnlocked);
    Show();
}

void UIChapterSlot::EnableTweenPosition(Vec2 from, Vec2 to, bool isIgnoreCallback) {
    m_TweenPosition->from = from;
    m_TweenPosition->to = to;
    // The empty action matters too: it replaces the callback of an earlier use, which would
    // otherwise dispose of a slot that has just slid in.
    m_TweenPosition->SetOnFinished(isIgnoreCallback ? Action() : [this] { DisposeObject(); });
    m_TweenPosition->Restart();
}

void UIChapterSlot::DisposeObject() {
    // One that is put away in mid-slide must not slide on at its next use.
    m_TweenPosition->SetEnabled(false);
    ReturnToPool();
}

}  // namespace game
