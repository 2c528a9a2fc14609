#pragma once

#include <functional>

#include "data/records/skill_records.h"
#include "data/rows.h"
#include "framework/core/s_object.h"
#include "widgets/forward.h"

namespace game {
using namespace Kelvarine;

/// A node of the skill tree: one skill or one buff, locked until its hero reaches the level that it asks for.
class UIUpgradeSkillSlot final : public SObject {
public:
    using TouchCallback = std::function<void(const BaseSkillData& data, bool isBuff)>;

    void UpdateUI(Row<BaseSkillData> data, bool isBuff, TouchCallback callback);
    /// The hero's level has changed.
    void CheckUnlock();
    void SetFocus(bool hasFocus);
    void ShowLevelUp();
    void DisposeObject() override;

    void OnTouch();

    const BaseSkillData& GetData() const { return *m_Data; }
    /// The level that the player has raised it to, from 1.
    int GetLevel() const;
    bool IsBuff() const { return m_IsBuff; }
    /// Unlocked.
    bool IsActive() const;

private:
    void UpdateState();
    void UpdateLevel();
    void UpdateIcon();

    Color kMAX_LEVEL_COLOR;
    Color kDEFAULT_COLOR;
    Ref<Sprite> m_SpriteOfLock;
    Ref<Sprite> m_SpriteOfFocus;
    Ref<Sprite> m_SpriteOfBG;
    Ref<Sprite> m_SpriteOfIcon;
    Ref<Label> m_Label;
    Ref<Node> m_RootOfLock;

    Row<BaseSkillData> m_Data;
    bool m_IsBuff = false;
    TouchCallback m_TouchCallback;

    BOOST_DESCRIBE_CLASS(UIUpgradeSkillSlot, (SObject), (OnTouch), (),
                         (kMAX_LEVEL_COLOR, kDEFAULT_COLOR, m_SpriteOfLock, m_SpriteOfFocus, m_SpriteOfBG,
                          m_SpriteOfIcon, m_Label, m_RootOfLock))
};

}  // namespace game
