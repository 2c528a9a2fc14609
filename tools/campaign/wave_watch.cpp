#include "campaign/wave_watch.h"

#include <algorithm>

#include "battle/manager/in_game_manager.h"
#include "battle/units/base_unit.h"
#include "engine/core/time.h"

namespace campaign {

using namespace game;
using engine::Time;

WaveWatch::WaveWatch() : m_StartTime(Time::Real()), m_LastWoundTime(Time::Real()) {
    Look();
}

void WaveWatch::Look() {
    const double now = Time::Real();
    m_Entry.seconds = static_cast<float>(now - m_StartTime);
    m_Entry.longestLull = std::max(m_Entry.longestLull, static_cast<float>(now - m_LastWoundTime));

    int heroHealth = 0, fullHeroHealth = 0;
    for (const BaseUnit* unit : InGameManager::Instance().GetUnits()) {
        const BaseUnitData& data = *unit->GetData();
        if (data.Hp < std::exchange(m_HealthOfUnits[unit->GetInstanceID()], data.Hp)) m_LastWoundTime = now;

        if (unit->IsUnitType(kUNIT_TYPE::Hero)) {
            if (unit->IsAlive() && !unit->IsGhost()) heroHealth += data.Hp;
            fullHeroHealth += data.MaxHp;
        } else if (unit->IsUnitType(kUNIT_TYPE::Enemy)) {
            m_Entry.hasBoss |= InGameManager::GetClassType(data.INDEX) == kCLASS_TYPE::Boss;
        }
    }
    m_Entry.health = static_cast<float>(heroHealth) / static_cast<float>(std::max(fullHeroHealth, 1));
}

}  // namespace campaign
