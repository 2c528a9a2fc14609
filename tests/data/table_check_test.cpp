/*
 * Runs TableCheck over the tables that ship with the game, then over copies in which one thing is
 * broken. ReadShipped turns the script bundle into a map from table name to JSON text, and Check
 * serves that map to TableCheck and returns its list of faults. Write and Edit build the changes
 * that kCASES pairs with the fault each must cause. The changes work on raw text, before anything
 * is parsed, so they can also produce JSON that is malformed.
 */
#include "data/table_check.h"

#include <functional>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "engine/assets/bundle.h"
#include "engine/core/files.h"
#include "framework/bundles/asset_bundle_constants.h"

namespace game {
namespace {

using Tables = std::map<std::string, std::string>;
using Change = std::function<void(Tables&)>;

/// The game's own tables, as they ship.
Tables ReadShipped() {
    const auto bundle =
        engine::Bundle::Open(engine::ReadFile(engine::ProgramFolder() + "/assets/shipped/AOS/scripts").value());
    const std::string folder = Kelvarine::AssetBundleConstants().BundleTargetDirectory + "Scripts/";
    Tables tables;
    for (const std::string& path : bundle->Names()) {
        if (path.starts_with(folder) && path.ends_with(".json")) {
            // Drops the folder in front and the five characters of ".json" behind, which leaves a
            // name such as HERO_INFO.
            tables[path.substr(folder.size(), path.size() - folder.size() - 5)] = bundle->Read(path).value();
        }
    }
    return tables;
}

std::vector<std::string> Check(const Tables& tables) {
    return TableCheck([&](const std::string& name) -> std::optional<std::string> {
               const auto table = tables.find(name);
               // A table that was erased from the map reaches the checker as nullopt, not as an
               // empty text; these are different faults.
               return table == tables.end() ? std::nullopt : std::optional(table->second);
           })
        .GetFaults();
}

// Takes a text and not a char, since a Korean character fills several bytes in UTF-8 and has to be
// repeated whole.
std::string Repeated(std::string_view text, std::size_t times) {
    std::string repeated;
    for (std::size_t i = 0; i < times; ++i) repeated += text;
    return repeated;
}

Change Write(std::string table, std::string text) {
    // Captures copies, because the change runs long after the arguments of this call are gone.
    return [=](Tables& tables) { tables[table] = text; };
}

/// Changes the first place where `from` is written, or every place.
Change Edit(std::string table, std::string from, std::string to, bool everywhere = false) {
    return [=](Tables& tables) {
        std::string& text = tables.at(table);
        std::size_t at = text.find(from);
        // Without this, an edit that no longer matches the shipped text would leave the table
        // intact, and a test that expects no faults would pass without testing anything. ASSERT_NE
        // returns from this lambda only, so the calling test runs on, marked as failed.
        ASSERT_NE(at, std::string::npos) << from;
        do {
            text.replace(at, from.size(), to);
            // Goes on behind the inserted text. Searching from the old place would find `from`
            // again inside a `to` that contains it, as "[[" contains "[", and never end.
            at = text.find(from, at + to.size());
        } while (everywhere && at != std::string::npos);
    };
}

struct Case {
    const char* name;
    Change change;
    const char* fault;  // a part of one of the faults
};

// The edits match the shipped JSON letter by letter, including the order of keys and the lack of
// spaces, so a change to those tables may call for a change here. Many values sit just past a
// rule: 1001 characters where 1000 are allowed, or 1e39 where a float ends near 3.4e38. The stage
// edit has to reach every row of stage 1, or some of them would still carry that number.
const Case kCASES[] = {
    {"a missing table", [](Tables& tables) { tables.erase("HERO_INFO"); }, "HERO_INFO: the table is missing"},
    {"a table that is no list", Write("PATTERN_INFO", R"({"STAGE": 1})"), "PATTERN_INFO: the table is not a JSON list"},
    {"a table that is no JSON", Edit("SHOP", "[", "[["), "SHOP: the table is not a JSON list"},
    {"rows that hold nothing usable", Write("PATTERN_INFO", R"([{"NOTHING": 1}])"), "PATTERN_INFO[0].NOTHING"},
    {"a row that is no record", Edit("HERO_INFO", "[{", "[7,{"), "HERO_INFO[0]"},
    {"a number written as a text", Edit("ENEMY_INFO", R"("STAT_BASE":295)", R"("STAT_BASE":"295")"),
     "ENEMY_INFO[0].STAT_BASE: the key is unknown, or its value of the wrong type"},
    {"a whole number with a fraction", Edit("PATTERN_INFO", R"("GOLD":65)", R"("GOLD":65.5)"), "PATTERN_INFO[0].GOLD"},
    {"a number too large for its field", Edit("HERO_INFO", R"("REVIVE":38,)", R"("REVIVE":1e39,)"),
     "HERO_INFO[0].REVIVE"},
    {"a kind that does not exist", Edit("BUFF_INFO", R"("TARGET":6)", R"("TARGET":60)"),
     "BUFF_INFO[0].TARGET: the number names no kind"},
    {"a kind left out", Edit("BUFF_INFO", R"("TARGET":6,)", ""), "BUFF_INFO[0].TARGET: the number names no kind"},
    {"texts that hold nothing", Write("STRING_SERVER", R"([{"NOTHING": 1}])"), "STRING_SERVER[0].NOTHING"},
    {"texts that are not there", Write("STRING_SERVER", "[]"), "STRING_SERVER: the table is empty"},
    {"a text too long to show", Edit("STRING_SERVER", "1. Whispering Woods", Repeated("a", 1001)),
     "STRING_SERVER 63001: a text of more than 1000 characters"},
    {"a Korean text too long to show", Edit("STRING_SERVER", "1. 속삭이는 숲", Repeated("숲", 1001)),
     "STRING_SERVER 63001: a text of more than 1000 characters"},
    {"no stage to play", Write("PATTERN_INFO", "[]"), "PATTERN_INFO: the table is empty"},
    {"stages that do not start at 1", Edit("PATTERN_INFO", R"("STAGE":1,)", R"("STAGE":7,)", true),
     "PATTERN_INFO: the stages are not numbered 1 to 6"},
    {"a gap between waves", Edit("PATTERN_INFO", R"("STAGE":1,"WAVE":2,)", R"("STAGE":1,"WAVE":3,)"),
     "PATTERN_INFO: stage 1, wave 3: the waves of a stage run from 1 without a gap"},
    {"a wave without formations",
     Edit("PATTERN_INFO", R"("PATTERN":[{"TYPE":1011},{"TYPE":1012},{"TYPE":1013}])", R"("PATTERN":[])"),
     "PATTERN_INFO: stage 1, wave 1: it needs 2 formations to choose from"},
    {"a formation without enemies", Edit("PATTERN_INFO", R"({"TYPE":1011})", R"({"TYPE":9999})"),
     "PATTERN_INFO: stage 1, wave 1: formation 9999 has no enemies"},
    {"an enemy that does not exist", Edit("ENEMY_POSITION", R"("ENEMY_INDEX":101})", R"("ENEMY_INDEX":199})"),
     "enemy 199 has no row in ENEMY_INFO"},
    {"an enemy that cannot fight", Edit("ENEMY_INFO", R"("ATTACK_SPEED":1.2})", R"("ATTACK_SPEED":0})"),
     "ENEMY_INFO: enemy 101: it cannot fight"},
    {"a missing hero", Edit("HERO_INFO", R"({"INDEX":1,)", R"({"INDEX":9,)"), "HERO_INFO: there is no hero Blue"},
    {"a skill that never charges", Edit("SKILL_INFO", R"("COOLDOWN":7,)", R"("COOLDOWN":0,)"),
     "SKILL_INFO: skill 1 of hero 1: it would never need to charge"},
    {"a summon that does not exist",
     Edit("SKILL_INFO",
          R"("HERO_INDEX":2,"INDEX":1,"NEED_LEVEL":1,"MAX_LEVEL":10,"COOLDOWN":7,"INFO":[{"TYPE":1,"VALUE":1})",
          R"("HERO_INDEX":2,"INDEX":1,"NEED_LEVEL":1,"MAX_LEVEL":10,"COOLDOWN":7,"INFO":[{"TYPE":1,"VALUE":99})"),
     "SKILL_INFO: skill 1 of hero 2: unit 99 has no row in UNIT_INFO"},
    {"a relic effect without its relic", Edit("RELIC_INFO", R"({"INDEX":1203,)", R"({"INDEX":1299,)"),
     "BUFF_INFO: relic 1203 has no row in RELIC_INFO"},
    {"a reward that is no item", Edit("QUEST_SUB", R"({"ITEM_CODE":510,)", R"({"ITEM_CODE":1,)"),
     "QUEST_SUB: level 1: it gives no item 1"},
};

TEST(TableCheck, TheShippedTablesPassAndEachBrokenRuleIsNamed) {
    const Tables shipped = ReadShipped();
    // Stops here on a fault, as the cases below prove something only if the tables start without
    // any.
    ASSERT_EQ(Check(shipped), std::vector<std::string>());
    for (const Case& broken : kCASES) {
        SCOPED_TRACE(broken.name);
        // A fresh copy for each case keeps one change from showing up in the next.
        Tables tables = shipped;
        broken.change(tables);
        const auto faults = Check(tables);
        // One change may break several rules, so the other faults in the list are allowed.
        EXPECT_TRUE(std::ranges::any_of(faults, [&](const auto& fault) {
            return fault.find(broken.fault) != fault.npos;
        })) << testing::PrintToString(faults);
    }
}

TEST(TableCheck, ATextIsMeasuredInCharactersNotBytes) {
    Tables tables = ReadShipped();
    // At three bytes each in UTF-8, these characters take three times the limit in bytes and must
    // still pass.
    Edit("STRING_SERVER", "1. 속삭이는 숲", Repeated("숲", TableCheck::kMOST_TEXT_CHARACTERS))(tables);
    EXPECT_EQ(Check(tables), std::vector<std::string>());
}

/// The shipped texts with rows of their own added, until the table has that many.
std::string TextsOfRows(std::string texts, std::size_t rows) {
    // Takes off the closing bracket so that rows can be appended. The text must therefore end in
    // "]" without a line break after it, and hold at least one row, because each new row starts
    // with a comma.
    texts.pop_back();
    for (std::size_t row = engine::Json::Parse(texts + "]")->Items().size(); row < rows; ++row) {
        // The row number in the index keeps the new indexes distinct from one another. fmt prints
        // a doubled brace as a single one.
        texts += fmt::format(R"(,{{"INDEX":{},"SCRIPT":{{"KOREAN":"가","ENGLISH":"a"}}}})", 1000000 + row);
    }
    return texts + "]";
}

TEST(TableCheck, ATableIsReadUpToItsBoundsInBytesAndRows) {
    // 0 puts a table exactly on its bound, which is allowed, and 1 puts it one past.
    for (const std::size_t more : {0, 1}) {
        SCOPED_TRACE(more);
        Tables bytes = ReadShipped();
        std::string& table = bytes.at("ENEMY_POSITION");
        // Spaces after the opening bracket mean nothing in JSON, so the size changes and the
        // content does not. The table must be smaller than the bound to begin with: the
        // subtraction is unsigned and would wrap to a huge count.
        table.insert(1, TableCheck::kMOST_TABLE_BYTES + more - table.size(), ' ');
        Tables rows = ReadShipped();
        rows.at("STRING_SERVER") = TextsOfRows(rows.at("STRING_SERVER"), TableCheck::kMOST_TABLE_ROWS + more);
        if (more == 0) {
            EXPECT_EQ(Check(bytes), std::vector<std::string>());
            EXPECT_EQ(Check(rows), std::vector<std::string>());
        } else {
            // The whole list is compared: a table that is too large brings this one fault, and no
            // follow-up faults from the stages whose formations are listed in it.
            EXPECT_EQ(Check(bytes), std::vector<std::string>{"ENEMY_POSITION: the table has more than 1048576 bytes"});
            EXPECT_EQ(Check(rows), std::vector<std::string>{"STRING_SERVER: the table has more than 10000 rows"});
        }
    }
}

TEST(TableCheck, AFloodOfFaultsIsCutShort) {
    std::string rows = "[";
    for (int row = 0; row < 10000; ++row) rows += R"({"NOTHING": 1},)";
    // The last comma becomes the closing bracket. With 10000 rows of 15 bytes the table is on the
    // row bound and far below the byte bound, so it is not turned away for its size and its rows
    // could bring thousands of faults.
    rows.back() = ']';
    Tables tables = ReadShipped();
    tables["PATTERN_INFO"] = rows;
    EXPECT_LT(Check(tables).size(), 100U);
}

}  // namespace
}  // namespace game
