/*
 * Pins down how the player's record is stored, loaded, repaired and set aside, and how the sound
 * settings are kept. The record is JSON in Base64, saved under a key made from the device id, and
 * it carries that key as its UUID. Tests put a handmade record into the preferences, load it
 * through the data manager, and then look at the user data, at the JSON it would be written as, or
 * at other managers that were told about it.
 */
#include "data/data_fixture.h"
#include "engine/core/encoding.h"
#include "engine/core/time.h"
#include "services/apps_flyer_manager.h"
#include "services/iap_manager.h"
#include "services/mopub_manager.h"

namespace game {
namespace {

using Kelvarine::PreferenceManager;

class PlayerRecord : public DataFixture {
protected:
    static std::string Key() { return Network().GetSecretUUID(); }
    static std::string Stored(const std::string& key) { return PreferenceManager::Instance().LoadString(key, ""); }

    static void LoadStored(const std::string& stored) {
        PreferenceManager::Instance().SaveString(Key(), stored);
        Data().LoadUserData();
    }

    /// Loads a record of this device with these further members.
    static void Load(const std::string& members) {
        // The UUID must be this device's key, or the record would be set aside as foreign. The
        // members "VERSION":1 become {"UUID":"...","VERSION":1} before encoding.
        LoadStored(engine::ToBase64(R"({"UUID":")" + Key() + "\"," + members + "}"));
    }

    static std::string Member(const char* key) {
        // Going through the serialised form shows the defaults filled in for members that the
        // loaded record left out.
        return (*engine::Json::Parse(Data().GetUserDataToJson()))[key].Dump();
    }
};

TEST_F(PlayerRecord, ANewPlayerIsStoredInTheExactForm) {
    Data().LoadUserData();
    EXPECT_EQ(Key(), engine::Md5Hex(AppsFlyerManager::Instance().GetDeviceId()));
    EXPECT_EQ(Stored(Key()), "") << "loading saves nothing";
    EXPECT_EQ(Data().GetRemainAdBox(551), 18000);
    EXPECT_EQ(Data().GetRemainAdBox(552), 86400);

    // Obtaining something is what triggers the first save, which the next expectation reads back.
    Network().ReqObtainMoney(510, 5);
    const std::string now = std::to_string(engine::Time::Date());
    // The whole string is compared, so the order of the members and the empty lists belong to the
    // stored form too.
    EXPECT_EQ(
        engine::FromBase64(Stored(Key())),
        R"({"UUID":")" + Key() +
            R"(","ADID":"","IDFA":"","DT":0,"STAGE_NO":1,"BEST_WAVE_NO":0,"BEST_WAVE_QTY":0,"HERO":[],"EQUIP":[],)"
            R"("SKILL":[],"BUFF":[],"TALENT":[],"ITEM":[{"ITEM_CODE":510,"QTY":5}],"RELIC":[],"IS_REVIEW":false,)"
            R"("FREE_UNIQUE_BOX_OPEN_DT":)" +
            now + R"(,"FREE_LEGEND_BOX_OPEN_DT":)" + now +
            R"(,"TUTORIAL":false,"PURCHASE":[],"VERSION":1,"QUEST":{"KILL":[],"OBTAIN_LEVEL":0}})");
}

TEST_F(PlayerRecord, OldRecordsGetTheirSkillPointsOnce) {
    // The record has no VERSION, which marks it as old. After an update and a second load both
    // heroes must still have 3 points, so the grant must not be repeated.
    Load(R"("HERO":[{"INDEX":1,"LEVEL":17,"SP":1},{"INDEX":2,"LEVEL":30}])");
    Network().UpdateUserData();
    Data().LoadUserData();
    EXPECT_EQ(std::pair(Data().GetHeroSP(1), Data().GetHeroSP(2)), std::pair(3, 3));
}

TEST_F(PlayerRecord, RowsWithTheSameKeyBecomeOne) {
    // A later row overwrites the members it has and leaves the others: hero 1 takes level 9 from
    // the second row but keeps SP 2 from the first. A skill's LEVEL list is replaced as a whole.
    // Of the two purchases, which both lack a TRANSACTION_ID, the first one stays.
    Load(R"("VERSION":1,
        "ITEM":[{"ITEM_CODE":510,"QTY":5},{"ITEM_CODE":510,"QTY":7}],
        "HERO":[{"INDEX":1,"LEVEL":4,"SP":2},{"INDEX":1,"LEVEL":9}],
        "SKILL":[{"HERO_INDEX":1,"LEVEL":[{"INDEX":1,"LEVEL":2}]},{"HERO_INDEX":1,"LEVEL":[{"INDEX":2,"LEVEL":3}]}],
        "EQUIP":[{"HERO_INDEX":2,"ITEM_CODE":1208},{"HERO_INDEX":2,"ITEM_CODE":0}],
        "PURCHASE":[{"PID":"551","DT":1},{"PID":"552","DT":2}])");
    EXPECT_EQ(Member("ITEM"), R"([{"ITEM_CODE":510,"QTY":7}])");
    EXPECT_EQ(Member("HERO"), R"([{"INDEX":1,"LEVEL":9,"SP":2}])");
    EXPECT_EQ(Member("SKILL"), R"([{"HERO_INDEX":1,"LEVEL":[{"INDEX":2,"LEVEL":3}]}])");
    EXPECT_EQ(Member("EQUIP"), R"([{"HERO_INDEX":2,"ITEM_CODE":0}])");
    EXPECT_EQ(Member("PURCHASE"), R"([{"PID":"551","DT":1,"TRANSACTION_ID":""}])");
    // The second EQUIP row took item 1208 off hero 2, so its buff must belong to nobody.
    EXPECT_EQ(Battle().GetBuffSkillData(1208)->HERO_INDEX, 0);
}

