/*
 * Checks the texts against each other and against everything that refers to them: table rows,
 * resource templates and the game's source code. The id of a text is either a code taken directly
 * from a table or a kFAMILY base plus numbers from a row, and ExpectText looks it up among the
 * server texts and compares its placeholders. Templates and source code can also name local texts,
 * which are looked up in a table of their own. The helpers collect placeholders and counts in
 * sets, so word order and repetition may differ between languages.
 */
#include <filesystem>
#include <regex>
#include <set>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "content_checks/shipped_content.h"
#include "data/constants.h"
#include "engine/core/enums.h"
#include "engine/core/files.h"
#include "engine/core/json.h"

namespace game::content_checks {
namespace {

using engine::Json;
using Placeholders = std::set<int>;

/// The families of texts whose id is one of these numbers plus something from a row.
enum kFAMILY {
    kRELIC_COMMENT = 1000,
    kRELIC_EFFECT = 2000,
    kKEY_NAME = 14100,
    kRELIC_GRADE = 14300,
    kCHEST_INFO = 14800,
    kTALENT = 15600,
    kABILITY = 17200,
    kRESULT_STAGE = 19200,
    kSKILL_TREE = 40000,
    kSTAGE = 63000,
    kALLY = 64000,
};
// The description is what lets kMEMBERS_OF list the families at run time. A family left out here
// would be unknown to EveryIdThatTheCodeNamesExists.
BOOST_DESCRIBE_ENUM(kFAMILY, kRELIC_COMMENT, kRELIC_EFFECT, kKEY_NAME, kRELIC_GRADE, kCHEST_INFO, kTALENT, kABILITY,
                    kRESULT_STAGE, kSKILL_TREE, kSTAGE, kALLY)

Placeholders GetPlaceholders(const std::string& text) {
    // Only the number counts, whatever format follows it: both {0} and {0:N1} give 0.
    static const std::regex placeholder(R"(\{(\d+)[^}]*\})");
    Placeholders found;
    for (std::sregex_iterator match(text.begin(), text.end(), placeholder), end; match != end; ++match) {
        found.insert(std::stoi((*match)[1]));
    }
    return found;
}

/// Each placeholder or number that a text counts in seconds, by the unit that follows it.
std::set<std::string> GetCountsOfSeconds(const std::string& text, const std::regex& unit) {
    std::set<std::string> found;
    for (std::sregex_iterator match(text.begin(), text.end(), unit), end; match != end; ++match) {
        // The first group of the unit's pattern must be the count without its unit, so that "5초"
        // and "5 sec" both give "5".
        found.insert((*match)[1]);
    }
    return found;
}

/// Calls `visit(path, bytes)` for every file below a folder.
template <class Visit>
void ForEachFile(const std::string& folder, Visit visit) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        // An unreadable file throws here instead of being skipped.
        if (entry.is_regular_file()) visit(entry.path(), engine::ReadFile(entry.path()).value());
    }
}

class Texts : public testing::Test {
protected:
    void ExpectText(int id, const Placeholders& placeholders = {}) const {
        const auto text = content.serverTexts.find(id);
        // Failing here leaves only this helper, before the end iterator is dereferenced; the
        // calling test goes on to its next id.
        ASSERT_NE(text, content.serverTexts.end()) << "no text " << id;
        // Checking English is enough, since BothLanguagesHaveTheSamePlaceholders ties the Korean
        // text to it.
        EXPECT_EQ(GetPlaceholders(text->second.english), placeholders) << "text " << id;
    }

    /// A description spells out its row's timer, so tuning the one must not leave the other behind.
    void ExpectTimer(int id, const BuffInfoData& buff) const {
        // A time of 0 means there is no timer to spell out. A missing id is already reported by
        // the ExpectText call that comes before this one.
        if (buff.IF_TIME == 0 || !content.serverTexts.contains(id)) return;
        const auto& [english, korean] = content.serverTexts.at(id);
        // For a time of 5 this looks for "5 s", which fits both "5 sec" and "5 seconds"; the
        // Korean text needs "5초".
        EXPECT_NE(english.find(fmt::format("{} s", buff.IF_TIME)), std::string::npos) << english;
        EXPECT_NE(korean.find(fmt::format("{}초", buff.IF_TIME)), std::string::npos) << korean;
    }

    void ExpectTextsOfTemplate(const Json& json) const {
        // Id 0 leaves the label to its template or to code.
        if (const Json* id = json.Find("m_TextCode"); id && id->AsInt() != 0) {
            // The type may be written as a name or as a number, with Local being 0. The fallback
            // of -1 keeps a value that is not a number from being taken for Local.
            const bool isLocal = json["m_Type"].AsString() == "Local" || json["m_Type"].AsInt(-1) == 0;
            EXPECT_TRUE((isLocal ? content.localTexts : content.serverTexts).contains(id->AsInt())) << id->Dump();
        }
        // Labels can sit at any depth, so the walk goes down into array items and object members
        // alike.
        for (const Json& item : json.Items()) ExpectTextsOfTemplate(item);
        for (const auto& [key, value] : json.Members()) ExpectTextsOfTemplate(value);
    }

    const ShippedContent& content = ShippedContent::Get();
};

TEST_F(Texts, BothLanguagesHaveTheSamePlaceholders) {
    for (const TextTable* table : {&content.serverTexts, &content.localTexts}) {
        for (const auto& [id, text] : *table) {
            EXPECT_FALSE(text.english.empty() || text.korean.empty()) << id;
            EXPECT_EQ(GetPlaceholders(text.english), GetPlaceholders(text.korean)) << id;
        }
    }
}

