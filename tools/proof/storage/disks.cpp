/*
 * Plays the game in a child process on a disk that is full or read-only, then checks that the
 * progress made before is still there. The seed picks the mishap and the kind of disk. The parent
 * stores an earlier record where the mishap needs one, the child spoils the disk and plays, and
 * the parent then reads the child's diary, mends the disk and loads the record again.
 */
#include <fmt/core.h>

#include "data/constants.h"
#include "data/data_manager.h"
#include "data/network_manager.h"
#include "engine/core/temp_folder.h"
#include "playtest/game_keys.h"
#include "proof/checks.h"
#include "proof/harness/child.h"
#include "proof/harness/players.h"
#include "proof/monkey/monkey.h"
#include "proof/storage/bad_disk.h"

namespace proof {
namespace {

using namespace engine;
using namespace game;

constexpr float kSECONDS_OF_PLAY = 45;
constexpr auto kSTARTS = "starts";

enum class kWHEN { FirstStart, BundlesUncached, LaterStart, MidGame };

// The pointer to a member still dispatches virtually, so one table serves both kinds of disk.
struct Mishap {
    const char* name;
    void (BadDisk::*spoil)();
    kWHEN when;
};
constexpr Mishap kMISHAPS[] = {{"read-only at the first start", &BadDisk::Protect, kWHEN::FirstStart},
                               {"full at a later start", &BadDisk::Fill, kWHEN::LaterStart},
                               {"read-only at a later start", &BadDisk::Protect, kWHEN::LaterStart},
                               {"full in the middle of a game", &BadDisk::Fill, kWHEN::MidGame},
                               {"full before the bundles are cached", &BadDisk::Fill, kWHEN::BundlesUncached},
                               {"full at the first start", &BadDisk::Fill, kWHEN::FirstStart}};

Json LoadRecord(const playtest::Launch& launch) {
    playtest::Driver game;
    game.Start(launch);
    game.Until("UITitle.OnTouchToStart");
    return playtest::PlayerRecord();
}

/// More than the room that a file which is open may still have within itself.
void EarnGold() {
    constexpr int kTRANSACTIONS = 60;
    const int before = DataManager::Instance().GetItemCount(Constants::kITEM_GOLD);
    // One gold at a time makes the difference in gold equal to the number of transactions. The
    // count is taken from the running game, so it must be right even when nothing can be stored.
    for (int i = 0; i < kTRANSACTIONS; ++i) NetworkManager::Instance().ReqObtainMoney(Constants::kITEM_GOLD, 1);
    Require(DataManager::Instance().GetItemCount(Constants::kITEM_GOLD) == before + kTRANSACTIONS, "gold was lost");
}

void PlayOnBadDisk(const playtest::Launch& launch, const Mishap& mishap, BadDisk& disk, Dice& dice) {
    if (mishap.when != kWHEN::MidGame) (disk.*mishap.spoil)();
    Monkey monkey(launch, dice);
    monkey.GoToLobby();
    if (mishap.when == kWHEN::MidGame) (disk.*mishap.spoil)();
    EarnGold();
    monkey.Play(kSECONDS_OF_PLAY);
    monkey.GoToLobby();
    Count(kSTARTS, monkey.Starts());
}

void TryDisk(std::uint64_t seed) {
    Dice dice(seed);
    // With six mishaps, seed 8 takes the one at index 2, and 8 / 6 = 1 is odd, so the disk is
    // imitated. Twelve seeds in a row cover every pair.
    const Mishap& mishap = kMISHAPS[seed % std::size(kMISHAPS)];
    const TempFolder folder;
    auto disk = seed / std::size(kMISHAPS) % 2 == 0 ? BadDisk::Mount(folder.Path()) : nullptr;
    // The title is made while a null disk still tells an imitation from a real mount. Null also
    // covers a mount that the system refused, so the tally shows what was really tried.
    const std::string title = fmt::format("{} disks {}", disk ? "real" : "imitated", mishap.name);
    if (!disk) disk = BadDisk::Imitate(folder.Path());
    Note(title);

    playtest::Launch launch = MakeLaunch(folder.Path("player"), dice);
    Json earlier;
    // For a first start, earlier stays null and the folder holds no record. Otherwise one start
    // stores the made player, who is then cleared from the launch so that later starts depend on
    // the stored record. Another start up to the title follows, except where the bundles are to be
    // uncached.
    if (mishap.when != kWHEN::FirstStart) {
        earlier = launch.player = MakePlayer(kPROGRESS::Middle, dice);
        playtest::Driver().Start(launch);
        launch.player = {};
        if (mishap.when != kWHEN::BundlesUncached) LoadRecord(launch);
    }

    // The disk is spoilt inside the child, since a lowered limit and rights given up would
    // otherwise stay with the parent.
    Child player([&] { PlayOnBadDisk(launch, mishap, *disk, dice); });
    player.Wait();
    Diary diary = Diary::Read(player.Output());
    Require(player.Mishap().empty(), fmt::format("the game {}:\n{}", player.Mishap(), diary.Ending(40)));
    Require(std::ssize(diary.messages) == diary.tally[kSTARTS] && diary.messages[0].starts_with("Cannot save"),
            "there should be one clear message for each start:\n" + Diary{.story = diary.messages}.Ending(40));

    // Changed permissions and a read-only mount outlast the child, so the parent has to mend the
    // disk before it can load from it.
    disk->Mend();
    const Json loaded = LoadRecord(launch);
    if (mishap.when == kWHEN::MidGame) {
        // A few more transactions may have fitted. None of them takes a hero's level away.
        Require(loaded["HERO"].At(0)["LEVEL"].AsInt() >= earlier["HERO"].At(0)["LEVEL"].AsInt(), "the record is lost");
    } else if (!earlier.IsNull()) {
        Require(HaveSameProgress(loaded, earlier), "the earlier record has changed: " + loaded.Dump());
    }
    Count(title);
}

}  // namespace

const Series kDISKS{"disks", "A game on a full or read-only disk a trial", 48, TryDisk};

}  // namespace proof