TEST_F(PlayerRecord, LoadingTellsTheOtherManagersWhatThePlayerOwns) {
    Load(R"("ITEM":[{"ITEM_CODE":590,"QTY":1}],"EQUIP":[{"HERO_INDEX":4,"ITEM_CODE":1305}],
            "PURCHASE":[{"PID":"590","DT":1,"TRANSACTION_ID":"t1"}])");
    EXPECT_TRUE(MopubManager::Instance().AdsIgnore());
    EXPECT_TRUE(IAPManager::Instance().HasReceipt("590", "t1"));
    EXPECT_EQ(Battle().GetBuffSkillData(1305)->HERO_INDEX, 4);
}

TEST_F(PlayerRecord, AFieldOfTheWrongTypeCostsNothingElse) {
    // Each bad value falls back alone: STAGE_NO becomes 1, the wave quantity that no int can hold
    // becomes 0, and BEST_WAVE_NO beside them keeps its 7. HERO entries that are not objects are
    // dropped, while a hero with an unusable LEVEL stays at level 1.
    Load(R"("STAGE_NO":"three","BEST_WAVE_NO":7,"BEST_WAVE_QTY":1e30,"TALENT":5,"QUEST":{"KILL":[null]},
            "HERO":[null,3,{"INDEX":1,"LEVEL":[]},{"INDEX":2,"LEVEL":2147483647,"SP":2147483647}],
            "ITEM":[{"ITEM_CODE":520,"QTY":2147483640}],"FREE_UNIQUE_BOX_OPEN_DT":-9223372036854775808)");
    EXPECT_EQ(std::tuple(User().STAGE_NO, User().BEST_WAVE_NO, User().BEST_WAVE_QTY), std::tuple(1, 7, 0));
    EXPECT_EQ(Member("HERO"), R"([{"INDEX":1,"LEVEL":1,"SP":0},{"INDEX":2,"LEVEL":2147483647,"SP":2147483647}])");
    EXPECT_EQ(Data().GetTotalKillCount(), 0);
    // The opening date is the lowest 64-bit number, so plainly subtracting it from the current
    // date would overflow; the box must simply count as ready.
    EXPECT_LE(Data().GetRemainAdBox(551), 0);

    // 2147483640 plus 100 exceeds an int, so the count must stop at INT_MAX instead of turning
    // negative.
    Data().AddItem(520, 100);
    EXPECT_EQ(Data().GetItemCount(520), INT_MAX);
}

TEST_F(PlayerRecord, ARecordThatCannotBeUsedIsSetAsideAndNeverOverwritten) {
    const std::string foreign = engine::ToBase64(R"({"UUID":"another device","STAGE_NO":5})");
    // These fail at successive stages: decoding, parsing, being an object, and belonging to this
    // device.
    const std::vector<std::string> unusable{"not Base64!", engine::ToBase64("{\"UUID\":"), engine::ToBase64("[1]"),
                                            foreign};
    for (const std::string& stored : unusable) {
        LoadStored(stored);
        // Loading the same record again must not set aside a second copy, which would shift the
        // numbers checked below.
        Data().LoadUserData();
        EXPECT_EQ(User().STAGE_NO, 1);
        EXPECT_EQ(Data().GetRemainAdBox(551), stored == foreign ? 0 : 18000);
        // This update could write the new player over the stored record, so the copy must exist by
        // now.
        Network().UpdateUserData();
    }

    for (std::size_t i = 0; i < unusable.size(); ++i)
        EXPECT_EQ(Stored(Key() + ".kept" + std::to_string(i + 1)), unusable[i]);
    // Four records were set aside, so a fifth copy would mean that one was kept twice.
    EXPECT_EQ(Stored(Key() + ".kept5"), "");
}

using SoundSettings = DataFixture;

TEST_F(SoundSettings, AreStoredAsPlainJsonWhenSet) {
    SettingData& settings = Data().GetSettingData();
    EXPECT_TRUE(settings.EFFECT && settings.BGM);
    settings.BGM = false;
    Data().SetSettingData(settings);
    EXPECT_EQ(PreferenceManager::Instance().LoadString("SettingData", ""), R"({"EFFECT":true,"BGM":false})");

    // The new game runs on the same data folder, so the setting can only come from what was
    // stored.
    Restart();
    EXPECT_FALSE(Data().GetSettingData().BGM);
}

}  // namespace
}  // namespace game
