#pragma once

#include "data/enumerations.h"
#include "framework/core/s_layer.h"
#include "widgets/forward.h"

namespace game {
using namespace Kelvarine;

/// Offers a buff for the whole run in exchange for a video. Once the player agrees the run starts in any case, but with
/// the buff only when the video was watched to its end.
class UIAutoPopup final : public SLayer {
public:
    using kBUFF = kRUN_BUFF;

    void UpdateUI(int stageNo, kBUFF buff);
    void OnTouchYes();
    void OnEscapeEvent() override;

private:
    void PlayGame(kBUFF buff);

    Ref<Sprite> m_SpriteOfAutoSkill;
    Ref<Sprite> m_SpriteOfSkillBoost;
    Ref<Label> m_LabelOfText;
    int m_StageNo = 1;
    kBUFF m_Buff = kBUFF::None;
    bool m_IsWaitingForVideo = false;

    BOOST_DESCRIBE_CLASS(UIAutoPopup, (SLayer), (OnTouchYes), (),
                         (m_SpriteOfAutoSkill, m_SpriteOfSkillBoost, m_LabelOfText))
};

/// Leaves the lobby for a new run on that stage.
void StartRun(int stageNo, kRUN_BUFF buff);

}  // namespace game
