#pragma once

#include "data/rows.h"
#include "framework/core/s_object.h"
#include "lobby/relic/relic_rules.h"
#include "widgets/forward.h"

namespace game {
using namespace Kelvarine;

/// A relic's card: its grade, its level, and how many of the copies for the next level the player has.
class UIRelicItemSlot final : public SObject {
public:
    void UpdateUI(Row<ItemData> data);
    void UpdateUI();
    void ShowLevelUpEffect();
    void DisposeObject() override;

    void OnTouch();

    int GetItemCode() const { return m_Data->ITEM_CODE; }
    int GetItemCount() const { return CountSpareCopies(*m_Data); }

private:
    void UpdateExp();
    void UpdateGauge(float share);

    int kGAUGE_MAX_WIDTH = 145;
    int kGAUGE_MAX_HEIGHT = 25;
    Ref<Sprite> m_SpriteOfBG;
    Ref<Label> m_LabelOfLevel;
    Ref<Sprite> m_SpriteOfIcon;
    Ref<Sprite> m_SpriteOfGauge;
    Ref<Label> m_LabelOfExp;
    Ref<Sprite> m_SpriteOfLevelUp;
    Ref<Node> m_RootOfLevelUpEffect;
    Ref<Node> m_RootOfGlitter;  // for the grades S and SS

    Row<ItemData> m_Data;
    int m_Level = 0;

    BOOST_DESCRIBE_CLASS(UIRelicItemSlot, (SObject), (OnTouch), (),
                         (kGAUGE_MAX_WIDTH, kGAUGE_MAX_HEIGHT, m_SpriteOfBG, m_LabelOfLevel, m_SpriteOfIcon,
                          m_SpriteOfGauge, m_LabelOfExp, m_SpriteOfLevelUp, m_RootOfLevelUpEffect, m_RootOfGlitter))
};

}  // namespace game
