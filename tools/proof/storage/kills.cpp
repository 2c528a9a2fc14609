/*
 * Kills a child again and again amid its transactions, and checks that the stored record holds
 * whole transactions and no more than one beyond those that called back. Each life first checks
 * what the last one left, then carries on from there without end. The parent adds up the callbacks
 * from each dead child's diary, and the next child starts with that sum, so the adding must be
 * done before the next child is made.
 */
#include <chrono>
#include <thread>

#include <fmt/core.h>

#include "data/constants.h"
#include "data/data_manager.h"
#include "data/network_manager.h"
#include "engine/core/temp_folder.h"
#include "playtest/game_keys.h"
#include "proof/checks.h"
#include "proof/harness/child.h"
#include "proof/harness/players.h"

// The victim goes round three transactions: it finds pieces, changes them for a key, and with the key opens a chest
// that holds one gold. So its record tells how many it has done, and one that was stored by halves does not add up.

namespace proof {
namespace {

using namespace engine;
using namespace game;
using namespace std::chrono;

constexpr int kKILLS_PER_TRIAL = 10;
constexpr int kCHESTS = 1'000'000;
constexpr int kPIECES_PER_KEY = 300;
constexpr auto kGRADE = ChestInfoData::kGRADE::Basic;
constexpr int kLONGEST_DELAY = 30'000;  // microseconds: a hundred transactions or so, and several good copies
constexpr auto kCALLED_BACK = "transactions called back";

Json MakeVictim(Dice& dice) {
    Json player = MakePlayer(kPROGRESS::Late, dice);
    // Replacing the whole item list leaves no gold, pieces or keys, so the count of transactions
    // starts at zero.
    player.Set("ITEM", Json::Array{Json::Object{{"ITEM_CODE", ChestInfoData::GetChestCode(kGRADE)}, {"QTY", kCHESTS}}});
    return player;
}

int TransactionsOnRecord() {
    const DataManager& data = DataManager::Instance();
    const int pieces = data.GetItemCount(Constants::kITEM_PIECE), keys = data.GetKeyItemCount(kGRADE);
    const int gold = data.GetItemCount(Constants::kITEM_GOLD);
    // Each transaction leaves its own trace. With 7 gold, 300 pieces, no key and 999,993 chests,
    // the step is 1 and the result 3 * 7 + 1 = 22. Pieces and a key together match no step and
    // fail the check.
    const int step = keys > 0 ? 2 : pieces > 0 ? 1 : 0;
    Require(pieces == (step == 1 ? kPIECES_PER_KEY : 0) && keys == (step == 2 ? 1 : 0) &&
                gold + data.GetChestItemCount(kGRADE) == kCHESTS,
            "the record does not add up: " + playtest::PlayerRecord()["ITEM"].Dump());
    return 3 * gold + step;
}

// The number of transactions done is also the number of the next one: after 22, 22 % 3 = 1 changes
// the pieces for a key.
void Transact(int number, const NetworkManager::Callback& callback) {
    NetworkManager& network = NetworkManager::Instance();
    switch (number % 3) {
        case 0: return network.ReqObtainMoney(Constants::kITEM_PIECE, kPIECES_PER_KEY, callback);
        case 1: return network.ReqChangeToKey(kGRADE, kPIECES_PER_KEY, 1, callback);
        case 2: return network.ReqOpenChest({{Constants::kITEM_GOLD, 1}}, kGRADE, callback);
    }
}

/// Starts the game on what the last life left behind.
void Revive(playtest::Driver& game, const playtest::Launch& launch, const Json& original, std::int64_t calledBack) {
    game.Start(launch);
    game.Until("UITitle.OnTouchToStart");
    // The kill may have come between storing one and calling back.
    const int onRecord = TransactionsOnRecord();
    Require(onRecord == calledBack || onRecord == calledBack + 1,
            fmt::format("{} transactions had called back, and the record holds {}", calledBack, onRecord));
    // Makes up for the callback that the kill cut off. If 22 had called back and the record holds
    // 23, this one count brings the parent's sum level again.
    if (onRecord > calledBack) Count(kCALLED_BACK);

    Json rest = playtest::PlayerRecord();
    // Only the items may differ from the original, so they are put back before the comparison.
    rest.Set("ITEM", original["ITEM"]);
    Require(HaveSameProgress(rest, original), "the rest of the record has changed: " + rest.Dump());
}

void KillOverAndOver(std::uint64_t seed) {
    Dice dice(seed);
    const TempFolder folder;
    playtest::Launch launch = MakeLaunch(folder.Path(), dice);
    const Json original = launch.player = MakeVictim(dice);
    playtest::Driver().Start(launch);
    launch.player = {};

    std::int64_t calledBack = 0;
    const auto live = [&] {
        playtest::Driver game;
        Revive(game, launch, original, calledBack);
        for (int number = TransactionsOnRecord();; ++number) {
            Transact(number, [] { Count(kCALLED_BACK); });
            // As 8 and 3 share no factor, the steps fall after each kind of transaction in turn:
            // number 0 is of kind 0, 8 of kind 2, 16 of kind 1.
            if (number % 8 == 0) game.Step();
        }
    };
    const auto kill = [&](Child& victim, std::string_view when) {
        std::this_thread::sleep_for(microseconds(dice.Int(0, kLONGEST_DELAY)));
        victim.Kill();
        Diary diary = Diary::Read(victim.Output());
        // A child that ended by itself, as after a failed check in Revive, does not count as
        // killed and fails the trial here.
        Require(victim.WasKilled() && diary.messages.empty(), "after a kill:\n" + diary.Ending(40));
        calledBack += diary.tally[kCALLED_BACK];
        Count(fmt::format("kills {}", when));
    };

    for (int kills = 0; kills < kKILLS_PER_TRIAL; ++kills) {
        Child victim(live);
        while (!victim.HasEnded() && victim.Output().empty()) Child::Listen(std::array{&victim});
        // The delay begins once the child has put something out, or has ended.
        kill(victim, "amid transactions");
        if (!dice.OneIn(3)) continue;

        // There is no wait for output here, so the kill can strike while Revive is still at work.
        Child recovering(live);
        kill(recovering, "while the next start recovers");
    }
    playtest::Driver game;
    // The last kill has no later child to check it, so the parent revives the game itself.
    Revive(game, launch, original, calledBack);
    Count(kCALLED_BACK, calledBack);
}

}  // namespace

const Series kKILLS{"kills", "Ten times kill -9 a trial", 50, KillOverAndOver};

}  // namespace proof
