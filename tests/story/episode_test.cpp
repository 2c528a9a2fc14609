/*
 * Plays the example episode, or short episodes written as JSON, and checks the lines, sounds,
 * hotspots and outcome that the story manager records. The helpers at the top act as the reader:
 * they answer a question, hotspot or reward when one is showing, and otherwise do what the test
 * passes in. The story manager is a single shared instance whose records grow until cleared, so a
 * test that plays twice has to reset them in between.
 */
#include "engine/draw/screen.h"
#include "framework/text/localization_settings.h"
#include "story/story_test.h"

namespace {

using namespace Kelvarine;
using kESCAPE = VNStoryData::kESCAPE;
using kSTATE = VNScriptPlayer::kSTATE;
using Numbers = std::vector<int>;
using Texts = std::vector<std::string>;

// Points count from the centre of the screen with y upwards, so 0, -100 lies 100 below the middle.
constexpr Vec2 kKNOCK{0, -100}, kWAIT{0, -180}, kKEY{-300, -90}, kTAKE{0, -124};
const Numbers kBY_KNOCKING{1, 2, 3, 4, 5, 6, 9, 10, 11}, kBY_WAITING{1, 2, 3, 4, 7, 8, 9, 10, 11};

class EpisodeTest : public StoryTest {
protected:
    /// Answers whatever the episode asks, and between questions does `meanwhile`, until it is done.
    void Read(Vec2 choice, const Action& meanwhile, const std::function<bool()>& isDone) {
        // Each pass does one thing at most, and checks for the end after it, so that a tap which
        // finishes the episode is not followed by another.
        StepUntil([&] {
            if (Shows("Choices")) {
                Tap(choice);
            } else if (Shows("Hotspots")) {
                Tap(kKEY);
            } else if (Shows("Reward")) {
                Tap(kTAKE);
            } else {
                meanwhile();
            }
            return isDone();
        });
    }
    void ReadToTheEnd(Vec2 choice, const Action& meanwhile) {
        Read(choice, meanwhile, [&] { return m_Story.Outcome.has_value(); });
    }

