#pragma once

#include "data/records/item_records.h"
#include "engine/animation/animation.h"
#include "framework/core/s_object.h"
#include "widgets/label.h"
#include "widgets/sprite.h"

namespace game {

using namespace Kelvarine;

/// A card out of the bonus chest. It is dealt face down, and if it was turned over it pays out as it is disposed.
class UIBonusSlot final : public SObject {
public:
    enum class kANIMATION { ShowPopup, FlipBonusSlot };
    BOOST_DESCRIBE_NESTED_ENUM(kANIMATION, ShowPopup, FlipBonusSlot)

    void UpdateUI(const ItemInfoData& data);
    void DisposeObject() override;
    /// Turns the card over. Only the screen's buttons lead here: a card takes no touches of its own.
    void OnTouch();
    bool IsPlayingAnimation() const { return m_Animation->IsPlaying(); }

private:
    /// Half-way through the turn.
    void __ShowItemSprite__() { ShowFace(true); }
    void ShowFace(bool isUp);
    void Grant() const;

    Ref<Sprite> m_SpriteOfBG;
    Ref<Sprite> m_SpriteOfIcon;
    Ref<Label> m_LabelOfName;
    Ref<Label> m_LabelOfQty;
    Ref<engine::Animation> m_Animation;

    ItemInfoData m_Data;  // a copy of the row, whose INDEX is the item's code if the card gives an item
    int m_ObtainValue = 0;
    bool m_IsOpen = false;

    BOOST_DESCRIBE_CLASS(UIBonusSlot, (SObject), (), (),
                         (m_SpriteOfBG, m_SpriteOfIcon, m_LabelOfName, m_LabelOfQty, m_Animation, __ShowItemSprite__))
};

}  // namespace game
