#pragma once

#include "framework/core/s_layer.h"
#include "widgets/label.h"

namespace game {

using namespace Kelvarine;

/// The gold and the pieces that the run has earned. It counts what it is told, and does not read the run record.
class UIInGameTopBar final : public SLayer {
public:
    /// Adds gold or pieces to the run record, and to the bar if that is open. Other codes add nothing.
    static void Earn(int itemCode, int qty);

    void Initialization() override;
    /// Counts `qty` more gold or pieces.
    void UpdateUI(int itemCode, int qty);

private:
    float kCOUNT_DURATION = 0.5f;
    Ref<Node> m_RootOfGold;
    Ref<Label> m_LabelOfGold;
    Ref<Node> m_RootOfPiece;
    Ref<Label> m_LabelOfPiece;
    int m_CurrentGold = 0;
    int m_CurrentPiece = 0;

    BOOST_DESCRIBE_CLASS(UIInGameTopBar, (SLayer), (), (),
                         (kCOUNT_DURATION, m_RootOfGold, m_LabelOfGold, m_RootOfPiece, m_LabelOfPiece))
};

}  // namespace game
