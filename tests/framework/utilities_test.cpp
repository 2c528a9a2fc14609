/*
 * Tests the helpers for encodings, preferences, enumerations, languages, texts, dates, random
 * rolls, links, pointer picking and sizes. The Utilities fixture supplies a running engine and the
 * managers, and the tests themselves set what normally comes from outside the game, such as the
 * time zone, the device language and the window focus. The screenshot test has its own engine,
 * because it needs a chosen data folder and date.
 */
#include <cstdlib>

#include "engine/draw/image.h"
#include "engine/storage/preferences.h"
#include "engine/window/desktop.h"
#include "framework/resources/preference_manager.h"
#include "framework/text/localization_settings.h"
#include "framework/util/enum_extension.h"
#include "framework/util/time_extension.h"
#include "framework/util/util_manager.h"
#include "support/framework_test.h"
#include "widgets/button.h"
#include "widgets/panel.h"
#include "widgets/scroll_view.h"
#include "widgets/sprite.h"

namespace Kelvarine {
namespace {

using kTYPE = EncryptManager::kTYPE;

// Hello is 1 here and 0 in kHEARD, while Other shares the 0. Conversion by name and by number
// therefore give different answers.
BOOST_DEFINE_ENUM_CLASS(kSENT, Other, Hello)
BOOST_DEFINE_ENUM_CLASS(kHEARD, Hello)

struct Volumes {
    // A default other than 0 shows whether loading nothing keeps the defaults or wipes them.
    int MUSIC = 7;
    std::string NAME;
};
// The described names matter to storage: "Volumes" becomes the key and the members become the JSON
// fields.
BOOST_DESCRIBE_STRUCT(Volumes, (), (MUSIC, NAME))

class Utilities : public FrameworkTest {
protected:
    UtilManager& m_Util = UtilManager::Instance();
    PreferenceManager& m_Preferences = PreferenceManager::Instance();
};

/// Puts the device in a time zone for a while.
class TimeZone {
public:
    explicit TimeZone(const char* zone) {
        // Copied into a string, because the pointer from getenv may no longer be valid after
        // setenv.
        if (const char* before = std::getenv("TZ")) m_Before = before;
        setenv("TZ", zone, 1);
    }
    // A variable that was not set before is removed again and not left empty, as an empty TZ is a
    // setting of its own.
    ~TimeZone() { m_Before ? setenv("TZ", m_Before->c_str(), 1) : unsetenv("TZ"); }

private:
    std::optional<std::string> m_Before;
};

TEST_F(Utilities, EncodingsAreTheStandardOnes) {
    const EncryptManager& encrypt = EncryptManager::Instance();
    // One byte needs two padding signs and two bytes need one; the Korean letter is three bytes in
    // UTF-8 and needs none.
    for (const auto& [plain, coded] : {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"한", "7ZWc"}}) {
        EXPECT_EQ(encrypt.EncryptBase64(plain), coded);
        EXPECT_EQ(encrypt.DecryptBase64(coded), plain);
    }
    // In turn: a length that is not a multiple of four, padding in the middle, nothing but
    // padding, signs outside the alphabet, and plain JSON.
    for (const char* broken : {"Zg=", "Z=g=", "====", "Zg!!", "{\"a\"}"}) {
        EXPECT_THROW(encrypt.DecryptBase64(broken), std::invalid_argument) << broken;
    }
    EXPECT_EQ(encrypt.EncryptMD5("a"), "0cc175b9c0f1b6a831c399e269772661");
    // Digests are compared without regard to case.
    EXPECT_TRUE(encrypt.IsVerifyMD5("a", "0CC175B9C0F1B6A831C399E269772661"));
    EXPECT_FALSE(encrypt.IsVerifyMD5("b", "0cc175b9c0f1b6a831c399e269772661"));
}

TEST_F(Utilities, PreferencesAreKeyedByNameAndEncodedOnlyAsBase64) {
    // A key that was never saved reads as an empty object, which is why the struct in the next
    // check keeps its 7.
    EXPECT_EQ(m_Preferences.Load("never", kTYPE::Base64), "{}");
    EXPECT_EQ(m_Preferences.Load<Volumes>(kTYPE::Base64).MUSIC, 7);

    m_Preferences.Save(Volumes{3, "한"}, kTYPE::Base64);
    EXPECT_EQ(m_Preferences.LoadString("Volumes"),
              EncryptManager::Instance().EncryptBase64(R"({"MUSIC":3,"NAME":"한"})"));
    EXPECT_EQ(m_Preferences.Load<Volumes>(kTYPE::Base64).NAME, "한");

    // A digest cannot be turned back, so with MD5 the text is stored as it is. Reading it as
    // Base64 then fails, since "[1]" is not valid Base64.
    m_Preferences.Save(kSENT::Hello, "[1]", kTYPE::MD5);
    EXPECT_EQ(m_Preferences.LoadString("Hello"), "[1]");
    EXPECT_THROW(m_Preferences.Load("Hello", kTYPE::Base64), std::invalid_argument);
}

TEST_F(Utilities, EnumerationsConvertByNameAndByNumber) {
    using namespace EnumExtension;
    // Matched by name, so 1 becomes 0.
    EXPECT_EQ(Parse<kHEARD>(kSENT::Hello), kHEARD::Hello);
    EXPECT_EQ(Parse<kSENT>("1"), kSENT::Hello);
    // A number is taken over without a check that it has a name.
    EXPECT_EQ(static_cast<int>(Parse<kSENT>(99)), 99);
    EXPECT_THROW(Parse<kHEARD>(kSENT::Other), std::invalid_argument);
    EXPECT_THROW(Parse<kHEARD>("hello"), std::invalid_argument);
    // Compared by number, unlike Parse: Other is 0, which kHEARD has, and Hello is 1, which it
    // lacks.
    EXPECT_TRUE(IsDefined<kHEARD>(kSENT::Other));
    EXPECT_FALSE(IsDefined<kHEARD>(kSENT::Hello));
}

TEST_F(Utilities, TheSavedLanguageBeatsTheDevicesWhichBeatsTheDefault) {
    // An empty or unusable saved value falls through to the device language, and a device language
    // without a text of its own, as with "fr", to English.
    const struct {
        const char *saved, *device, *confirm;
    } cases[] = {{"", "fr", "OK"},         {"", "ko", "확인"},      {"English", "ko", "OK"},
                 {"Korean", "en", "확인"}, {"Unknown", "en", "OK"}, {"23?", "ko", "확인"}};
    for (const auto& [saved, device, confirm] : cases) {
        m_Preferences.SaveString("Kelvarine_Localization", saved);
        Desktop::SetHeadlessLanguage(device);
        // Loaded again for each row, as the saved value and the device language have just changed.
        m_Texts.LoadLocalTextFile("Scripts/STRING_LOCAL");
        EXPECT_EQ(LocalText(10103), confirm) << saved << " on " << device;

        // As a second start reads it, from the files that this game holds, to say that they are in use.
        const std::string held =
            Preferences::Peek(Environment::Get().dataFolder, LocalizationSettings::kPREFERENCE_KEY);
        const SystemLanguage language = LocalizationSettings::Instance().ChooseLanguage(held);
        EXPECT_EQ(TextManager::ReadLocalText("Scripts/STRING_LOCAL", 10103, language), confirm) << saved << " held";
    }
    EXPECT_EQ(Preferences::Peek(Environment::Get().dataFolder + "/none", "Kelvarine_Localization", "none"), "none");

    LocalizationSettings& settings = LocalizationSettings::Instance();
    settings.SetLanguage(SystemLanguage::Korean);
    settings.SetLanguage(SystemLanguage::Unknown);
    // Unknown does not erase the earlier choice of Korean without a trace: it leaves "23?", a
    // value the table above shows to yield to the device language.
    EXPECT_EQ(settings.GetSaveData(), "23?");
    settings.SetLanguage(SystemLanguage::English);
    EXPECT_EQ(settings.GetSaveData(), "English");
}

TEST_F(Utilities, AMissingTextIsEmptyAndAWarning) {
    m_Texts.LoadLocalTextFile("Scripts/NO_SUCH_TABLE");
    EXPECT_EQ(LocalText(10103), "");
    // Loading the missing table gives no warning; the lookup of the text gives the one expected
    // here.
    EXPECT_EQ(Log::TakeWarnings(), std::vector<std::string>{"missing local text 10103"});
}

TEST_F(Utilities, TextsTakeTheirValuesAsAPlayerWouldWriteThem) {
    // An inserted value is not searched for placeholders again, so the "{1}" put in for {0}
    // survives. Numbers without a value and stray braces stay as they are, and the float prints as
    // 0.3 without its binary remainder.
    EXPECT_EQ(Format("{1}% of {0}, {1} {2} {x} {", "{1}", 0.1f * 3), "0.3% of {1}, 0.3 {2} {x} {");
    for (const auto& [text, cash] :
         {std::pair{"1234567", "1,234,567"}, {"-123456", "-123,456"}, {"999", "999"}, {"12a", "12a"}}) {
        EXPECT_EQ(TextExtension::ParseToCashFormat(text), cash);
    }
}

TEST_F(Utilities, ADayIsAWholeLocalDate) {
    // In a POSIX zone the sign is reversed, so "KST-9" is nine hours ahead of UTC.
    const TimeZone seoul("KST-9");
    const auto at = [](int month, int day, int hour) {
        return TimeExtension::ParseToEpoch({.year = 2026, .month = month, .day = day, .hour = hour});
    };
    EXPECT_TRUE(m_Util.IsDifferentDay(at(3, 3, 1), 0));
    // The same day of the month in March and April, so comparing the day number alone would not
    // do.
    EXPECT_TRUE(m_Util.IsDifferentDay(at(3, 3, 1), at(4, 3, 1)));
    // 14:00 UTC is 23:00 in this zone and 15:00 is midnight, so a new local date begins within one
    // UTC date. The next check is the reverse: two UTC dates within one local day.
    EXPECT_TRUE(m_Util.IsDifferentDay(at(3, 3, 14), at(3, 3, 15)));
    EXPECT_FALSE(m_Util.IsDifferentDay(at(3, 3, 15), at(3, 4, 14)));

    const DateTime local = TimeExtension::ParseToLocalTime(at(3, 3, 1) + 5);
    EXPECT_EQ(TimeExtension::ParseToEpoch(local), at(3, 3, 1) + 5);
    // Here the local clock reading is counted as if it were UTC, so 01:00 becomes 10:00, whereas
    // ParseToEpoch gives back the original moment.
    EXPECT_EQ(TimeExtension::ParseToLocalEpoch(local), at(3, 3, 10) + 5);
}

TEST_F(Utilities, ARollIncludesBothEndsOfItsRange) {
    int hits = 0;
    for (int i = 0; i < 3000; ++i) {
        EXPECT_TRUE(m_Util.CheckRandom(1, 100, 100));
        // A threshold below the range never succeeds, and neither does a range whose ends are
        // equal, even under a high threshold.
        EXPECT_FALSE(m_Util.CheckRandom(1, 100, 0) || m_Util.CheckRandom(5, 5, 100));
        hits += m_Util.CheckRandom(1, 3, 2);
    }
    // Rolls of 1 and 2 out of 1 to 3 succeed, which is two thirds of 3000. Were the upper end left
    // out, all 3000 would.
    EXPECT_NEAR(hits, 2000, 100);
}

TEST_F(Utilities, ALinksCallbackRunsOnceWhenTheGameComesBack) {
    int resumed = 0;
    const auto leaveAndReturn = [&] {
        m_Engine.SetWindowFocus(false);
        m_Engine.SetWindowFocus(true);
    };
    // As the content check does for an outdated client, the first return opens the page again.
    m_Util.OpenURL("https://example.org/", [&] {
        ++resumed;
        // Registered while the first callback is running, so it must neither be lost nor run in
        // the same return.
        m_Util.OpenURL("https://example.org/", [&] { resumed += 10; });
    });
    // The first return adds 1, the second adds 10 and the third finds nothing left to run.
    for (const int expected : {1, 11, 11}) {
        leaveAndReturn();
        EXPECT_EQ(resumed, expected);
    }

    m_Util.SendToMail("help@example.org", "a+b c", "&hi", "id", "guest", "3");
    // A bare "+" may be read as a space, and a bare "&" in the body would start a new field of the
    // link, so both have to be encoded.
    EXPECT_TRUE(Desktop::OpenedLinks().back().starts_with("mailto:help@example.org?subject=a%2Bb%20c&body=%3D%3D"));
    EXPECT_TRUE(Desktop::OpenedLinks().back().ends_with("%3D%0A%26hi"));
}

TEST_F(Utilities, ThePointerFindsWhatIsAskedForBeneathAShield) {
    const Node& screen = Build(R"({"name": "screen", "position": [10, 0], "TouchArea": {"size": 2000}, "children": [
        {"name": "cancel", "tag": "Cancel", "position": [90, 0], "Button": {"size": 50}}]})");
    const Camera& camera = *Camera::Running().front();
    const Node& cancel = *screen.Find("cancel");
    m_Root.SetLocalPosition({0, 1});

    Move(m_Util.GetObjectPosition(cancel));
    // Asked for a tag or a component, the search looks past the screen's touch area, which covers
    // the same spot.
    EXPECT_EQ(m_Util.GetTouchObject(camera, "Cancel"), &cancel);
    EXPECT_EQ(m_Util.GetTouchObject<Button>(), cancel.GetComponent<Button>());
    Move({0, 0});
    EXPECT_EQ(m_Util.GetTouchObject(camera), &screen);
    // The button reaches 25 to either side of its centre, far from this point, so a search by tag
    // or type finds nothing and does not fall back to the screen.
    EXPECT_EQ(m_Util.GetTouchObject(camera, "Cancel"), nullptr);
    EXPECT_EQ(m_Util.GetTouchObject<Button>(), nullptr);
}

