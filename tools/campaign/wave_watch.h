#pragma once

#include <map>
#include <utility>

#include "campaign/diary.h"

namespace campaign {

/// Times one wave, from the start of the fight. It sees only what has changed between two looks, so a wound that is
/// healed meanwhile goes unnoticed, and a lull may seem longer than it was, but never shorter by more than a look. Two
/// units that share a cell are timed from the first look that finds them together to the last.
class WaveWatch {
public:
    WaveWatch();

    void Look();
    const WaveEntry& GetEntry() const { return m_Entry; }

private:
    void LookAtCells(double now);

    WaveEntry m_Entry;
    double m_StartTime;
    double m_LastWoundTime;
    std::map<int, int> m_HealthOfUnits;                   // by instance id
    std::map<std::pair<int, int>, double> m_SharedSince;  // by the instance ids of the two, the lower first
};

}  // namespace campaign
