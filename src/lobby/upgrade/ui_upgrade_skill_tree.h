#pragma once

#include <vector>

#include "data/notifications.h"
#include "framework/core/s_layer.h"
#include "widgets/forward.h"

namespace game {
using namespace Kelvarine;

class UIUpgradeSkillSlot;
struct BaseSkillData;

/// Where a hero's skill points are spent: the skills and the buffs on a circle round the hero's symbol, the first over
/// the top and the others under the bottom.
class UIUpgradeSkillTree final : public SLayer {
public:
    using kNOTIFY = kSKILL_TREE_NOTIFY;

    void Initialization() override;
    void UpdateUI(int heroIndex);
    void OnEscapeEvent() override;
    void Notify(EnumValue value) override;
    void ReceiveObject(EnumValue value, SObject* object) override;
    void DisposeObject() override;

    void OnTouchUpgrade();
    void OnTouchSymbol();

private:
    using Slots = std::vector<Lease<UIUpgradeSkillSlot>>;

    void CreateSkill();
    void CreateBuff();
    Slots CreateBranch(const auto& rows, bool isBuff, float firstAngle);
    /// A blank node on the circle, that many degrees clockwise from the top.
    UIUpgradeSkillSlot& MakeSlot(float angle) const;
    void UpdateHeroSymbol();
    void UpdateSP();
    void UpdateLine();
    void OnSelectedSkill(const BaseSkillData& data, bool isBuff);
    void ShowLevelUp();

    float kRADIUS = 200;
    Ref<Node> m_TransOfSkillTree;
    Ref<Sprite> m_SpriteOfSky;
    Ref<Label> m_LabelOfDesc;
    Ref<Label> m_LabelOfSP;
    Ref<Node> m_RootOfButton;
    Ref<Sprite> m_SpriteOfUpgradeButton;
    Ref<Sprite> m_SpriteOfSymbolBG;
    Ref<Sprite> m_SpriteOfSymbol;
    Ref<Node> m_RootOfFocus;
    Ref<Node> m_RootOfHint;  // stands in for the description while there is none
    Ref<Node> m_RootOfConnectSkill;
    Ref<Node> m_RootOfConnectBuff;
    std::vector<Ref<Sprite>> m_ListOfSkillLine;
    std::vector<Ref<Sprite>> m_ListOfBuffLine;

    int m_HeroIndex = 0;
    Slots m_ListOfSkill;
    Slots m_ListOfBuff;
    Lease<UIUpgradeSkillSlot> m_SelectedSlot;

    BOOST_DESCRIBE_CLASS(UIUpgradeSkillTree, (SLayer), (OnTouchUpgrade, OnTouchSymbol), (),
                         (kRADIUS, m_TransOfSkillTree, m_SpriteOfSky, m_LabelOfDesc, m_LabelOfSP, m_RootOfButton,
                          m_SpriteOfUpgradeButton, m_SpriteOfSymbolBG, m_SpriteOfSymbol, m_RootOfFocus, m_RootOfHint,
                          m_RootOfConnectSkill, m_RootOfConnectBuff, m_ListOfSkillLine, m_ListOfBuffLine))
};

}  // namespace game
