#include "campaign/player.h"

#include "battle/manager/in_game_manager.h"
#include "campaign/hand.h"
#include "campaign/lobby.h"
#include "campaign/run.h"
#include "data/data_manager.h"
#include "engine/core/time.h"

namespace campaign {

using game::DataManager;

namespace {

int CountHeroLevels(const std::vector<int>& heroes) {
    int levels = 0;
    for (const int hero : heroes) levels += DataManager::Instance().GetHeroLevel(hero);
    return levels;
}

RunEntry PlayAndSpend(Hand& hand, kSTYLE style) {
    const double startTime = engine::Time::Real();
    const std::vector<int> heroes = ListHeroes();
    const int levels = CountHeroLevels(heroes);
    RunEntry run = PlayRun(hand, style);

    const int levelsBefore = CountHeroLevels(ListHeroes());
    VisitLobby(hand, style);
    run.heroLevel = static_cast<float>(levels) / static_cast<float>(heroes.size());
    run.levelsGained = CountHeroLevels(ListHeroes()) - levelsBefore;
    run.seconds = static_cast<float>(engine::Time::Real() - startTime);
    return run;
}

}  // namespace

Diary Play(playtest::Driver& driver, const Plan& plan) {
    Diary diary;
    diary.style = plan.style;
    Hand hand(driver);
    try {
        driver.Until("UITitle.OnTouchToStart");
        hand.Tap("UITitle.OnTouchToStart");

        const int lastStage = std::min(plan.lastStage, game::InGameManager::Instance().GetMaxStage());
        for (int losses = 0; losses < plan.patience && DataManager::Instance().GetUserData().STAGE_NO <= lastStage;) {
            const RunEntry& run = diary.runs.emplace_back(PlayAndSpend(hand, plan.style));
            losses = run.isWon ? 0 : losses + 1;
            plan.onRun(run);
        }
    } catch (const playtest::Failure& failure) {
        diary.failure = failure.what();
    }
    diary.warnings.assign(hand.GetWarnings().begin(), hand.GetWarnings().end());
    return diary;
}

}  // namespace campaign
