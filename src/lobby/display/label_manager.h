#pragma once

#include <map>

#include "framework/core/singleton.h"

namespace widgets {
class Label;
}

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
    std::map<kLABEL, RoutineHandle> m_Dic;
};

}  // namespace game
