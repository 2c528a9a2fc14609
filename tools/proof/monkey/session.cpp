/*
 * Plays one seeded session per trial, counts what it came across, and at the end sets those counts
 * against all that the prefabs have to offer. PlaySession writes its counts under a few fixed keys
 * and prefixes, and Report tells them apart in the tally by the same ones, so the two must change
 * together. Survey gathers the full lists of screens and handlers from a game of its own, and
 * ReportReach subtracts what was met.
 */
#include <algorithm>
#include <filesystem>
#include <set>

#include <fmt/format.h>

#include "engine/core/enums.h"
#include "engine/core/files.h"
#include "engine/core/temp_folder.h"
#include "engine/draw/screen.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "playtest/game_keys.h"
#include "playtest/targets.h"
#include "proof/checks.h"
#include "proof/harness/players.h"
#include "proof/harness/scripted_server.h"
#include "proof/monkey/inspector.h"
#include "proof/monkey/monkey.h"

namespace proof {
namespace {

using namespace engine;
using Names = std::set<std::string>;

// The budget of a whole session, shared by both calls of Play rather than given to each.
constexpr int kSESSION_SECONDS = 10 * 60;
constexpr int kLOOKS_PER_PICTURE = 25;

constexpr auto kSECONDS = "seconds";
constexpr auto kTOUCHED = "touched ";
constexpr auto kSEEN = "seen ";
constexpr auto kWAVE = "wave ";

void PlaySession(std::uint64_t seed) {
    Dice dice(seed);
    const TempFolder folder;
    // Seeds that follow one another go through the kinds of progress in turn.
    const auto progress = kMEMBERS_OF<kPROGRESS>[seed % std::size(kMEMBERS_OF<kPROGRESS>)].value;
    playtest::Launch launch = MakeLaunch(folder.Path(), dice);
    launch.player = MakePlayer(progress, dice);
    if (dice.OneIn(2)) ScriptedServer::Install(launch, ScriptedServer::UsualRecord().Dump());
    Note(fmt::format("{} player, {}x{}", EnumName(progress), launch.size->x, launch.size->y));

    Monkey monkey(launch, dice);
    Inspector inspector;
    Names sights;
    // Counts a sight once a session, however often it is looked at, so its total says how many
    // sessions met it. Touches are counted every time.
    const auto see = [&](const std::string& sight) {
        if (sights.insert(sight).second) Count(sight);
    };
    monkey.onTouch = [](const std::string& handler) { Count(kTOUCHED + handler); };
    monkey.onLook = [&](const playtest::State& state) {
        inspector.Inspect(state);
        for (const std::string& layer : state.layers) see(kSEEN + layer);
        if (!state.units.empty()) see(kWAVE + state.run["STAGE_NO"].Dump() + '-' + state.run["WAVE_NO"].Dump());
        if (dice.OneIn(kLOOKS_PER_PICTURE)) DrawScreen();
    };

    // Now and then the window is closed on whatever is going on.
    if (dice.OneIn(3)) {
        monkey.Play(dice.Float(0, kSESSION_SECONDS));
        monkey.Restart();
    }
    // Only what is left of the budget: if 240 seconds went by before the restart, about 360
    // remain.
    monkey.Play(static_cast<float>(kSESSION_SECONDS - monkey.SecondsPlayed()));
    // This throws when no way leads back, so a session that got stuck fails here, before its
    // seconds are counted.
    monkey.GoToLobby();
    Count(kSECONDS, std::llround(monkey.SecondsPlayed()));
}

/// All that the templates hold for a monkey to find.
struct Survey {
    // Puts every prefab outside the scene folder under the root of a game at its title, then asks
    // all components for their names. The names are copied, so they outlast the game, which ends
    // with this constructor.
    Survey() {
        playtest::Driver game;
        playtest::Launch launch;
        launch.dataFolder = folder.Path();
        game.Start(launch);
        game.Until("UITitle.OnTouchToStart");
        const std::filesystem::path resources = ProgramFolder() + "/assets/resources";
        for (const auto& file : std::filesystem::recursive_directory_iterator(resources / "Prefabs")) {
            const std::string path = file.path().lexically_relative(resources).replace_extension();
            if (!file.is_directory() && !path.starts_with("Prefabs/Scene/"))
                Instantiate(path, Node::FindWithTag("UIRoot"));
        }
        for (Component* component : Scene::Get().AllComponents()) {
            if (playtest::IsScreen(*component)) screens.emplace(component->ClassName());
            for (std::string& handler : playtest::TouchHandlers(*component)) handlers.insert(std::move(handler));
        }
    }

    TempFolder folder;
    Names screens, handlers;
};

// Takes the names by value and strikes out those that were met, so what remains is the list to
// print. With 37 of 40 met, it prints "37 of 40" and the three others.
void ReportReach(std::string_view what, Names all, const std::string& prefix, const Tally& tally) {
    const std::size_t total = all.size();
    std::erase_if(all, [&](const std::string& name) { return tally.contains(prefix + name); });
    fmt::print("{:>9} of {} {}{}{}\n", total - all.size(), total, what, all.empty() ? "" : "; not ",
               fmt::join(all, " "));
}

void Report(const Tally& tally) {
    std::int64_t seconds = 0, touches = 0, waves = 0;
    for (const auto& [what, amount] : tally) {
        if (what == kSECONDS) seconds += amount;
        if (what.starts_with(kTOUCHED)) touches += amount;
        // Each wave has its own key, so keys are counted here, not amounts.
        if (what.starts_with(kWAVE)) ++waves;
    }
    fmt::print("{:>9.2f} hours played\n{:>9} aimed touches\n{:>9} different waves\n",
               static_cast<double>(seconds) / 3600, touches, waves);
    const Survey survey;
    ReportReach("screens", survey.screens, kSEEN, tally);
    ReportReach("handlers", survey.handlers, kTOUCHED, tally);
}

}  // namespace

const Series kMONKEY{"monkey", "Ten minutes of random play a trial", 120, PlaySession, Report};

}  // namespace proof
