#pragma once

#include <map>

#include "data/enumerations.h"
#include "data/notifications.h"
#include "framework/core/s_layer.h"
#include "widgets/label.h"

namespace game {
using namespace Kelvarine;

/// The gem, gold and piece counters. A transaction has it note the counts beforehand, and tells it afterwards to move
/// those that changed.
class UITopBar final : public SLayer {
public:
    using kNOTIFY = kTOP_BAR_NOTIFY;

    void Initialization() override;
    void Hide() override;
    void Notify(EnumValue value) override;

    /// With `isShowDirection` the currency flies in first, and the count starts as it lands.
    void UpdateQty(Label& label, int itemCode, bool isShowDirection);
    void UpdateAll();
    void DumpItem();
    void ChangeLayer(kLAYER layerName);
    /// Where the counter of that currency is, in design units from the screen's centre.
    Vec2 GetUIPosition(int itemCode) const;

private:
    // The counters take a touch only to keep it from whatever lies beneath them.
    void OnTouchGem() {}
    void OnTouchGold() {}
    void OnTouchPiece() {}

    /// Null for an item that has no counter.
    Label* FindLabel(int itemCode) const;

    Ref<Node> m_RootOfGem, m_RootOfGold, m_RootOfPiece;
    Ref<Label> m_LabelOfGem, m_LabelOfGold, m_LabelOfPiece;
    std::map<int, int> m_DicOfItem;

    BOOST_DESCRIBE_CLASS(UITopBar, (SLayer), (), (),
                         (m_RootOfGem, m_RootOfGold, m_RootOfPiece, m_LabelOfGem, m_LabelOfGold, m_LabelOfPiece,
                          OnTouchGem, OnTouchGold, OnTouchPiece))
};

}  // namespace game
