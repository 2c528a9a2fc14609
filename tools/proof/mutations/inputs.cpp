/*
 * Spoils six kinds of input, each in two ways. A reader hands the spoiled input straight to the
 * code that parses it, inside a running game, and some readers then check a rule with Require. A
 * planter puts it into a launch instead, so that the game meets it from its start. The table at
 * the end pairs the two and says how much of a trial goes to each, and InputKinds gives that table
 * to the trials.
 */
#include "proof/mutations/inputs.h"

#include <algorithm>

#include <fmt/core.h>

#include "data/constants.h"
#include "data/data_manager.h"
#include "data/network_manager.h"
#include "data/records/skill_records.h"
#include "data/records/unit_records.h"
#include "data/records/wave_records.h"
#include "data/table_check.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/encoding.h"
#include "engine/core/instances.h"
#include "engine/draw/atlas.h"
#include "engine/draw/font.h"
#include "engine/draw/texture.h"
#include "engine/storage/preferences.h"
#include "framework/bundles/asset_bundle_data.h"
#include "framework/util/text_extension.h"
#include "framework/util/util_manager.h"
#include "playtest/game_keys.h"
#include "proof/harness/diary.h"
#include "proof/harness/players.h"
#include "proof/harness/scripted_server.h"
#include "proof/harness/shipped.h"
#include "proof/mutations/mutator.h"
#include "widgets/text_layout.h"

