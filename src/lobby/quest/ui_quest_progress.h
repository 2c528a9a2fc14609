#pragma once

#include "framework/core/s_object.h"
#include "widgets/forward.h"

namespace game {
using namespace Kelvarine;

/// The level of the sub quest with a gauge of the way to its reward, on the chapter tab and in the quest popup.
class UIQuestProgress final : public SObject {
public:
    enum class kSTATE { Progress, Reward, Max };

    void UpdateUI();
    kSTATE GetState() const { return m_State; }
    void DisposeObject() override {}

private:
    void UpdateLevel();
    void UpdateProgress();
    void UpdateNewIcon();

    Ref<Label> m_LabelOfLevel;
    Ref<Sprite> m_SpriteOfGauge;
    /// Shows while any quest has something to claim. A template may do without it.
    Ref<Sprite> m_SpriteOfNew;
    kSTATE m_State = kSTATE::Progress;

    BOOST_DESCRIBE_CLASS(UIQuestProgress, (SObject), (), (), (m_LabelOfLevel, m_SpriteOfGauge, m_SpriteOfNew))
};

}  // namespace game
