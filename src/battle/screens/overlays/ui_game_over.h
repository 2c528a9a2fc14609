#pragma once

#include <vector>

#include "battle/screens/ui_video_layer.h"
#include "data/enumerations.h"
#include "engine/animation/animator.h"
#include "widgets/label.h"
#include "widgets/sprite.h"

namespace game {

/// A hero on the game-over screen, who holds out on one knee until the countdown reaches them.
class UIGameOverHero final : public SObject {
public:
    void UpdateUI(int heroIndex);
    /// Falls, and lets go of the weapon.
    void PlayAnimation() { m_Animator->SetTrigger("Play"); }
    void DisposeObject() override { ReturnToPool(); }

private:
    std::vector<Ref<Sprite>> m_ListOfSprite;
    Ref<Sprite> m_SpriteOfSword;
    Ref<Animator> m_Animator;

    BOOST_DESCRIBE_CLASS(UIGameOverHero, (SObject), (), (), (m_ListOfSprite, m_SpriteOfSword, m_Animator))
};

/// The last hero has fallen: the battle freezes, and the player has ten seconds to buy the run's one revive.
class UIGameOver final : public UIVideoLayer {
public:
    void Initialization() override;
    void DisposeObject() override;
    void Show() override;

    bool IsCountingDown() const { return m_RootOfPopup->IsActiveSelf(); }

private:
    void FrameStep() override;
    void ShowUI();
    void ShowButtons();
    void CountSecond();
    void OnTouchSpendGem();
    void OnTouchAd();
    void Revive();

    float kBUTTON_POS_X = 165;
    float kSTART_DELAY = 2;
    float kGAME_OVER_TIME = 10;
    Ref<Node> m_TransOfGrid;
    Ref<Label> m_LabelOfTime;
    Ref<Label> m_LabelOfGem;
    Ref<Sprite> m_SpriteOfClock;
    Ref<Node> m_RootOfButtons;
    Ref<Node> m_RootOfUseGemButton;
    Ref<Node> m_RootOfAdButton;
    Ref<Node> m_RootOfPopup;

    std::vector<Lease<UIGameOverHero>> m_List;
    int m_RemainSecends = 0;
    float m_Tick = 0;  // real seconds into the present one

    BOOST_DESCRIBE_CLASS(UIGameOver, (UIVideoLayer), (), (),
                         (kBUTTON_POS_X, kSTART_DELAY, kGAME_OVER_TIME, m_TransOfGrid, m_LabelOfTime, m_LabelOfGem,
                          m_SpriteOfClock, m_RootOfButtons, m_RootOfUseGemButton, m_RootOfAdButton, m_RootOfPopup,
                          ShowUI, OnTouchSpendGem, OnTouchAd))
};

}  // namespace game
