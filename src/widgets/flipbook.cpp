/*
 * Counts the numbered frames that the atlas holds, then picks one at each step from the time
 * gathered since Play. Until Play has found the sprite and a first frame, a step does nothing. A
 * finished single pass clears the playing flag, and a new Play starts over.
 */
#include "widgets/flipbook.h"

#include "engine/scene/register.h"

namespace widgets {

REGISTER_COMPONENT(Flipbook);

void Flipbook::OnBind(Binder& binder) {
    const Sprite* sprite = GetComponent<Sprite>();
    if (!sprite) binder.Fail("needs a Sprite on its node");
    if (fps <= 0) binder.Fail("fps must be above 0");
    // "walk12" gives the prefix "walk", so the frame required below is "walk1".
    if (prefix.empty()) prefix = sprite->sprite.substr(0, sprite->sprite.find_last_not_of("0123456789") + 1);
    RequireSprite(binder, sprite->atlas.get(), FrameName(0));
}

void Flipbook::Play() {
    m_Sprite = GetComponent<Sprite>();
    m_Clock = 0;
    m_Count = 0;
    while (m_Sprite && m_Sprite->HasSprite(FrameName(m_Count))) ++m_Count;
    m_IsPlaying = m_Count > 0;
    if (!m_IsPlaying) return;

    if (hideAtEnd) m_Sprite->SetEnabled(true);
    ShowFrame(0);
}

void Flipbook::AnimationStep() {
    if (!m_IsPlaying || !m_Sprite) return;
    m_Clock += realTime ? Time::RealDelta() : Time::Delta();
    const int frame = ToInt(m_Clock * fps);
    if (frame >= m_Count && !loop) {
        m_IsPlaying = false;
        ShowFrame(m_Count - 1);
        if (hideAtEnd) m_Sprite->SetEnabled(false);
    } else if (frame % m_Count != m_Frame) {
        ShowFrame(frame % m_Count);
    }
}

void Flipbook::ShowFrame(int index) {
    // Must be read before the name changes, as Shown looks up the current name. Going from 40 to
    // 60 pixels turns a size of 100 into 150.
    const AtlasSprite* before = m_Sprite->Shown();
    m_Frame = index;
    m_Sprite->sprite = FrameName(index);

    // Frames may differ in size; their texels must not.
    const AtlasSprite* after = m_Sprite->Shown();
    if (before && after) m_Sprite->size *= after->PixelSize() / before->PixelSize();
}

}  // namespace widgets
