/*
 * Declares the relic popup, whose state is the row and level given to UpdateUI and a slot leased
 * from the pool. Price and texts are derived from these when needed, so nothing else has to be
 * kept in step. The class description names the touch handlers and the template references, so a
 * renamed member must be renamed there as well.
 */
#pragma once

#include <string>
#include <vector>

#include "data/rows.h"
#include "framework/core/s_layer.h"
#include "lobby/relic/relic_rules.h"
#include "widgets/forward.h"

namespace engine {
class Animation;
}
namespace game {
using namespace Kelvarine;

class UIRelicItemSlot;

/// One relic in detail, with the buttons that level it up and that put it on or take it off. It takes no input until
/// it has opened.
class UIRelicPopup final : public SLayer {
public:
    static void Open(const Row<ItemData>& data, int currentLevel);

    // Has to run before a touch is handled, since the handlers read through m_Data without testing
    // it. Open does so while pushing the screen.
    void UpdateUI(Row<ItemData> data, int currentLevel);
    void OnEscapeEvent() override;
    void DisposeObject() override;

    void OnTouchEquip();
    void OnTouchLevelUp();

private:
    static void Close();

    // The price of the step up from m_CurrentLevel, or empty if there is none. It is looked up
    // anew on each call and so follows a level-up by itself.
    std::optional<RelicPrice> TryGetLevelUpCondition() const {
        return FindRelicPrice(m_Data->ITEM_CODE, m_CurrentLevel);
    }
    void UpdateLevelUpButton();
    void UpdateExplain();
    void ShowLevelUp();

    std::vector<std::string> kRIBBON_OF_GRADE;  // from C up
    Ref<Sprite> m_SpriteOfRibbon;
    Ref<Node> m_TransOfSlot;
    Ref<Label> m_LabelOfName;
    Ref<Label> m_LabelOfGrade;
    Ref<Label> m_LabelOfComment;
    Ref<Label> m_LabelOfExplain;
    Ref<Label> m_LabelOfNeedGold;
    Ref<Label> m_LabelOfEquip;
    Ref<engine::Animation> m_Animation;
    Ref<Node> m_RootOfLevelUpButton;
    Ref<Node> m_RootOfMaxLevelButton;
    Ref<Sprite> m_SpriteOfLevelUpButton;

    Row<ItemData> m_Data;
    // Set by the caller of Open and raised by ShowLevelUp.
    int m_CurrentLevel = 0;
    Lease<UIRelicItemSlot> m_ItemSlot;

    BOOST_DESCRIBE_CLASS(UIRelicPopup, (SLayer), (OnTouchEquip, OnTouchLevelUp), (),
                         (kRIBBON_OF_GRADE, m_SpriteOfRibbon, m_TransOfSlot, m_LabelOfName, m_LabelOfGrade,
                          m_LabelOfComment, m_LabelOfExplain, m_LabelOfNeedGold, m_LabelOfEquip, m_Animation,
                          m_RootOfLevelUpButton, m_RootOfMaxLevelButton, m_SpriteOfLevelUpButton))
};

}  // namespace game
