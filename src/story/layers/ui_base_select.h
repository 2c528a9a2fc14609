#pragma once

#include "engine/scene/template.h"
#include "story/layers/ui_base_vn_layer.h"
#include "widgets/label.h"
#include "widgets/sprite.h"

namespace Kelvarine {

/// One choice. The game's slot fills and shows itself; when it is touched, it hides the layer and tells the manager
/// to MoveToSelect.
class UIBaseSelectSlot : public SObject {
public:
    void DisposeObject() override;
    virtual void UpdateUI(const VNSelectData& data) = 0;

protected:
    Ref<Label> m_LabelOfText;
    Ref<Node> m_RootOfPay;
    Ref<Sprite> m_SpriteOfPayIcon;
    Ref<Label> m_LabelOfPay;
    std::optional<VNSelectData> m_Data;

    BOOST_DESCRIBE_CLASS(UIBaseSelectSlot, (SObject), (), (m_LabelOfText, m_RootOfPay, m_SpriteOfPayIcon, m_LabelOfPay),
                         ())
};

/// A column of choices, which holds the episode until the game hides it.
class UIBaseSelect : public UIBaseVNLayer {
public:
    void DisposeObject() override;
    void Hide() override;
    void Initialization() override;
    void FinishDirection() override {}
    virtual void UpdateUI(const std::vector<VNSelectData>& list);

protected:
    float kSTART_POSITION_Y = -100;
    float kCELL_HEIGHT = 80;

    std::shared_ptr<const Template> m_SelectPrefab;
    std::vector<Lease<UIBaseSelectSlot>> m_List;

    BOOST_DESCRIBE_CLASS(UIBaseSelect, (UIBaseVNLayer), (), (kSTART_POSITION_Y, kCELL_HEIGHT, m_SelectPrefab), ())
};

}  // namespace Kelvarine
