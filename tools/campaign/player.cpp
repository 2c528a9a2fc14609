/*
 * Plays a whole game from its title and writes down each run in a diary. A veteran visits the
 * lobby once and then plays each planned stage once, while the other styles go back and forth
 * between one run and the lobby until the last stage has fallen or patience is spent. A failure
 * from the driver ends the play but not the diary, which keeps the runs finished before it.
 * MakePlayer builds the record that a veteran has to start from, and ListSweptParties the parties
 * to build it for.
 */
#include "campaign/player.h"

#include <ranges>

#include <fmt/format.h>

#include "battle/manager/in_game_manager.h"
#include "campaign/hand.h"
#include "campaign/lobby.h"
#include "campaign/run.h"
#include "data/constants.h"
#include "data/data_manager.h"
#include "engine/core/record.h"
#include "engine/core/time.h"

namespace campaign {

using namespace game;

namespace {

int CountHeroLevels(const std::vector<int>& heroes) {
    int levels = 0;
    for (const int hero : heroes) levels += DataManager::Instance().GetHeroLevel(hero);
    return levels;
}

RunEntry PlayAndSpend(Hand& hand, kSTYLE style) {
    const double startTime = engine::Time::Real();
    // Counted before the run, so heroLevel is the average that the party fought with. Four heroes
    // with 40 levels between them give 10.
    const std::vector<int> heroes = ListHeroes();
    const int levels = CountHeroLevels(heroes);
    RunEntry run = PlayRun(hand, style);

    // Counted anew between run and lobby, so that levelsGained holds only what the visit adds.
    const int levelsBefore = CountHeroLevels(ListHeroes());
    VisitLobby(hand, style);
    run.heroLevel = static_cast<float>(levels) / static_cast<float>(heroes.size());
    run.levelsGained = CountHeroLevels(ListHeroes()) - levelsBefore;
    // Includes the visit to the lobby, unlike the seconds in PlayEveryStage.
    run.seconds = static_cast<float>(engine::Time::Real() - startTime);
    return run;
}

/// Each stage once, with what the party wears from the start. What the runs earn is not spent.
void PlayEveryStage(Hand& hand, const Plan& plan, Diary& diary) {
    VisitLobby(hand, plan.style);
    // The plan's default is the highest int, which this brings down to the game's last stage.
    const int lastStage = std::min(plan.lastStage, InGameManager::Instance().GetMaxStage());
    for (int stage = plan.isLastStageOnly ? lastStage : plan.firstStage; stage <= lastStage; ++stage) {
        const double startTime = engine::Time::Real();
        // The entry is completed in place, before onRun hears of it. The reference holds because
        // the list grows only in the next round.
        RunEntry& run = diary.runs.emplace_back(PlayRun(hand, plan.style, stage));
        run.heroLevel = static_cast<float>(CountHeroLevels(ListHeroes())) / static_cast<float>(ListHeroes().size());
        run.seconds = static_cast<float>(engine::Time::Real() - startTime);
        plan.onRun(run);
    }
}

}  // namespace

Diary Play(playtest::Driver& driver, const Plan& plan) {
    Diary diary;
    diary.style = plan.style;
    // Outside the try block, so that its warnings can still be read after a failure.
    Hand hand(driver);
    try {
        driver.Until("UITitle.OnTouchToStart");
        hand.Tap("UITitle.OnTouchToStart");

        if (IsVeteran(plan.style)) {
            PlayEveryStage(hand, plan, diary);
        } else {
            const int lastStage = std::min(plan.lastStage, InGameManager::Instance().GetMaxStage());
            for (int losses = 0;
                 losses < plan.patience && DataManager::Instance().GetUserData().STAGE_NO <= lastStage;) {
                const RunEntry& run = diary.runs.emplace_back(PlayAndSpend(hand, plan.style));
                // Only losses in a row count. With a patience of 40, a win after 39 losses starts
                // again from 0, and the 40th loss in a row ends the play.
                losses = run.isWon ? 0 : losses + 1;
                plan.onRun(run);
            }
        }
    } catch (const playtest::Failure& failure) {
        diary.failure = failure.what();
    }
    diary.warnings.assign(hand.GetWarnings().begin(), hand.GetWarnings().end());
    return diary;
}

// The default party is "level max, points, relics, all allies". What a party lacks is left out.
std::string Party::Name() const {
    std::string name = level == 0 ? "level max" : fmt::format("level {}", level);
    for (const auto& [has, what] : {std::pair{spendsPoints, "points"},
                                    {wearsRelics, "relics"},
                                    {allies == kALLIES::FirstTwo, "allies"},
                                    {allies == kALLIES::All, "all allies"}}) {
        if (has) name += fmt::format(", {}", what);
    }
    return name;
}

// Eight parties for each level, so two levels make sixteen. The allies change fastest, the level
// slowest.
std::vector<Party> ListSweptParties(const std::vector<int>& levels) {
    std::vector<Party> parties;
    for (const int level : levels) {
        for (const bool spendsPoints : {false, true}) {
            for (const bool wearsRelics : {false, true}) {
                for (const auto allies : {Party::kALLIES::None, Party::kALLIES::FirstTwo})
                    parties.push_back({level, spendsPoints, wearsRelics, allies});
            }
        }
    }
    return parties;
}

engine::Json MakePlayer(const Party& party) {
    const InGameManager& rules = InGameManager::Instance();
    UserData player;
    player.VERSION = 1;
    player.TUTORIAL = player.IS_REVIEW = true;
    // One past the last, so PlayRun takes every stage for a replay and judges it by its waves.
    player.STAGE_NO = rules.GetMaxStage() + 1;

    // The skill points that the levels have earned are the player's to spend, as it always does. One who never spends
    // them fights as one who never had them.
    for (const auto& hero : engine::kMEMBERS_OF<kHERO>) {
        const int index = static_cast<int>(hero.value);
        const int level = party.level == 0 ? rules.GetHeroMaxLevel(index) : party.level;
        AddRow(player.HERO, {index, level, party.spendsPoints ? level / Constants::kVALUE_OBTAIN_SP_INTERVAL : 0});
    }
    // The dragon's egg is a relic too, but it comes with the allies.
    const bool hasAllies = party.allies != Party::kALLIES::None;
    for (const auto& relic : rules.GetRelicList()) {
        // The egg follows the allies even when no other relic is worn.
        if (relic->INDEX == Constants::kRELIC_EVIL_BOSS ? !hasAllies : !party.wearsRelics) continue;
        AddRow(player.ITEM, {relic->INDEX, 1});
        AddRow(player.RELIC, {relic->INDEX, relic->MAX_LEVEL});
    }
    const auto& hunts = DataManager::Instance().GetQuestMainDatas();
    const std::size_t allies = party.allies == Party::kALLIES::All ? hunts.size() : hasAllies ? 2 : 0;
    for (const auto& hunt : hunts | std::views::take(allies)) {
        // A hunt with three kill counts is recorded at step 3 for all allies, and at step 1 for
        // the first two.
        const auto step = party.allies == Party::kALLIES::All ? static_cast<int>(hunt->KILL_COUNT.size()) : 1;
        AddRow(player.QUEST.KILL, {.ENEMY_INDEX = hunt->ENEMY_INDEX, .OBTAIN_LEVEL = step});
    }
    return engine::ToJson(player);
}

}  // namespace campaign