namespace proof {
namespace {

using namespace engine;
using namespace game;
using Kelvarine::AssetBundleManifest;
using playtest::Launch;

// ---- The player record

Json SoundRecord(Dice& dice) {
    // The purchase gives the mutator a filled row to work on in that list.
    Json record = MakePlayer(dice.OneIn(2) ? kPROGRESS::Middle : kPROGRESS::Late, dice);
    record.Set("PURCHASE", Json::Array{Json::Object{{"PID", "601"}, {"DT", 1773144000000}, {"TRANSACTION_ID", "1"}}});
    return record;
}

// Stores a spoiled record, loads it, lets the game store what it made of it, and loads that again.
// How the damage was repaired is not judged, only that the second load brings the same progress as
// the first.
void ReadRecord(Dice& dice) {
    NetworkManager& network = NetworkManager::Instance();
    Json record = SoundRecord(dice);
    // Set before the spoiling, so that this field can be hit as well.
    record.Set("UUID", network.GetSecretUUID());
    // One in eight has its encoded text damaged. In the others the encoding is sound and the
    // damage lies in the JSON beneath it, which would otherwise seldom be reached.
    const std::string stored =
        dice.OneIn(8) ? Mutator(dice).SpoilBytes(ToBase64(record.Dump())) : ToBase64(Mutator(dice).SpoilJson(record));
    Preferences::Get().SetString(network.GetSecretUUID(), stored);

    DataManager::Instance().LoadUserData();
    const Json loaded = playtest::PlayerRecord();
    network.UpdateUserData();
    DataManager::Instance().LoadUserData();
    Require(HaveSameProgress(loaded, playtest::PlayerRecord()), "what was loaded does not outlast being stored");
}

void PlantRecord(Launch& launch, Dice& dice) {
    // Two rounds of one to four edits each, so two to eight in all. Only values are spoiled, never
    // the written JSON, and the result replaces the player that the launch already had.
    launch.player = Mutator(dice).SpoilValues(Mutator(dice).SpoilValues(SoundRecord(dice)));
}

// ---- The server's answer

void ReadAnswer(Dice& dice) {
    DataManager& data = DataManager::Instance();
    // Kept for the check below: a refused answer must leave the version as it was, while an
    // accepted one may change it.
    const int versionBefore = data.GetBundleVersion();
    const bool isAccepted = data.SetServerData(Mutator(dice).SpoilJson(ScriptedServer::UsualRecord()));
    Require(isAccepted || data.GetBundleVersion() == versionBefore, "an answer was refused, and yet taken");
    // The results of these two calls do not matter. They are made so that code which works with
    // the server's data runs on whatever the answer left behind, accepted or not.
    data.GetRemainAdBox(Constants::kSHOP_UNIQUE_BOX_INDEX);
    Kelvarine::UtilManager::Instance().IsDifferentDay(NetworkManager::Instance().GetCurrentUTCTime(), Time::Date());
}

void PlantAnswer(Launch& launch, Dice& dice) {
    ScriptedServer::Install(launch, Mutator(dice).SpoilValues(ScriptedServer::UsualRecord()).Dump());
}

// ---- The bundle list, and the manifest that it leads to

std::string SpoiledList(Dice& dice) {
    return Mutator(dice).SpoilJson(Json::Parse(ShippedFiles().at(kBUNDLE_LIST)).value());
}

std::string SpoiledManifest(Dice& dice) {
    // The manifest is shipped zipped, so its first entry is taken out and spoiled. PlantList has
    // to zip it again under the name that the bundle uses.
    return Mutator(dice).SpoilJson(Json::Parse(Unzip(ShippedFiles().at(kMANIFEST)).begin()->second).value());
}

/// These names become paths in the player's folder.
void RequirePlain(const std::string& name) {
    Require(!name.empty() && name != ".." && name.find('/') == name.npos, "this name was let through: " + name);
}

void ReadList(Dice& dice) {
    if (dice.OneIn(2)) {
        // No list at all means that it was refused, which is a fair outcome. Only names from a
        // list that was accepted are checked.
        if (const auto list = Kelvarine::AssetBundleData::ParseTo(SpoiledList(dice))) RequirePlain(list->MANIFEST_NAME);
    } else if (const auto manifest = AssetBundleManifest::Decode(Resources::Get(), "", SpoiledManifest(dice))) {
        for (const auto& bundle : manifest->bundles) RequirePlain(bundle.name);
    }
}

void PlantList(Launch& launch, Dice& dice) {
    if (dice.OneIn(2)) return Ship({{kBUNDLE_LIST, SpoiledList(dice)}}, launch.extraAssets);
    Ship({{kMANIFEST, Zip({{AssetBundleManifest::kFILE_NAME, SpoiledManifest(dice)}})}}, launch.extraAssets);
}

// ---- Bundles: the zip file, or an asset within a sound one

constexpr const char* kASSET_BUNDLES[] = {"atlas", "atlas", "animator", "effect"};

// Unzips a bundle at its first use and keeps the entries for the rest of the run. The reference
// stays good when other bundles are added, since a map does not move its elements, and
// SpoiledBundle relies on that.
const Files& EntriesOf(const std::string& bundle) {
    static std::map<std::string, Files> unzipped;
    Files& entries = unzipped[bundle];
    if (entries.empty()) entries = Unzip(ShippedFiles().at(bundle));
    return entries;
}

/// A name and what it now holds. A small asset takes the same paths as a large one, so it comes up more often.
Files::value_type SpoiledAsset(const Files& entries, Dice& dice) {
    // The weight falls with size, but the 2000 keeps tiny files from crowding out the rest. An
    // asset of 2,000 bytes weighs 1/4000 and one of 198,000 bytes 1/200000, so the first comes up
    // fifty times as often.
    const auto& [name, bytes] =
        dice.Pick(entries, [](const auto& entry) { return 1.f / (2000 + entry.second.size()); });
    Note(name);
    // Whether an asset is JSON is found by parsing it, not by its name. What does not parse is
    // spoiled as plain bytes.
    const auto document = Json::Parse(bytes);
    return {name, document ? Mutator(dice).SpoilJson(*document) : Mutator(dice).SpoilBytes(bytes)};
}

// Answers like the sound bundle for all paths but one. An asset that refers to others therefore
// still finds them whole, and the damage stays in a single place.
struct SpoiledBundle final : AssetStore {
    SpoiledBundle(const Files& sound, Dice& dice) : sound(sound), spoiled(SpoiledAsset(sound, dice)) {}

    std::optional<std::string> Read(const std::string& path) override {
        if (path == spoiled.first) return spoiled.second;
        return sound.contains(path) ? std::optional(sound.at(path)) : std::nullopt;
    }

    // Goes through the given types in turn and loads the spoiled asset as each one whose extension
    // its name ends with. If none fits, nothing is loaded.
    template <class... Assets>
    void LoadSpoiled() {
        ((spoiled.first.ends_with(Assets::kEXTENSION) && Load<Assets>(spoiled.first)), ...);
    }

