/*
 * Matches the game's achievement keys to service ids, loads the account's progress into rows, and
 * reports completions and scores. Work that needs an account runs at once when signed in, or else
 * goes through SignInThen, which drops it on refusal. A refusal also sets m_IsCancelAuthenticate,
 * which silences ReportProgress and ReportScore; the Show methods ignore it and ask again.
 */
#include "services/achievement_manager.h"

#include <algorithm>

#include "platform/game_services.h"

namespace game {
namespace {

using platform::GameServices;

constexpr double kCOMPLETE = 100;  // percent
constexpr float kLOAD_DELAY = 1;   // seconds after the first sign-in

}  // namespace

void AchievementManager::Initialization(std::vector<std::string> keys, std::vector<std::string> achievementIds) {
    if (keys.size() != achievementIds.size()) return;
    m_IsCancelAuthenticate = false;
    m_ListOfKeys = std::move(keys);
    m_ListOfAchievementId = std::move(achievementIds);
    StartRoutine(SignInAtStart());
}

void AchievementManager::DisposeObject() {
    m_ListOfAchievement.clear();
    m_ListOfKeys.clear();
    m_ListOfAchievementId.clear();
    SingletonGameObject::DisposeObject();
}

engine::Routine AchievementManager::SignInAtStart() {
    if (!GameServices::Get().IsSignedIn()) {
        // Shared between the coroutine and the callback, so that it lives as long as either needs
        // it.
        const auto isFinished = std::make_shared<bool>();
        GameServices::Get().SignIn(Guard([this, isFinished](bool isSuccess) {
            *isFinished = true;
            m_IsCancelAuthenticate = !isSuccess;
        }));
        while (!*isFinished) co_await engine::NextFrame{};
        co_await engine::Seconds{kLOAD_DELAY};
    }
    // After a refused sign-in this does nothing, since LoadAchievements checks the sign-in itself.
    LoadAchievements();
}

void AchievementManager::SignInThen(engine::Action next) {
    GameServices::Get().SignIn(Guard([this, next = std::move(next)](bool isSuccess) {
        m_IsCancelAuthenticate = !isSuccess;
        if (isSuccess) next();
    }));
}

void AchievementManager::LoadAchievements(std::function<void()> callback) {
    // The callback does not run on this path. ReportProgress therefore calls its report directly
    // when the list is already filled.
    if (!GameServices::Get().IsSignedIn() || !m_ListOfAchievement.empty()) return;

    GameServices::Get().LoadAchievements(Guard([this, callback](const std::vector<platform::Achievement>& loaded) {
        for (const auto& [id, percent, isCompleted] : loaded) {
            const auto known = std::ranges::find(m_ListOfAchievementId, id);
            // Two loads may be under way at once.
            const bool isListed = FindRow(m_ListOfAchievement, &BasedAchieveData::ACHIEVEMENT_ID, id) != nullptr;
            // Skips ids that the game did not list, and rows that another load has already added.
            if (known == m_ListOfAchievementId.end() || isListed) continue;

            // An id found at position 2 takes the key at position 2. Initialization accepts only
            // lists of equal length, so the index is valid for both.
            const std::string& key = m_ListOfKeys[known - m_ListOfAchievementId.begin()];
            AddRow(m_ListOfAchievement, {key, id, percent, isCompleted});
        }
        if (callback) callback();
    }));
}

void AchievementManager::ReportProgress(kACHIEVEMENT key) {
    if (m_IsCancelAuthenticate) return;

    // The row is looked up when this runs, not when it is made, because the list may still be
    // empty now. The name is held by value, as the report can outlive this call.
    const auto report = [this, name = std::string(engine::EnumName(key))] {
        const auto data = FindRow(m_ListOfAchievement, &BasedAchieveData::KEY, name);
        if (data && !data->COMPLETE) ReportProgressWithData(data);
    };
    // An achievement may be earned before the list has come, or after it failed to.
    const auto loadAndReport = [this, report] { m_ListOfAchievement.empty() ? LoadAchievements(report) : report(); };
    // Signed out with an empty list, the order is sign-in, load, report. Signed in with a filled
    // list, the report runs at once.
    GameServices::Get().IsSignedIn() ? loadAndReport() : SignInThen(loadAndReport);
}

void AchievementManager::ReportProgressWithData(Row<BasedAchieveData> data) {
    GameServices::Get().ReportProgress(data->ACHIEVEMENT_ID, kCOMPLETE, [data](bool isSuccess) {
        if (!isSuccess) return;
        // Marked only after the service confirms, so a failed report can be sent again by a later
        // ReportProgress.
        data->COMPLETE = true;
        data->PROGRESS = kCOMPLETE;
    });
}

void AchievementManager::ReportProgressWithOutData(const std::string& key) {
    // `key` goes to the service as the achievement's id, and no row is read or marked.
    GameServices::Get().ReportProgress(key, kCOMPLETE, [](bool) {});
}

void AchievementManager::ReportScore(std::int64_t score, const std::string& name) {
    if (m_IsCancelAuthenticate) return;
    const auto report = [score, name] { GameServices::Get().ReportScore(score, name); };
    GameServices::Get().IsSignedIn() ? report() : SignInThen(report);
}

void AchievementManager::ShowAchievementUI() {
    const auto show = [this] {
        // Someone already signed in does not pass through SignInThen, so the flag is lifted here
        // to let the reports resume.
        if (m_ListOfAchievement.empty()) m_IsCancelAuthenticate = false;
        LoadAchievements();
        GameServices::Get().ShowAchievements();
    };
    GameServices::Get().IsSignedIn() ? show() : SignInThen(show);
}

void AchievementManager::ShowLeaderboardUI() {
    const auto show = [] { GameServices::Get().ShowLeaderboard(); };
    // A successful sign-in here also lifts m_IsCancelAuthenticate, so opening the leaderboard can
    // restart the reports.
    GameServices::Get().IsSignedIn() ? show() : SignInThen(show);
}

}  // namespace game
