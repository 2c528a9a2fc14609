#pragma once

#include <string>

#include "data/rows.h"
#include "framework/core/s_object.h"
#include "widgets/forward.h"

namespace game {
using namespace Kelvarine;

struct QuestMainData;
struct UserQuestKillData;

/// The hunt for one kind of enemy. Its first claim wins that enemy as an ally, and each later one gives it a level.
class UIQuestSlot final : public SObject {
public:
    void UpdateUI(Row<QuestMainData> data);
    void UpdateUI();
    void SetClaimCallback(Action onClaimed) { m_OnClaimed = std::move(onClaimed); }
    void DisposeObject() override;

private:
    int GetClaimedSteps() const;

    void UpdateUnknown();
    void UpdateLevel();
    void UpdatePurpose();
    void UpdateButton(bool isShown, const char* look, std::string text);
    void OnTouch();

    Color kCOLOR_SHORT;
    Color kCOLOR_REACHED;
    Ref<Sprite> m_SpriteOfEnemy;
    Ref<Sprite> m_SpriteOfFace;
    Ref<Sprite> m_SpriteOfGauge;
    Ref<Sprite> m_SpriteOfButtonBG;
    Ref<Label> m_LabelOfName;
    Ref<Label> m_LabelOfLevel;
    Ref<Label> m_LabelOfPurpose;
    Ref<Label> m_LabelOfReward;
    Ref<Node> m_RootOfLevel;
    Ref<Node> m_RootOfUnknown;
    Ref<Node> m_RootOfProgress;
    Ref<Node> m_RootOfButton;
    /// Celebrates a claim whenever it is shown.
    Ref<Node> m_RootOfCheer;

    Row<QuestMainData> m_Data;
    /// Null until the first kill.
    Row<UserQuestKillData> m_UserQuestKillData;
    Action m_OnClaimed;

    BOOST_DESCRIBE_CLASS(UIQuestSlot, (SObject), (), (),
                         (kCOLOR_SHORT, kCOLOR_REACHED, m_SpriteOfEnemy, m_SpriteOfFace, m_SpriteOfGauge,
                          m_SpriteOfButtonBG, m_LabelOfName, m_LabelOfLevel, m_LabelOfPurpose, m_LabelOfReward,
                          m_RootOfLevel, m_RootOfUnknown, m_RootOfProgress, m_RootOfButton, m_RootOfCheer, OnTouch))
};

}  // namespace game
