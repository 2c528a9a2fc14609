#pragma once

#include <vector>

#include "data/records/item_records.h"
#include "framework/core/s_layer.h"

namespace widgets {
class Sprite;
}

namespace game {
using namespace Kelvarine;

/// The chest that rattles and bursts open. It closes at the end of its clip, on a touch or on the back key; whoever
/// pushed it shows the rewards from its dispose action.
class UIRelicOpenBox final : public SLayer {
public:
    void UpdateUI(ChestInfoData::kGRADE grade);
    void OnEscapeEvent() override;

private:
    std::vector<Ref<Sprite>> m_ListOfSprites;

    BOOST_DESCRIBE_CLASS(UIRelicOpenBox, (SLayer), (), (), (m_ListOfSprites))
};

}  // namespace game
