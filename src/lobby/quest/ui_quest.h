#pragma once

#include <vector>

#include "data/notifications.h"
#include "framework/core/s_layer.h"
#include "widgets/forward.h"

namespace game {
using namespace Kelvarine;

class UIQuestProgress;
class UIQuestSlot;

/// The quest popup: the sub quest's ladder of rewards for kills of any kind, a main quest for each enemy that can be
/// won as an ally, and the dragon, which is free for a player who has won them all.
class UIQuest final : public SLayer {
public:
    using kNOTIFY = kQUEST_NOTIFY;

    void Initialization() override;
    void Show() override;
    void Notify(EnumValue value) override;
    void OnEscapeEvent() override;
    void DisposeObject() override;

private:
    void AddMainQuestSlot();
    void AddDragonSlot();
    void RemoveEvilDragon();

    void UpdateUI();
    void UpdateTitle();
    void UpdateReward();
    void UpdatePrice();

    void OnTouchReward();
    void OnTouchFreeDragon();
    void OnTouchBuyDragon();

    Ref<UIQuestProgress> m_QuestProgress;
    Ref<Label> m_LabelOfCurrentLv;
    Ref<Label> m_LabelOfPurpose;
    Ref<Sprite> m_SpriteOfReward;
    Ref<Label> m_LabelOfRewardQty;
    /// Pulses the reward while it can be claimed.
    Ref<TweenScale> m_TweenScale;
    Ref<Node> m_RootOfClaim;
    /// Takes the reward's place at the top of the ladder.
    Ref<Node> m_RootOfAllClaimed;

    Ref<ScrollView> m_ScrollView;
    Ref<Grid> m_Grid;
    Ref<Node> m_RootOfEvilDragon;
    Ref<Sprite> m_SpriteOfFreeDragonButton;
    Ref<Label> m_LabelOfPrice;
    std::vector<Lease<UIQuestSlot>> m_List;

    BOOST_DESCRIBE_CLASS(UIQuest, (SLayer), (), (),
                         (m_QuestProgress, m_LabelOfCurrentLv, m_LabelOfPurpose, m_SpriteOfReward, m_LabelOfRewardQty,
                          m_TweenScale, m_RootOfClaim, m_RootOfAllClaimed, m_ScrollView, m_Grid, m_RootOfEvilDragon,
                          m_SpriteOfFreeDragonButton, m_LabelOfPrice, OnTouchReward, OnTouchFreeDragon,
                          OnTouchBuyDragon))
};

}  // namespace game
