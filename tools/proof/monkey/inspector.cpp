#include "proof/monkey/inspector.h"

#include <fmt/format.h>

#include "engine/core/time.h"
#include "playtest/game_keys.h"
#include "proof/harness/diary.h"
#include "proof/harness/players.h"

namespace proof {
namespace {

using namespace engine;

constexpr float kLONGEST_STANDSTILL = 180;  // seconds of battle

[[noreturn]] void Fail(const std::string& reason) {
    throw std::runtime_error(reason);
}

/// Every number in the two records counts something.
void CheckCounts(const Json& value, std::string_view key) {
    if (value.AsDouble() < 0) Fail(fmt::format("{} is {}", key, value.Dump()));
    for (const Json& item : value.Items()) CheckCounts(item, key);
    for (const auto& [name, member] : value.Members()) CheckCounts(member, name);
}

}  // namespace

void Inspector::Inspect(const playtest::State& state) {
    if (!state.warnings.empty()) Fail(fmt::format("warnings: {}", fmt::join(state.warnings, "; ")));
    for (const playtest::VisibleLabel& label : state.labels) {
        if (label.text.find_first_of("{}") != label.text.npos) Fail("a blank was not filled in: " + label.text);
    }
    for (const Json& unit : state.units) {
        const int health = unit["hp"].AsInt();
        if (health < 0 || health > unit["max_hp"].AsInt()) Fail("impossible health: " + unit.Dump());
    }
    CheckCounts(state.run, "run");
    CheckSaved(state.player);
    CheckBattleMoves(state);
}

/// Between two frames no transaction is under way, so all that was won is stored.
void Inspector::CheckSaved(const Json& player) {
    if (player.IsNull() || player == m_LastSaved) return;
    CheckCounts(player, "player");
    const Json stored = playtest::StoredPlayer();
    if (!stored.IsNull() && !HaveSameProgress(player, stored)) {
        Fail(fmt::format("the record is\n{}\nbut what is stored is\n{}", player.Dump(), stored.Dump()));
    }
    m_LastSaved = player;
}

/// The pause button always leads out of a battle, so reaching the lobby does not show that it could have been won.
void Inspector::CheckBattleMoves(const playtest::State& state) {
    std::string battle = state.run["WAVE_NO"].Dump();
    for (const Json& unit : state.units) battle += ' ' + unit["hp"].Dump();

    const std::int64_t frames = state.frame - std::exchange(m_LastFrame, state.frame);
    const bool standsStill = state.HasLayer("UIInGame") && battle == m_LastBattle && frames >= 0;
    m_IdleTime = standsStill ? m_IdleTime + static_cast<float>(frames) * Time::kFRAME * state.time_scale : 0;
    m_LastBattle = std::move(battle);
    if (m_IdleTime > kLONGEST_STANDSTILL) Fail("the battle stands still: " + Json(state.units).Dump());
}

}  // namespace proof
