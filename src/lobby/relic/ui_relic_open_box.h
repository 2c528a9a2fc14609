#pragma once

#include <vector>

#include "data/records/item_records.h"
#include "framework/core/s_layer.h"
#include "widgets/forward.h"

namespace game {
using namespace Kelvarine;

/// The chest that rattles and bursts open. It closes at the end of its clip, on a touch or on the back key.
class UIRelicOpenBox final : public SLayer {
public:
    /// Plays the opening, and then presents the rewards. They are saved already: this only shows them, so the player
    /// may cut it short or quit.
    static void Play(ChestInfoData::kGRADE grade, const std::vector<ItemData>& rewards);

    void UpdateUI(ChestInfoData::kGRADE grade);
    void OnEscapeEvent() override;

private:
    std::vector<Ref<Sprite>> m_ListOfSprites;

    BOOST_DESCRIBE_CLASS(UIRelicOpenBox, (SLayer), (), (), (m_ListOfSprites))
};

}  // namespace game
