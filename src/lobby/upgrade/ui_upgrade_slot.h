#pragma once

#include "data/arithmetic.h"
#include "data/records/user_data.h"
#include "framework/core/s_object.h"
#include "widgets/forward.h"

namespace engine {
class Animation;
}
namespace game {
using namespace Kelvarine;

class UIHeroLevelUpButton;

/// One hero's row: the level and what it gives, the button that buys the next, and the way into the skill tree.
class UIUpgradeSlot final : public SObject {
public:
    void UpdateUI(int heroIndex);
    void UpdateUI();
    void UpdateSP();
    void UpdateUpgradeButton();
    void UpdateLock();
    /// The hero pulses while there is a skill point to spend, and at the level of the first one until looked at.
    void UpdateTutorial();
    void DisposeObject() override;

    void OnTouchUpgrade();
    void OnTouchShowSkill();

    int GetMaxExp() const { return ClampedAdd(m_Data->LEVEL, 1); }

private:
    static constexpr auto kTUTORIAL_PREFERENCE = "HeroLevelTutorial{0}";
    static constexpr int kTUTORIAL_LEVEL = 5;

    void UpdateHero();
    void UpdateStat();
    void UpdateLevel();
    void ShowUpgradeEffect();
    void Celebrate();
    void StopPulse();
    bool IsTutorialComplete() const;
    void TutorialComplete() const;
    float GetHeroOffset() const;
    int GetPrice() const;
    bool CanLevelUp() const;

    float kBLUE_X = 10, kRED_X = 10, kPURPLE_X = 10, kGREEN_X = 10, kYELLOW_X = 10;
    float kEXP_GAUGE_WIDTH = 144;

    Ref<Sprite> m_SpriteOfScene;
    Ref<Sprite> m_SpriteOfBanner;
    Ref<Sprite> m_SpriteOfHero;
    Ref<TweenScale> m_HeroTweenScale;
    Ref<engine::Animation> m_CheerAnimation;
    Ref<Label> m_LabelOfName;
    Ref<Label> m_LabelOfLevel;
    Ref<Label> m_LabelOfHP;
    Ref<Label> m_LabelOfAttack;
    Ref<Sprite> m_SpriteOfSpGauge;
    Ref<Node> m_RootOfSP;
    Ref<Label> m_LabelOfSP;
    Ref<Node> m_RootOfLock;
    Ref<UIHeroLevelUpButton> m_LevelUpButton;
    Ref<Sprite> m_SpriteOfUpgradeBG;
    Ref<Label> m_LabelOfPrice;
    Ref<Node> m_TransOfButton;

    Row<UserHeroData> m_Data;
    int m_HeroIndex = 0;

    BOOST_DESCRIBE_CLASS(UIUpgradeSlot, (SObject), (OnTouchUpgrade, OnTouchShowSkill), (),
                         (kBLUE_X, kRED_X, kPURPLE_X, kGREEN_X, kYELLOW_X, kEXP_GAUGE_WIDTH, m_SpriteOfScene,
                          m_SpriteOfBanner, m_SpriteOfHero, m_HeroTweenScale, m_CheerAnimation, m_LabelOfName,
                          m_LabelOfLevel, m_LabelOfHP, m_LabelOfAttack, m_SpriteOfSpGauge, m_RootOfSP, m_LabelOfSP,
                          m_RootOfLock, m_LevelUpButton, m_SpriteOfUpgradeBG, m_LabelOfPrice, m_TransOfButton))
};

}  // namespace game
