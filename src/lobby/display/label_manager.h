#pragma once

#include <map>

#include "framework/core/singleton.h"
#include "widgets/forward.h"

namespace game {
using namespace Kelvarine;

/// Counts the number on a label up or down to a new one. Each counter has one count at a time.
class LabelManager final : public SingletonGameObject<LabelManager> {
public:
    enum class kLABEL { InGameGold, InGamePiece, MainGold, MainGem, MainPiece, ClearGold, ClearPiece };

    /// Counts on from whatever the label shows, over `duration` seconds of game time.
    void PlayNumberEffect(kLABEL type, Label& label, int dest, float duration);
    void DisposeObject() override;

private:
    struct Count {
        Ref<Label> label;
        int src, dest;
        float duration;
        float time = 0;

        /// Moves the label on by a frame. False when there is no more to do.
        bool Step();
    };

    // Not a routine for each count: one that is replaced in every frame would never get to its first step.
    void FrameStep() override;

    std::map<kLABEL, Count> m_Dic;
};

}  // namespace game