    // The screen effect is left out, so a line whose effect is still running already counts as
    // ready for the next tap.
    bool IsBusy() const {
        return IsDirecting("Background") || IsDirecting("Characters") || IsDirecting("Illustrations") ||
               IsDirecting("Script");
    }
};

TEST_F(EpisodeTest, APatientReaderTapsOncePerLine) {
    m_Story.Play();
    // Tapping only when nothing is busy makes each tap turn a line instead of skipping an effect.
    // That is why the text can be compared in full.
    ReadToTheEnd(kKNOCK, [&] {
        if (IsBusy()) return;
        const int line = m_Story.GetCurrentIndex();
        EXPECT_EQ(At<Label>(Shows("box") ? "words" : "narration").text, m_Story.GetText(line));
        EXPECT_EQ(At<Label>("number").text, std::to_string(line));
        AuditScreen();
        TapAnywhere();
    });

    EXPECT_EQ(m_Story.LinesRead, kBY_KNOCKING);
    EXPECT_EQ(m_Story.SpotsFound, Numbers{7});
    EXPECT_EQ(m_Story.SoundsPlayed, (Texts{"BgmInGame", "Dragon", "Stun", "BonusGet"}));
    EXPECT_EQ(m_Story.Outcome, kESCAPE::Success);
    EXPECT_EQ(m_Story.GetCurrentIndex(), 11);
    EXPECT_EQ(CameraPlace(), Vec2{0});
    EXPECT_EQ(Log::TakeWarnings(), Texts{});
}

TEST_F(EpisodeTest, AHastyReaderSkipsEffectsButMissesNoLine) {
    const double start = Time::Real();
    m_Story.Play();
    ReadToTheEnd(kWAIT, [&] { TapAnywhere(); });
    EXPECT_EQ(m_Story.LinesRead, kBY_WAITING);
    EXPECT_LT(Time::Real() - start, 6) << "only the question, the video and the last line take their time";
}

TEST_F(EpisodeTest, AutoPlayWaitsForAnswersAndLeavesTheEndToATap) {
    m_Story.SetAuto(kAUTO::Fast2x);
    m_Story.Play();
    Wait(20);
    // However long the wait, auto-play must not choose for the reader.
    EXPECT_EQ(m_Story.State(), kSTATE::Select);

    const Action sitBack = [] {};
    // Auto-play switches itself off at the last line, which also brings the time scale back from 2
    // to 1. The outcome stays empty until the tap.
    Read(kWAIT, sitBack, [&] { return m_Story.Auto() == kAUTO::None; });
    EXPECT_EQ(m_Story.LinesRead, kBY_WAITING);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(m_Story.Outcome);
    TapAnywhere();
    EXPECT_EQ(m_Story.Outcome, kESCAPE::Success);
}

TEST_F(EpisodeTest, AutoPlayNeverWaitsForASkip) {
    m_Story.SetAuto(kAUTO::Fast);
    // The first two lines ask for durations of -1 and 9, yet the third must be reached within 1.2
    // seconds. The returned lines share their data with the story, which is how the -1 turned into
    // 1 can be seen here.
    const auto lines = Play({R"({"BG": {"IMAGE_NAME": "dusk", "EFFECT": "Flicker", "DURATION": -1}})",
                             R"({"SCREEN_EFFECT": {"EFFECT": "Shaking", "DURATION": 9}})", "{}"});
    Wait(1.2f);
    EXPECT_EQ(m_Story.LinesRead, (Numbers{1, 2, 3}));
    EXPECT_EQ(lines[0]->BG.DURATION, 1);
}

TEST_F(EpisodeTest, ResumesInTheMiddleOfABranch) {
    m_Story.PlayFollowing(8, {2});
    EXPECT_EQ(m_Story.State(), kSTATE::SelectTalk);
    EXPECT_EQ(m_Story.SoundsPlayed, (Texts{"BgmInGame", "Dragon"})) << "the knock of the other branch is passed over";
    ReadToTheEnd(kKNOCK, [&] { TapAnywhere(); });
    EXPECT_EQ(m_Story.LinesRead, (Numbers{8, 9, 10, 11}));

    m_Story.LinesRead.clear();
    // With the old outcome still set, the next reading would stop after its first pass.
    m_Story.Outcome.reset();
    m_Story.PlayFollowing(5, {1});
    ReadToTheEnd(kKNOCK, [&] { TapAnywhere(); });
    EXPECT_EQ(m_Story.LinesRead, (Numbers{5, 6, 9, 10, 11}));
}

TEST_F(EpisodeTest, ResumingSurvivesABadLineOrBranch) {
    m_Story.PlayFollowing(99, {});
    EXPECT_FALSE(m_Story.IsPlay());

    // Outside the episode, and back to before the question.
    for (const int branch : {-1, 11, 1}) {
        m_Story.OnSelectEvent<UIBaseSelect>("Prefabs/Story/Choices", {{1, 1, branch}});
        m_Story.PlayFollowing(10, {1});
        StepUntil([&] { return !IsBusy(); });
        EXPECT_EQ(Words(), m_Story.GetText(10));
    }
}

TEST_F(EpisodeTest, ATapSkipsOneStageAndASwipeNone) {
    Play({R"({"BG": {"IMAGE_NAME": "dusk", "EFFECT": "ZoomIn"}, "SCREEN_EFFECT": {"EFFECT": "Shaking", "DURATION": -1},
              "CHARACTER": [{"CODE": 1, "FACE": 1, "EFFECT": "FadeIn"}],
              "ILLUST": [{"IMAGE_NAME": "island", "EFFECT": "FadeIn"}],
              "SCRIPT": {"TEXT": "A line that takes a while to type"}})"});
    const auto directing = [&] {
        Texts layers{"Background", "ScreenEffect", "Characters", "Illustrations", "Script"};
        std::erase_if(layers, [&](const std::string& layer) { return !IsDirecting(layer); });
        return layers;
    };
    const auto drag = [&](Vec2 to) {
        Press({0, 0});
        Move(to);
        Release();
    };

    // Ten units sideways make a swipe, which skips nothing. The next drag goes only 9 sideways, so
    // it counts as a tap despite its 300 upwards, and ends the background's stage.
    drag({10, 0});
    EXPECT_EQ(directing(), Texts{"Background"});
    drag({9, 300});
    // Effects run in stages, and the two layers of the first set here share one. The empty set is
    // the finished line, where the last tap ends the episode.
    for (const Texts& stage : {Texts{"ScreenEffect", "Characters"}, {"Illustrations"}, {"Script"}, {}}) {
        EXPECT_EQ(directing(), stage);
        EXPECT_FALSE(m_Story.Outcome);
        TapAnywhere();
    }
    EXPECT_EQ(m_Story.Outcome, kESCAPE::None);
}

TEST_F(EpisodeTest, TypesWholeCharactersAndWholeTags) {
    // Each string is what one frame should add. A closed tag comes whole, an unclosed one letter
    // by letter. After a bracket and six hex digits the next character joins them, even one of
    // several bytes.
    const Texts cases[] = {
        {"H", "i", " ", "[b]", "u", "[/b]"}, {"[ff0000]", "용", "[-]", "!"},
        {"[", "x", "]", "[", "b"},           {"[00FFaa용", "é"},
        {"[", "f", "f", "0", "0", "0", "0"},
    };
    for (const Texts& tokens : cases) {
        std::string text;
        for (const std::string& token : tokens) text += token;
        Play({R"({"SCRIPT": {"SPEED": 2, "TEXT": ")" + text + R"("}})"});

        Texts typed;
        // The exchange cuts off what was visible a frame ago: with "H" shown and "Hi" now, it adds
        // "i". A frame without news would add an empty string and fail the comparison. The limit
        // of 10 ends the loop if typing stalls.
        for (std::size_t shown = 0; shown < text.size() && typed.size() < 10; Step()) {
            typed.push_back(Words().substr(std::exchange(shown, Words().size())));
        }
        EXPECT_EQ(typed, tokens);
    }
}

TEST_F(EpisodeTest, AnAutoLineIsTypedAtItsOwnPaceWhateverTheReaderDoes) {
    Play({R"({"SCRIPT": {"SPEED": 0.5, "AUTO": true, "TEXT": "0123456789"}})"});
    TapAnywhere();
    // Half of the ten letters are there, so the tap before did not complete the line.
    Step(14);
    EXPECT_EQ(Words(), "01234");
    Wait(0.4f);
    EXPECT_TRUE(IsDirecting("Script")) << "there is a pause after the last letter";
    Wait(0.15f);
    EXPECT_FALSE(IsDirecting("Script"));
}

TEST_F(EpisodeTest, AHotspotOwnsItsTopAndLeftEdgesAndAnswersOnce) {
    for (const float timeScale : {1.f, 0.f}) {
        Time::SetScale(timeScale);
        m_Story.SpotsFound.clear();
        // The answer leads straight to the same spots, which a second look at the release would hit.
        Play(Texts(2, R"({"INFERENCE": {"GROUP_CODE": 1}})"));
        // Turns a point counted from the top left corner into one counted from the centre: 110,
        // 700 becomes -250, -60.
        const auto tapFromTopLeft = [&](float x, float y) { Tap({x - 360, 640 - y}); };
        tapFromTopLeft(110, 700);
        tapFromTopLeft(60, 780);
        EXPECT_EQ(m_Story.SpotsFound, Numbers{});
        tapFromTopLeft(10, 680);
        // Gives a wrongly repeated answer the frames it needs to show up. The round with time
        // scale 0 checks that hotspots answer while time stands still.
        Step(3);
        EXPECT_EQ(m_Story.SpotsFound, Numbers{7});
    }
}

TEST_F(EpisodeTest, ClosingInTheMiddleOfALineLeavesNothingBehind) {
    m_Story.PlayFollowing(3, {});
    Wait(1.2f);
    m_Story.DisposeObject();
    Step();
    EXPECT_EQ(m_Root.Children().size(), 1);
    EXPECT_EQ(CameraPlace(), Vec2{0});
}

/// Leaves build/<preset>/story_*.png to look at.
TEST_F(EpisodeTest, DrawsInKoreanWithoutAFlaw) {
    // The order matters: opening the story copies the texts into its lines, so the Korean texts
    // have to be loaded before it is opened again.
    LocalizationSettings::Instance().SetLanguage(SystemLanguage::Korean);
    m_Texts.LoadBundleTextFile(kBUNDLE::Scripts, "Scripts/STRING_SERVER", ".json");
    m_Layers.Clear([] {});
    m_Story.Open();
    // Waits first, so the seconds choose the moment within an effect that the picture catches.
    const auto shoot = [&](const std::string& name, float seconds) {
        Wait(seconds);
        EXPECT_TRUE(SaveScreenshot(ProgramFolder() + "/story_" + name + ".png"));
    };

    m_Story.PlayFollowing(2, {});
    shoot("talk", 2);
    m_Story.MoveToNext();
    shoot("cross_fade", 0.5f);
    shoot("typing", 1.05f);
    m_Story.MoveToNext();
    shoot("choice", 2);
    Tap(kKNOCK);
    Wait(2);
    m_Story.MoveToNext();
    shoot("turn_on", 0.75f);
    m_Story.PlayFollowing(10, {1});
    shoot("reward", 2);
    Tap(kTAKE);
    m_Story.MoveToNext();
    shoot("video", 0.8f);
    EXPECT_EQ(Log::TakeWarnings(), Texts{});
}

}  // namespace