    // Only a reference, so the entries must outlive this store. Those from EntriesOf do.
    const Files& sound;
    Files::value_type spoiled;
};

void ReadBundle(Dice& dice) {
    if (dice.OneIn(2)) {
        Unzip(Mutator(dice).SpoilBytes(ShippedFiles().at(dice.OneIn(2) ? kSCRIPTS : "animator")));
    } else {
        // The atlas stands twice among the four names, so half of the draws fall on it.
        SpoiledBundle bundle(EntriesOf(dice.Pick(kASSET_BUNDLES)), dice);
        bundle.LoadSpoiled<Atlas, Texture, AnimatorController, AudioClip>();
    }
}

void PlantBundle(Launch& launch, Dice& dice) {
    const std::string name = dice.Pick(kASSET_BUNDLES);
    if (dice.OneIn(4)) return Ship({{name, Mutator(dice).SpoilBytes(ShippedFiles().at(name))}}, launch.extraAssets);

    Files entries;
    // An insert leaves a name alone that is already there, so an asset drawn twice keeps its first
    // spoiled form, and the bundle ends up with one to eight spoiled assets.
    for (int i = 0; i < 8; ++i) entries.insert(SpoiledAsset(EntriesOf(name), dice));
    // Must come after the spoiled ones: it only fills in the names still missing. Put first, the
    // sound entries would keep every spoiled one out.
    entries.insert(EntriesOf(name).begin(), EntriesOf(name).end());
    Ship({{name, Zip(entries)}}, launch.extraAssets);
}

// ---- Tables

template <class T>
void ReadRows(const std::string& text) {
    // The rows are thrown away, as getting through the parser is all that is asked. As a template
    // it gives each row type a plain function that the list of tables can point to.
    Rows<T> rows;
    Kelvarine::UtilManager::Instance().ParseToData(TextAsset{text}, rows);
}

struct Table {
    const char* name;
    void (*read)(const std::string& text);
};
constexpr Table kTABLES[] = {{"ABILITY_INFO", ReadRows<AbilityData>},
                             {"ACHIEVEMENT", ReadRows<AchievementData>},
                             {"BUFF_INFO", ReadRows<BuffInfoData>},
                             {"CHEST_INFO", ReadRows<ChestInfoData>},
                             {"ENEMY_INFO", ReadRows<EnemyInfoData>},
                             {"ENEMY_POSITION", ReadRows<EnemyPositionData>},
                             {"HERO_INFO", ReadRows<HeroInfoData>},
                             {"ITEM_INFO", ReadRows<ItemInfoData>},
                             {"PATTERN_INFO", ReadRows<PatternInfoData>},
                             {"QUEST_MAIN", ReadRows<QuestMainData>},
                             {"QUEST_SUB", ReadRows<QuestSubData>},
                             {"RELIC_INFO", ReadRows<RelicInfoData>},
                             {"RELIC_LEVELUP", ReadRows<RelicLevelUpData>},
                             {"SHOP", ReadRows<ShopData>},
                             {"SKILL_INFO", ReadRows<SkillInfoData>},
                             {"TALENT_INFO", ReadRows<TalentInfoData>},
                             {"UNIT_INFO", ReadRows<UnitData>}};

// All tables lie in one bundle, so the whole of it is packed again with some tables replaced.
// Looking them up with `at` makes an unknown name throw instead of adding a file that nobody
// reads.
void ShipTables(const std::map<std::string, Json>& tables, const Launch& launch) {
    Files scripts = ShippedScripts();
    for (const auto& [name, table] : tables) scripts.at(ScriptPath(name)) = table.Dump();
    Ship({{kSCRIPTS, Zip(scripts)}}, launch.extraAssets);
}

void ReadTable(Dice& dice) {
    constexpr int kMOST_ROWS = 12;  // more would tell nothing new
    const Table& table = dice.Pick(kTABLES);
    Note(table.name);
    Json rows;
    // The same row can be drawn more than once, so the reader also meets repeated rows before any
    // spoiling.
    for (int i = 0; i < kMOST_ROWS; ++i) rows.Add(dice.Pick(ShippedTable(table.name).Items()));
    table.read(Mutator(dice).SpoilJson(rows));
}

void PlantTable(Launch& launch, Dice& dice) {
    std::map<std::string, Json> tables;
    // Up to three tables are spoiled together. A name drawn twice starts again from the shipped
    // table and replaces the earlier one, so there may be fewer.
    for (int count = dice.Int(1, 3); count > 0; --count) {
        const char* name = dice.Pick(kTABLES).name;
        Note(name);
        tables[name] = Mutator(dice).SpoilValues(ShippedTable(name));
    }
    ShipTables(tables, launch);
}

// ---- Tagged text

constexpr auto kTEXTS = "STRING_SERVER";
constexpr auto kCOLUMNS = "SCRIPT";  // which holds a column for each language
constexpr const char* kLANGUAGES[] = {"ENGLISH", "KOREAN"};

void ReadText(Dice& dice) {
    const Json& row = dice.Pick(ShippedTable(kTEXTS).Items());
    // The two arguments give {0} and {1} something to stand for, and the second brings in a tag
    // that the text itself never held.
    const std::string text =
        Kelvarine::Format(Mutator(dice).SpoilText(row[kCOLUMNS][dice.Pick(kLANGUAGES)].AsString()), 7, "[b]");
    // A quarter of the boxes have no width and a quarter no height, each drawn on its own. The
    // smallest font size never exceeds the usual one of 32.
    const widgets::TextBox box{.width = dice.OneIn(4) ? 0 : dice.Float(1, 700),
                               .height = dice.OneIn(4) ? 0 : dice.Float(1, 300),
                               .fontSize = 32,
                               .minFontSize = dice.Float(8, 32),
                               .wrap = !dice.OneIn(4)};
    const auto layout = widgets::TextLayout::Of(text, *Font::Main(), box);
    for (const auto& line : layout.lines) {
        // An empty line passes, and so does one that ends right behind the last letter.
        Require(line.first <= line.end && line.end <= layout.letters.size(), "a line lies outside its text");
    }
}

void PlantText(Launch& launch, Dice& dice) {
    Json texts;
    for (Json row : ShippedTable(kTEXTS).Items()) {
        Json columns = row[kCOLUMNS];
        for (const char* language : kLANGUAGES) {
            // The game rightly refuses tables that hold a longer text, which only the reader above is given. It is
            // counted as the tables will read it, with a replacement character for each byte that is not UTF-8.
            const Json spoiled = Mutator(dice).SpoilText(columns[language].AsString());
            const std::string read = Json::Parse(spoiled.Dump()).value_or(Json()).AsString();
            // A text that grew too long is dropped and the column keeps its shipped words, so one
            // such text cannot get the whole table refused.
            if (TableCheck::CountCharacters(read) <= TableCheck::kMOST_TEXT_CHARACTERS) columns.Set(language, spoiled);
        }
        row.Set(kCOLUMNS, std::move(columns));
        texts.Add(std::move(row));
    }
    ShipTables({{kTEXTS, texts}}, launch);
}

// After the two functions come how many inputs of a trial are played, the seconds for each, and
// whether the game may refuse them. Of 250 tables, 4 are played and 246 only read. A played one
// gets 45 seconds of free play and then, if the game let the monkey in, 90 seconds of runs. The
// kinds marked false must lead to the lobby whatever was spoiled. A trial picks its kind by seed
// modulo the length, so a new row changes which seed gets which kind.
constexpr InputKind kKINDS[] = {{"player records", ReadRecord, PlantRecord, 3, 60, false},
                                {"answers of the server", ReadAnswer, PlantAnswer, 1, 20, true},
                                {"bundle lists and manifests", ReadList, PlantList, 1, 10, true},
                                {"bundles", ReadBundle, PlantBundle, 1, 40, true},
                                {"tables", ReadTable, PlantTable, 4, 90, true},
                                {"tagged texts", ReadText, PlantText, 1, 20, false}};

}  // namespace

// The table lives as long as the program, so the span may be kept.
std::span<const InputKind> InputKinds() {
    return kKINDS;
}

}  // namespace proof