TEST_F(Texts, EnglishNamesTheSecondsThatKoreanCounts) {
    static const std::regex korean(R"((\{\d+\}|\d+)초)");
    // The word boundary keeps words that merely begin with "sec", such as "section", from counting
    // as a unit.
    static const std::regex english(R"((\{\d+\}|\d+) (sec|seconds?)\b)");
    for (const TextTable* table : {&content.serverTexts, &content.localTexts}) {
        for (const auto& [id, text] : *table) {
            EXPECT_EQ(GetCountsOfSeconds(text.english, english), GetCountsOfSeconds(text.korean, korean))
                << id << ": " << text.english;
        }
    }
}

TEST_F(Texts, EverythingInATableHasAName) {
    using namespace Constants;
    for (const int code : {kITEM_GEM, kITEM_BONUS_GEM, kITEM_GOLD, kITEM_PIECE, kITEM_AD}) ExpectText(code);
    for (const auto& item : engine::kMEMBERS_OF<kITEM>) ExpectText(static_cast<int>(item.value));
    for (const ShopData& product : content.products) ExpectText(product.INDEX);
    // An ability whose enum value is 3 has its name at 17203.
    for (const AbilityData& ability : content.abilities) ExpectText(kABILITY + static_cast<int>(ability.INDEX));
    for (const ChestInfoData& chest : content.chests) {
        ExpectText(kKEY_NAME + static_cast<int>(chest.GRADE));
        ExpectText(kCHEST_INFO + static_cast<int>(chest.GRADE));
    }
    for (const RelicInfoData& relic : content.relics) {
        ExpectText(relic.INDEX);
        ExpectText(kRELIC_COMMENT + relic.INDEX);
        ExpectText(kRELIC_GRADE + static_cast<int>(relic.RELIC_GRADE));
    }
    for (const auto& [stage, lastWave] : content.GetStages()) {
        // Stage 2 needs text 63002 here and 19202 for its result.
        ExpectText(kSTAGE + stage);
        ExpectText(kRESULT_STAGE + stage);
    }
}

TEST_F(Texts, DescriptionsShowTheirRowsNumbers) {
    constexpr int kFIRST_BUFF_SLOT = 5;
    for (const TalentInfoData& talent : content.talents) ExpectText(kTALENT + talent.INDEX, {0});
    for (const QuestMainData& hunt : content.hunts) ExpectText(kALLY + hunt.ENEMY_INDEX);
    for (const SkillInfoData& skill : content.skills) {
        // The skills of this hero show two numbers, those of the others one.
        const bool summons = skill.HERO_INDEX == static_cast<int>(kHERO::Red);
        // Each hero has a block of 100 ids: skill 3 of hero 2 is text 40203.
        ExpectText(kSKILL_TREE + 100 * skill.HERO_INDEX + skill.INDEX, summons ? Placeholders{0, 1} : Placeholders{0});
    }
    for (const BuffInfoData& buff : content.buffs) {
        // A relic's buff is described under the relic's index. A hero's buff shares the block of
        // the skills, moved up by five: buff 1 of hero 2 is text 40206.
        const int id = buff.RELIC_INDEX != 0 ? kRELIC_EFFECT + buff.RELIC_INDEX
                                             : kSKILL_TREE + 100 * buff.HERO_INDEX + kFIRST_BUFF_SLOT + buff.INDEX;
        // The effects of these two relics are told without a number, so their texts must have no
        // placeholder.
        const bool casts = IsOneOf(buff.RELIC_INDEX, {Constants::kRELIC_SKILL_LV_1, Constants::kRELIC_SKILL_MAX});
        ExpectText(id, casts ? Placeholders{} : Placeholders{0});
        ExpectTimer(id, buff);
    }
}

TEST_F(Texts, EveryIdThatATemplateAsksForExists) {
    ForEachFile(ShippedContent::GetResourceFolder(), [&](const std::filesystem::path& path, const std::string& bytes) {
        if (path.extension() != ".json") return;
        SCOPED_TRACE(path.string());
        // A file that does not parse is walked as an empty value, so what this test reports is
        // ids, not syntax.
        ExpectTextsOfTemplate(Json::Parse(bytes).value_or(Json()));
    });
}

TEST_F(Texts, EveryIdThatTheCodeNamesExists) {
    // This matches constants such as kTEXT_ or kLOCAL_TEXT_ plus a name, set to a number of four
    // or more digits. The first group tells which table to search, the second is the id.
    const std::regex constant(R"(\bk(LOCAL_)?TEXT_\w+\s*=\s*(\d{4,})\b)");
    int named = 0;
    ForEachFile(SOURCE_FOLDER, [&](const std::filesystem::path& path, const std::string& code) {
        // A plain search spares files without such a name the much slower regex.
        if (code.find("TEXT_") == std::string::npos) return;
        for (std::sregex_iterator match(code.begin(), code.end(), constant), end; match != end; ++match, ++named) {
            const int id = std::stoi((*match)[2]);
            // A family's base is only an offset for row numbers, so it need not be a text itself.
            const bool isFamily =
                std::ranges::count(engine::kMEMBERS_OF<kFAMILY>, id, &engine::EnumMember<kFAMILY>::value) != 0;
            EXPECT_TRUE((*match)[1].matched ? content.localTexts.contains(id)
                                            : isFamily || content.serverTexts.contains(id))
                << match->str() << " in " << path;
        }
    });
    // Without a match the loop expects nothing and the test would pass unnoticed.
    EXPECT_GT(named, 0) << "the code no longer names its texts in the way that this test looks for";
}

}  // namespace
}  // namespace game::content_checks
