#pragma once

#include <map>

#include "campaign/diary.h"

namespace campaign {

/// Times one wave, from the start of the fight. It sees only what has changed between two looks, so a wound that is
/// healed meanwhile goes unnoticed, and a lull may seem longer than it was, but never shorter by more than a look.
class WaveWatch {
public:
    WaveWatch();

    void Look();
    const WaveEntry& GetEntry() const { return m_Entry; }

private:
    WaveEntry m_Entry;
    double m_StartTime;
    double m_LastWoundTime;
    std::map<int, int> m_HealthOfUnits;  // by instance id
};

}  // namespace campaign
