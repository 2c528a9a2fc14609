#include <fmt/core.h>

#include "engine/core/temp_folder.h"
#include "engine/draw/screen.h"
#include "proof/checks.h"
#include "proof/harness/players.h"
#include "proof/monkey/monkey.h"
#include "proof/mutations/inputs.h"

namespace proof {
namespace {

using namespace engine;

constexpr int kINPUTS_PER_TRIAL = 250;
constexpr int kLOOKS_PER_PICTURE = 5;

void ReadMany(const InputKind& kind, Dice& dice) {
    const TempFolder folder;
    playtest::Driver game;
    game.Start(MakeLaunch(folder.Path(), dice));
    game.Until("UITitle.OnTouchToStart");
    for (int i = kind.played; i < kINPUTS_PER_TRIAL; ++i) {
        Note(fmt::format("---- {}: reading number {}", kind.name, i));
        kind.read(dice);
    }
    Count(fmt::format("{} read", kind.name), kINPUTS_PER_TRIAL - kind.played);
}

/// Warnings and absurd numbers are in order here. A crash or a hang is not, nor is a screen with no way out.
void PlayOne(const InputKind& kind, Dice& dice) {
    Note(fmt::format("---- {}: playing one", kind.name));
    const TempFolder folder;
    playtest::Launch launch = MakeLaunch(folder.Path("player"), dice);
    launch.extraAssets = folder.Path("assets");
    launch.player = MakePlayer(dice.OneIn(2) ? kPROGRESS::Middle : kPROGRESS::Late, dice);
    kind.plant(launch, dice);

    Monkey monkey(launch, dice);
    bool isAdmitted = false;
    monkey.onLook = [&](const playtest::State& state) {
        // A game that has just started again shows no screen at all yet, and is not past the title either.
        isAdmitted = !state.layers.empty() && !state.HasLayer("UILogo") && !state.HasLayer("UITitle");
        if (dice.OneIn(kLOOKS_PER_PICTURE)) DrawScreen();
    };
    monkey.Play(kind.seconds / 2);
    if (isAdmitted || !kind.mayBarTheWay) {
        monkey.GoToLobby();
        monkey.Fight(kind.seconds);
    }
    if (isAdmitted || !kind.mayBarTheWay) monkey.GoToLobby();
    Count(fmt::format("{} played", kind.name));
}

void TryInputs(std::uint64_t seed) {
    Dice dice(seed);
    const InputKind& kind = InputKinds()[seed % InputKinds().size()];
    ReadMany(kind, dice);
    for (int i = 0; i < kind.played; ++i) PlayOne(kind, dice);
}

}  // namespace

const Series kMUTATIONS{"mutations", "250 spoiled inputs of one kind a trial", 402, TryInputs};

}  // namespace proof
