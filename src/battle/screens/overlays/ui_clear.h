/*
 * Declares the result screen of a run and the pooled slot that shows one found item with its
 * quantity. The screen learns how the run ended after it is opened: UIGameOver pushes it and then
 * sends it a kCLEAR_NOTIFY value through Notify. Its slots are held as leases in m_List and laid
 * out under a grid, and a slot goes back to its pool when it is disposed of.
 */
#pragma once

#include <vector>

#include "battle/screens/ui_video_layer.h"
#include "data/notifications.h"
#include "engine/animation/animation.h"
#include "widgets/grid.h"
#include "widgets/label.h"
#include "widgets/sprite.h"

namespace game {

/// One item found in the run.
class UIClearItemSlot final : public SObject {
public:
    void UpdateUI(int itemCode, int qty);
    // The slot is reused, not destroyed, so whatever the last item left in the sprites and the
    // label stays there until UpdateUI sets it again.
    void DisposeObject() override { ReturnToPool(); }

private:
    Ref<Sprite> m_SpriteOfBG;
    Ref<Sprite> m_SpriteOfItem;
    Ref<Label> m_LabelOfQty;

    BOOST_DESCRIBE_CLASS(UIClearItemSlot, (SObject), (), (), (m_SpriteOfBG, m_SpriteOfItem, m_LabelOfQty))
};

/// The result screen. Told how the run ended, it reveals what was won; closing it banks that and returns to the lobby.
/// It runs in real time.
class UIClear final : public UIVideoLayer {
public:
    using kNOTIFY = kCLEAR_NOTIFY;

    void Initialization() override;
    void DisposeObject() override;
    /// Only the first word counts.
    void Notify(EnumValue value) override;
    void OnEscapeEvent() override;
    void OnTouchBonusAds();

    /// Where flying gold or pieces land, in design units.
    Vec2 GetUIPosition(int itemCode) const;

private:
    enum class kSTATE { None, WaitEndAnimation, StageProgress, ObtainItem };

    void ShowResults(bool isVictory);
    Routine Reveal();
    Routine GrowGauge();
    Routine ShowItems();
    void CountEarnings();
    void PopUI();

    float kPLAY_GAUGE_ANIMATION = 1;
    float kPLAY_OBTAIN_ITEM_DELAY = 0.3f;
    float kGAUGE_MAX_WIDTH = 200;
    float kCOUNT_DURATION = 0.5f;
    Ref<Label> m_LabelOfChapter;
    Ref<Label> m_LabelOfStage;
    Ref<Label> m_LabelOfBest;
    Ref<Label> m_LabelOfTapToClose;
    Ref<Label> m_LabelOfEarnGold;
    Ref<Label> m_LabelOfEarnPiece;
    Ref<Label> m_LabelOfAdBonus;
    Ref<Label> m_LabelOfTotalKill;
    Ref<Label> m_LabelOfNoItem;
    Ref<Sprite> m_SpriteOfGauge;
    Ref<Sprite> m_SpriteOfChapter;
    Ref<Grid> m_Grid;
    Ref<engine::Animation> m_AnimationOfPopup;
    Ref<engine::Animation> m_AnimationOfItem;
    Ref<Node> m_RootOfAdsBonus;
    Ref<Node> m_RootOfVictory;
    Ref<Node> m_RootOfDefeat;

    std::vector<Lease<UIClearItemSlot>> m_List;
    kSTATE m_State = kSTATE::None;
    int m_ClearWaveNo = 0;
    int m_MaxWaveNo = 0;
    bool m_IsBanked = false;

    // The lists after the base class hold the public, protected and private members in that order.
    // The macro forms a pointer to each member, so renaming or removing a field without changing
    // this list does not compile.
    BOOST_DESCRIBE_CLASS(UIClear, (UIVideoLayer), (OnTouchBonusAds), (),
                         (kPLAY_GAUGE_ANIMATION, kPLAY_OBTAIN_ITEM_DELAY, kGAUGE_MAX_WIDTH, kCOUNT_DURATION,
                          m_LabelOfChapter, m_LabelOfStage, m_LabelOfBest, m_LabelOfTapToClose, m_LabelOfEarnGold,
                          m_LabelOfEarnPiece, m_LabelOfAdBonus, m_LabelOfTotalKill, m_LabelOfNoItem, m_SpriteOfGauge,
                          m_SpriteOfChapter, m_Grid, m_AnimationOfPopup, m_AnimationOfItem, m_RootOfAdsBonus,
                          m_RootOfVictory, m_RootOfDefeat))
};

}  // namespace game
