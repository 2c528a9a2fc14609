#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "data/enumerations.h"
#include "data/rows.h"
#include "framework/core/singleton.h"

namespace game {

/// An achievement as the game services know it for this account.
struct BasedAchieveData {
    std::string KEY;  // a kACHIEVEMENT name
    std::string ACHIEVEMENT_ID;
    double PROGRESS = 0;  // percent
    bool COMPLETE = false;
};

/// Wraps the game services: achievements, each reported once, and the leaderboard. After a refused sign-in it stops
/// asking until the player opens one of the services' own screens.
class AchievementManager final : public Kelvarine::SingletonGameObject<AchievementManager> {
public:
    /// Signs in. The two lists are matched by position, and ignored when their lengths differ.
    void Initialization(std::vector<std::string> keys, std::vector<std::string> achievementIds);
    void DisposeObject() override;

    void LoadAchievements(std::function<void()> callback = {});
    void ReportProgress(kACHIEVEMENT key);
    void ReportProgressWithData(Row<BasedAchieveData> data);
    void ReportProgressWithOutData(const std::string& key);
    /// `name` is the leaderboard's id.
    void ReportScore(std::int64_t score, const std::string& name);

    void ShowAchievementUI();
    void ShowLeaderboardUI();

private:
    engine::Routine SignInAtStart();
    /// Signs in and goes on, or else stops the automatic reports.
    void SignInThen(engine::Action next);

    Rows<BasedAchieveData> m_ListOfAchievement;
    std::vector<std::string> m_ListOfKeys;
    std::vector<std::string> m_ListOfAchievementId;
    bool m_IsCancelAuthenticate = false;
};

}  // namespace game
