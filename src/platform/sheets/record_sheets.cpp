/*
 * Fills the achievement and leaderboard sheets from lists that the caller passes in. The templates
 * decide how many rows and places there are, and the code matches the data to them. No answer
 * callback is given, since these sheets just show something.
 */
#include <algorithm>

#include "engine/scene/register.h"
#include "platform/sheets/sheet.h"
#include "widgets/label.h"
#include "widgets/sprite.h"

namespace platform {

using namespace widgets;

/// Lists the achievements. Its template has a row for each, named by the achievement's id.
class AchievementSheet final : public Sheet {
public:
    void Fill(const std::vector<std::string>& completedIds) {
        int completed = 0;
        for (const auto& row : m_Rows->Children()) {
            // Rows are matched by name, so a completed id without a row is neither shown nor
            // counted. Each row needs a child named "earned" and one named "locked", of which one
            // is visible.
            const bool isCompleted = std::ranges::count(completedIds, row->Name()) > 0;
            row->Find("earned")->SetActive(isCompleted);
            row->Find("locked")->SetActive(!isCompleted);
            completed += isCompleted;
        }
        const std::size_t total = m_Rows->Children().size();
        m_Count->text = std::to_string(completed) + " / " + std::to_string(total);
        // The casts keep the division from being done in whole numbers. With 3 of 12 rows
        // completed, the text is "3 / 12" and the bar stands at 0.25.
        m_Bar->fill = static_cast<float>(completed) / static_cast<float>(total);
    }

private:
    Ref<Node> m_Rows;
    Ref<Label> m_Count;
    Ref<Sprite> m_Bar;

    BOOST_DESCRIBE_CLASS(AchievementSheet, (Sheet), (), (), (m_Rows, m_Count, m_Bar))
};

/// Lists the best scores posted on this computer. A place that nobody has taken keeps its template's text.
class LeaderboardSheet final : public Sheet {
public:
    void Fill(const std::vector<std::int64_t>& scores) {
        // Stops at the shorter of the two lists: with 2 scores and 5 labels, the last 3 labels are
        // not touched, and scores beyond the last label are left out.
        for (std::size_t place = 0; place < std::min(scores.size(), m_Scores.size()); ++place) {
            m_Scores[place]->text = Text(kLOCAL_TEXT_SCORE, std::to_string(scores[place]));
        }
    }

private:
    static constexpr int kLOCAL_TEXT_SCORE = 8503;

    // One label for each place, from the top. Fill does not sort, so the scores must come with the
    // best first.
    std::vector<Ref<Label>> m_Scores;

    BOOST_DESCRIBE_CLASS(LeaderboardSheet, (Sheet), (), (), (m_Scores))
};

REGISTER_COMPONENT(AchievementSheet);
REGISTER_COMPONENT(LeaderboardSheet);

void OpenAchievementSheet(const std::vector<std::string>& completedIds) {
    Sheet::Open<AchievementSheet>("AchievementSheet").Fill(completedIds);
}

void OpenLeaderboardSheet(const std::vector<std::int64_t>& scores) {
    Sheet::Open<LeaderboardSheet>("LeaderboardSheet").Fill(scores);
}

}  // namespace platform
