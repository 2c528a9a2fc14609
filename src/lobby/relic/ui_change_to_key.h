/*
 * Declares the screen for exchanging pieces for keys. Its owner pushes it and then calls UpdateUI
 * with a grade, on which the prices and the looks depend. Both touch handlers lead to Exchange,
 * and they are described under their names for the scene to find, along with the widgets.
 */
#pragma once

#include <vector>

#include "data/records/item_records.h"
#include "framework/core/s_layer.h"
#include "widgets/forward.h"

namespace engine {
class Animation;
}
namespace game {
using namespace Kelvarine;

/// Trades pieces for one key of a grade, or for ten. It takes no input until it has opened.
class UIChangeToKey final : public SLayer {
public:
    void UpdateUI(ChestInfoData::kGRADE grade);
    void OnEscapeEvent() override;

    void OnTouchChangeX1() { Exchange(1, GetPriceX1()); }
    void OnTouchChangeX10() { Exchange(10, GetPriceX10()); }

    int GetPriceX1() const;
    int GetPriceX10() const;

private:
    // Static, so that it can be handed to CheckMoney as a plain callback without an instance.
    static void Close();

    void UpdateNeedPiece();
    void UpdateHasPiece();
    void UpdateKeyName();
    void Exchange(int keys, int price);
    void RefreshItem();

    Color kCOLOR_OF_NORMAL;
    Color kCOLOR_OF_UNIQUE;
    Color kCOLOR_OF_LENGEND;
    Ref<Label> m_LabelOfKeyName;
    std::vector<Ref<Sprite>> m_ListOfKeySprites;
    Ref<Label> m_LabelOfx1;
    Ref<Sprite> m_SpriteOfButtonX1;
    Ref<Label> m_LabelOfx10;
    Ref<Sprite> m_SpriteOfButtonX10;
    Ref<Label> m_LabelOfHasPiece;
    // While this plays, both exchanges and the back key are ignored.
    Ref<engine::Animation> m_Animation;
    ChestInfoData::kGRADE m_Grade{};

    BOOST_DESCRIBE_CLASS(UIChangeToKey, (SLayer), (OnTouchChangeX1, OnTouchChangeX10), (),
                         (kCOLOR_OF_NORMAL, kCOLOR_OF_UNIQUE, kCOLOR_OF_LENGEND, m_LabelOfKeyName, m_ListOfKeySprites,
                          m_LabelOfx1, m_SpriteOfButtonX1, m_LabelOfx10, m_SpriteOfButtonX10, m_LabelOfHasPiece,
                          m_Animation))
};

}  // namespace game
