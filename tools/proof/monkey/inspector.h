#pragma once

#include <cstdint>
#include <string>

#include "playtest/state.h"

namespace proof {

/// Looks over the monkey's shoulder, and fails the trial at the sight of anything that sound content and a sound record
/// must never lead to.
class Inspector {
public:
    void Inspect(const playtest::State& state);

private:
    void CheckSaved(const engine::Json& player);
    void CheckBattleMoves(const playtest::State& state);

    engine::Json m_LastSaved;
    std::string m_LastBattle;
    std::int64_t m_LastFrame = 0;
    float m_IdleTime = 0;
};

}  // namespace proof
