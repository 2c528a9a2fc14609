#pragma once

#include <vector>

#include "data/records/skill_records.h"
#include "data/rows.h"
#include "framework/core/s_object.h"
#include "widgets/label.h"
#include "widgets/sprite.h"

namespace game {

using namespace Kelvarine;

/// One offer of the ability choice: what it does, for whom, and at what price.
class UIAbilitySlot final : public SObject {
public:
    void UpdateUI(Row<AbilityData> data);
    void DisposeObject() override;
    const AbilityData& GetData() const { return *m_Data; }

private:
    void UpdatePay();
    void OnTouch();
    void OnSelectedAbility();
    void ApplyAbility(int value) const;
    /// What the offer gives, with the player's talents.
    int GetValue() const;
    std::vector<int> GetTargetIds() const;
    template <class Pet>
    void SummonPet() const;

    Vec2 kDEFAULT_ICON_POS{0, -70};
    Color kCOLOR_PAY_GEM{0, 1, 0};
    Color kCOLOR_PAY_AD = kBLACK;
    Color kCOLOR_PAY_GOLD{1, 0.9215686f, 0.0156863f};
    Ref<Sprite> m_SpriteOfTarget;
    Ref<Sprite> m_SpriteOfAbility;
    Ref<Label> m_LabelOfName;
    Ref<Label> m_LabelOfEffect;
    Ref<Node> m_RootOfFree;
    Ref<Node> m_RootOfPay;
    Ref<Sprite> m_SpriteOfPay;
    Ref<Label> m_LabelOfPay;

    Row<AbilityData> m_Data;
    int m_TargetHeroIndex = 0;  // 0 for all
    int m_ObtainValue = 0;      // of gold or pieces

    BOOST_DESCRIBE_CLASS(UIAbilitySlot, (SObject), (), (),
                         (kDEFAULT_ICON_POS, kCOLOR_PAY_GEM, kCOLOR_PAY_AD, kCOLOR_PAY_GOLD, m_SpriteOfTarget,
                          m_SpriteOfAbility, m_LabelOfName, m_LabelOfEffect, m_RootOfFree, m_RootOfPay, m_SpriteOfPay,
                          m_LabelOfPay, OnTouch))
};

/// The notice of the ability that was just taken. Its clip returns it to its pool.
class UIAbilityAlarm final : public SObject {
public:
    void UpdateUI(const AbilityData& data, int value, int heroIndex);
    void DisposeObject() override { ReturnToPool(); }

private:
    float kPICTURE_GAP = 0;  // from the text's left end to the hero's centre
    Ref<Label> m_Label;
    Ref<Sprite> m_Sprite;

    BOOST_DESCRIBE_CLASS(UIAbilityAlarm, (SObject), (), (), (kPICTURE_GAP, m_Label, m_Sprite))
};

}  // namespace game
