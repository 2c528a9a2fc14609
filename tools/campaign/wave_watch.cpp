/*
 * Compares the units as they are now with what the look before stored, and folds the outcome into
 * one running entry. Look reads the clock once, finds wounds from falls in health, sums up the
 * heroes and hands the same time to LookAtCells, which times pairs on one cell. The constructor
 * takes the first look, so later ones have something to compare with.
 */
#include "campaign/wave_watch.h"

#include <algorithm>

#include <fmt/format.h>

#include "battle/grid/path_finder.h"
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
    // Comes before this look's wounds are read, so that a lull which ends now is still counted up
    // to now.
    m_Entry.longestLull = std::max(m_Entry.longestLull, static_cast<float>(now - m_LastWoundTime));

    int heroHealth = 0, fullHeroHealth = 0;
    for (const BaseUnit* unit : InGameManager::Instance().GetUnits()) {
        const BaseUnitData& data = *unit->GetData();
        // A unit seen for the first time finds 0 here, so health of 0 or more is stored without
        // passing for a wound. A fall from 80 to 65 restarts the lull.
        if (data.Hp < std::exchange(m_HealthOfUnits[unit->GetInstanceID()], data.Hp)) m_LastWoundTime = now;

        if (unit->IsUnitType(kUNIT_TYPE::Hero)) {
            // A dead hero or a ghost adds nothing here but still counts below: of two heroes of
            // 100, one dead and one at 50, the share is 50 / 200 = 0.25.
            if (unit->IsAlive() && !unit->IsGhost()) heroHealth += data.Hp;
            fullHeroHealth += data.MaxHp;
        } else if (unit->IsUnitType(kUNIT_TYPE::Enemy)) {
            m_Entry.hasBoss |= InGameManager::GetClassType(data.INDEX) == kCLASS_TYPE::Boss;
        }
    }
    m_Entry.health = static_cast<float>(heroHealth) / static_cast<float>(std::max(fullHeroHealth, 1));
    LookAtCells(now);
}

/// Every living unit on the grid, ghosts too, stands on the cell in its record; the allies' dragon stands off it.
void WaveWatch::LookAtCells(double now) {
    const PathFinder& grid = PathFinder::Instance();
    std::multimap<int, const BaseUnit*> unitsByCell;
    for (const BaseUnit* unit : InGameManager::Instance().GetUnits()) {
        if (!unit->IsAlive()) continue;
        const MatrixData& cell = unit->GetMatrixData();
        if (cell.ROW < 0 || cell.COL < 0 || cell.ROW >= grid.MaxRow() || cell.COL >= grid.MaxCol()) continue;
        unitsByCell.emplace(grid.GetMatrixIndex(cell), unit);
    }

    std::map<std::pair<int, int>, double> sharedSince;
    for (auto first = unitsByCell.begin(); first != unitsByCell.end(); ++first) {
        for (auto second = std::next(first); second != unitsByCell.end() && second->first == first->first; ++second) {
            const BaseUnit* one = first->second;
            const BaseUnit* other = second->second;
            if (one->GetInstanceID() > other->GetInstanceID()) std::swap(one, other);
            const std::pair ids{one->GetInstanceID(), other->GetInstanceID()};
            const auto earlier = m_SharedSince.find(ids);
            const double since = earlier == m_SharedSince.end() ? now : earlier->second;
            sharedSince.emplace(ids, since);
            if (now - since > m_Entry.longestShare || m_Entry.sharers.empty()) {
                m_Entry.longestShare = static_cast<float>(now - since);
                m_Entry.sharers = fmt::format("{} and {}", one->ClassName(), other->ClassName());
            }
        }
    }
    // Pairs not met in this look drop out, so two units that part and meet again are timed anew.
    m_SharedSince = std::move(sharedSince);
}

}  // namespace campaign
