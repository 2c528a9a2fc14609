/*
 * Makes up the record and the launch that a trial starts from, out of its own dice and the shipped
 * tables. MakePlayer picks the limits for the progress asked for, then fills in purse, heroes,
 * relics, talents and hunts, with each step drawing from the same dice. So the order of the draws
 * is part of the result: one more or one fewer changes what a seed gives after it.
 */
#include "proof/harness/players.h"

#include <algorithm>

#include "data/constants.h"
#include "data/records/user_data.h"
#include "engine/core/record.h"
#include "engine/window/desktop.h"
#include "proof/harness/shipped.h"

namespace proof {
namespace {

using namespace engine;
using namespace game;

constexpr std::int64_t kFIRST_DATE = 1773144000000;
constexpr int kMILLISECONDS_A_DAY = 24 * 60 * 60 * 1000;
constexpr Vec2 kSCREENS[] = {{720, 1280}, {1080, 2340}, {1536, 2048}};

/// The most that a player at some point of the campaign has.
struct Means {
    int firstStage, lastStage;
    int heroLevel, gold, gems, pieces, chests, kills;
};
constexpr Means kMIDDLE{2, 4, 60, 30'000, 600, 6'000, 3, 200};
/// Stage 7 is what a player has who has won them all.
constexpr Means kLATE{5, 7, 300, 5'000'000, 20'000, 100'000, 12, 2'000};

// Rows hold shared pointers, so each row gets an object of its own.
template <class T>
void Add(Rows<T>& rows, T row) {
    rows.push_back(std::make_shared<T>(std::move(row)));
}

void AddItems(UserData& user, const Means& means, Dice& dice) {
    // An empty purse opens screens of its own.
    const auto add = [&](auto code, int most) {
        Add(user.ITEM, {static_cast<int>(code), dice.OneIn(3) ? 0 : dice.Int(0, most)});
    };
    add(Constants::kITEM_GOLD, means.gold);
    add(Constants::kITEM_GEM, means.gems);
    add(Constants::kITEM_PIECE, means.pieces);
    using enum kITEM;
    for (kITEM item : {BronzeKey, UniqueKey, LegendKey, BronzeChest, UniqueChest, LegendChest}) add(item, means.chests);
    if (dice.OneIn(5)) Add(user.ITEM, {Constants::kITEM_AD, 1});
}

// Adds one tree for the hero, even an empty one. Skills of other heroes, and those that need a
// higher level than he has, are passed over.
void AddSkills(Rows<UserSkillData>& trees, const std::string& table, const UserHeroData& hero, Dice& dice) {
    UserSkillData tree{hero.INDEX};
    for (const Json& skill : ShippedTable(table).Items()) {
        if (skill["HERO_INDEX"].AsInt() != hero.INDEX || skill["NEED_LEVEL"].AsInt() > hero.LEVEL) continue;
        const int level = dice.Int(1, skill["MAX_LEVEL"].AsInt());
        // A skill that comes out at level 1 gets no row.
        if (level > 1) Add(tree.LEVEL, {skill["INDEX"].AsInt(), level});
    }
    Add(trees, tree);
}

void AddHeroes(UserData& user, const Means& means, Dice& dice) {
    // Some parties are hopeless, or there would hardly be a defeat.
    const int partyLevel = dice.Int(1, dice.OneIn(3) ? means.heroLevel / 8 : means.heroLevel * 5 / 4);
    for (const Json& info : ShippedTable("HERO_INFO").Items()) {
        // The spread of 5 around the party's level could leave the range, so 2 - 5 becomes 1.
        const int level = std::clamp(partyLevel + dice.Int(-5, 5), 1, info["MAX_LEVEL"].AsInt());
        const UserHeroData hero{info["INDEX"].AsInt(), level, dice.Int(0, 4)};
        Add(user.HERO, hero);
        AddSkills(user.SKILL, "SKILL_INFO", hero, dice);
        AddSkills(user.BUFF, "BUFF_INFO", hero, dice);
    }
}

// Needs the heroes that AddHeroes has put in, since it hands the relics out to them.
void AddRelics(UserData& user, const Means& means, Dice& dice) {
    std::vector<int> unworn;
    for (const Json& relic : ShippedTable("RELIC_INFO").Items()) {
        if (dice.OneIn(3)) continue;
        // Each code noted here also gets an ITEM and a RELIC row, so what a hero wears is also
        // owned.
        const int code = unworn.emplace_back(relic["INDEX"].AsInt());
        Add(user.ITEM, {code, dice.Int(1, 3 * means.chests)});
        Add(user.RELIC, {code, dice.Int(1, relic["MAX_LEVEL"].AsInt())});
    }
    for (const auto& hero : user.HERO) {
        if (unworn.empty() || dice.OneIn(6)) continue;
        const int code = dice.Pick(unworn);
        Add(user.EQUIP, {hero->INDEX, code});
        // One relic goes to one hero at most.
        std::erase(unworn, code);
    }
}

void AddTalentsAndHunts(UserData& user, const Means& means, Dice& dice) {
    const bool hasEveryTalent = dice.OneIn(8), hasEveryAlly = dice.OneIn(3);
    for (const Json& talent : ShippedTable("TALENT_INFO").Items()) {
        const int most = talent["MAX_LEVEL"].AsInt(), level = hasEveryTalent ? most : dice.Int(0, most);
        if (level > 0) Add(user.TALENT, {talent["INDEX"].AsInt(), level});
    }
    for (const Json& hunt : ShippedTable("QUEST_MAIN").Items()) {
        // As a number hasEveryAlly is 0 or 1: when it holds, each hunt has at least one step
        // behind it.
        const int steps = dice.Int(hasEveryAlly, static_cast<int>(hunt["KILL_COUNT"].Items().size()));
        Add(user.QUEST.KILL, {hunt["ENEMY_INDEX"].AsInt(), dice.Int(0, means.kills), steps});
    }
}

}  // namespace

Json MakePlayer(kPROGRESS progress, Dice& dice) {
    if (progress == kPROGRESS::New) return {};

    const Means& means = progress == kPROGRESS::Middle ? kMIDDLE : kLATE;
    UserData user;
    user.VERSION = 1;
    user.TUTORIAL = true;
    user.IS_REVIEW = dice.OneIn(2);
    user.STAGE_NO = dice.Int(means.firstStage, means.lastStage);
    user.BEST_WAVE_NO = dice.Int(0, 10);
    user.BEST_WAVE_QTY = dice.Int(0, 3);
    AddItems(user, means, dice);
    AddHeroes(user, means, dice);
    AddRelics(user, means, dice);
    AddTalentsAndHunts(user, means, dice);
    return ToJson(user);
}

playtest::Launch MakeLaunch(const std::string& dataFolder, Dice& dice) {
    playtest::Launch launch;
    launch.dataFolder = dataFolder;
    launch.seed = dice.Next();
    launch.size = dice.Pick(kSCREENS);
    launch.date = kFIRST_DATE + dice.Int(0, kMILLISECONDS_A_DAY);
    launch.settings.Set("store_url", dice.OneIn(3) ? "" : "https://store.example/five-banners");
    // The language is drawn now and kept in the callback, so calling it again sets the same one.
    launch.beforeStart = [language = dice.OneIn(2) ? "en" : "ko"] { Desktop::SetHeadlessLanguage(language); };
    return launch;
}

bool HaveSameProgress(const Json& record, const Json& other) {
    constexpr const char* kKEYS[] = {"STAGE_NO", "BEST_WAVE_NO", "ITEM", "SKILL", "BUFF", "TALENT", "RELIC", "QUEST"};
    return std::ranges::all_of(kKEYS, [&](const char* key) { return record[key] == other[key]; });
}

}  // namespace proof