TEST_F(Utilities, AScrollViewGrowsWithATallScreen) {
    const Node& list =
        Build(R"({"name": "list", "Panel": {"clip": [600, 800], "clipCenter": [10, -40]}, "ScrollView": {}})");
    // Height and vertical centre both grow by 1.25: 800 becomes 1000 and -40 becomes -50. The
    // horizontal values have a ratio of 1 and stay.
    m_Layers.Ratio = {1, 1.25f};
    m_Util.CalculateScrollArea(*list.GetComponent<ScrollView>());
    EXPECT_EQ(list.GetComponent<Panel>()->clip, Vec2(600, 1000));
    EXPECT_EQ(list.GetComponent<Panel>()->clipCenter, Vec2(10, -50));
}

TEST(ScreenShot, IsNamedAfterTheTimeOfDay) {
    // A whole number of days in milliseconds, so the 1234 added below is the time since midnight
    // and becomes the file name.
    constexpr std::int64_t kMIDNIGHT = 20'000LL * 24 * 60 * 60 * 1000;
    const TempFolder folder;
    const Engine engine({.dataFolder = folder.Path(), .steppedDate = kMIDNIGHT + 1234});
    UtilManager::Instance().ScreenShot();
    // A missing file is read as an empty string, which fails to decode and so fails the check
    // without an exception.
    EXPECT_TRUE(Image::DecodePng(ReadFile(folder.Path("1234.png")).value_or("")));
}

TEST_F(Utilities, ASizeOnlyShrinksToFitButASpriteGrowsToo) {
    // The smaller factor wins: 100 / 400 = 0.25 against 100 / 200 = 0.5 gives 100 by 50.
    EXPECT_EQ(m_Util.FixedToMaxSize(100, 100, 400, 200), Vec2(100, 50));
    EXPECT_EQ(m_Util.FixedToMaxSize(100, 100, 40, 20), Vec2(40, 20));
    Sprite& sprite = m_Root.AddComponent<Sprite>();
    sprite.size = {40, 20};
    // The sprite overload also enlarges: 100 / 40 = 2.5 turns 40 by 20 into 100 by 50, where the
    // plain sizes above stayed as they were.
    m_Util.FixedToMaxSize(sprite, 100, 100);
    EXPECT_EQ(sprite.size, Vec2(100, 50));
}

}  // namespace
}  // namespace Kelvarine
