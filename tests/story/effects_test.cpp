/*
 * Plays the story's visual effects on their layers and checks how long they take and what they
 * leave behind. Story lines are built from a template for each layer, and StateOf turns the
 * resulting picture, camera and helper nodes into a short text of differences, so an empty string
 * means a plain picture. The table covers single effects, run to the end and skipped. The tests
 * after it cover what happens between lines: cut-offs, reused slots, overlapping effects and
 * videos.
 */
#include <set>

#include "framework/util/text_extension.h"
#include "story/story_test.h"

namespace {

using namespace Kelvarine;

/// A layer: its node, the picture to look at, and a line that gives it the fields {0}.
struct Stage {
    const char* layer;
    const char* picture;
    const char* line;
};

constexpr Stage kBG{"Background", "Background/picture", R"({"BG": {"IMAGE_NAME": "dusk", {0}}})"};
constexpr Stage kCAST{"Characters", "Characters/body", R"({"CHARACTER": [{"CODE": 1, "FACE": 1, {0}}]})"};
constexpr Stage kILLUST{"Illustrations", "Illustrations/picture", R"({"ILLUST": [{"IMAGE_NAME": "lookout", {0}}]})"};
constexpr Stage kSCREEN{"ScreenEffect", "ScreenEffect/picture", R"({"SCREEN_EFFECT": {"IMAGE_NAME": "alarm", {0}}})"};

// In seconds. An endless effect is watched for 20 * 60 = 1,200 frames and then counted as having
// lasted that long.
constexpr float kFOREVER = 20;

struct Case {
    // The case runs once for each of these layers, with the same expectations.
    std::vector<Stage> stages;
    const char* effect;
    // Starts with a comma, because it is put right behind the EFFECT field.
    const char* more;  // further fields
    // Zero means that the effect is over at once and must not be seen to move.
    float seconds;
    // Null for endless effects, whose state at the cut-off is left unchecked.
    const char* end;
    // The state some frames after FinishDirection. It can differ from the natural end: ZoomIn3Step
    // ends at scale 4 but is skipped to 3.
    const char* skipped;
    const char* before = "None";  // the effect of the line before
};

// A state lists how the picture differs from a plain one.
const Case kCASES[] = {
    {{kBG, kCAST, kILLUST, kSCREEN}, "FadeOut", "", 1, "alpha 0", "alpha 0"},
    {{kBG, kCAST, kILLUST, kSCREEN}, "FadeIn", R"(, "DURATION": 2)", 2, "", ""},
    {{kBG, kILLUST, kSCREEN}, "FadeInOut", "", 1, "black", "alpha 0, grey"},
    {{kBG, kILLUST, kSCREEN}, "FadeOutIn", "", 1, "", "", "FadeOut"},
    {{kBG, kILLUST}, "Tilt", "", 1, "", ""},
    {{kBG, kILLUST}, "ZoomIn", "", 1, "scale 2", "scale 2"},
    {{kBG, kILLUST}, "ZoomIn", R"(, "VALUE": 1.25)", 1, "scale 1.25", "scale 1.25"},
    {{kCAST}, "ZoomIn", "", 1, "scale 1.5", "scale 1.5"},
    {{kBG, kCAST, kILLUST}, "ZoomOut", "", 1, "", ""},
    {{kBG, kILLUST}, "ZoomIn3Step", "", 6, "scale 4", "scale 3"},
    {{kBG, kILLUST}, "ZoomOut3Step", "", 6, "", ""},
    {{kBG, kILLUST}, "ExtremeZoomIn", "", 1, "scale 5", "scale 5"},

    {{kBG}, "Flicker", "", 1, "", ""},
    {{kBG}, "Flicker", R"(, "DURATION": -1)", kFOREVER, nullptr, ""},
    {{kBG}, "HorizontalRotate", "", 1, "rotation 360", ""},
    {{kBG}, "HorizontalRotate", R"(, "DURATION": -1)", kFOREVER, nullptr, ""},
    {{kBG}, "VerticalRotate", R"(, "DURATION": 1)", 1, "turn 360", ""},
    {{kBG}, "VerticalRotate", R"(, "DURATION": -1)", kFOREVER, nullptr, ""},
    {{kBG}, "VerticalRotate", "", 34.f / 60, "turn 180", ""},
    {{kBG}, "VerticalRotate", "", 34.f / 60, "", "", "VerticalRotate"},
    {{kBG}, "Reset", R"(, "DURATION": 0.5)", 0.5f, "", "", "ZoomIn"},
    {{kBG}, "MoveCamera", "", 1, "x 180", "x 180"},
    {{kBG}, "MoveCamera", "", 1, "x -180", "x -180", "MoveCamera"},
    {{kBG}, "MoveCamera", "", 1, "x 180", "x 180", "LookRight"},
    {{kBG}, "LookLeft", "", 1, "x 180", "x 180"},
    {{kBG}, "LookLeft", "", 1, "", "", "LookLeft"},
    {{kBG}, "LookLeft", "", 0, "x -180", "x -180", "LookRight"},
    {{kBG}, "LookRight", "", 1, "x -180", "x -180"},
    {{kBG}, "LookAround", "", 1, "", ""},

    {{kILLUST}, "TurnOn", "", 1, "clip 640 by 512", ""},
    {{kILLUST}, "TurnOff", "", 1, "clip 1 by 10", "alpha 0"},
    {{kILLUST}, "RotateBottomToRight", "", 1, "hinged", "hinged"},
    {{kILLUST}, "AppearLeft", R"(, "POS_X": 40)", 1, "x 40", "x 40"},
    {{kILLUST}, "AppearRight", "", 1, "", ""},

    {{kSCREEN}, "Flicker", "", 1, "empty, off", "off"},
    {{kSCREEN}, "Flicker", R"(, "DURATION": -1)", kFOREVER, nullptr, "off"},
    {{kSCREEN}, "FlashOut", "", 0.5f, "", ""},
    {{kSCREEN}, "Bounce", "", 1, "", ""},
    {{kSCREEN}, "Shaking", "", 1, "", ""},
    {{kSCREEN}, "Shaking", R"(, "DURATION": -1)", kFOREVER, nullptr, ""},

    // No time at all leaves only the set-up.
    {{kBG, kCAST}, "FadeIn", R"(, "DURATION": -1)", 0, "alpha 0", "alpha 0"},
    {{kBG, kILLUST}, "ZoomIn3Step", R"(, "DURATION": -1)", 0, "", ""},
};

class EffectsTest : public StoryTest {
protected:
    static std::string LineOf(const Stage& stage, std::string_view effect, std::string_view more = "") {
        std::string line = stage.line;
        // Only the effect field goes through Format; the template, full of JSON braces, has its
        // marker replaced as plain text. For kBG and "Tilt" the result is {"BG": {"IMAGE_NAME":
        // "dusk", "EFFECT": "Tilt"}}.
        return line.replace(line.find("{0}"), 3, Format(R"("EFFECT": "{0}"{1})", effect, more));
    }

    /// From an empty screen through the line before, to the first frame of the effect.
    void Start(const Stage& stage, const Case& test) {
        // Play shows the empty line. The moves below lead to the plain line, the line before and,
        // once that one's effect has ended, the effect under test. MoveCamera after MoveCamera,
        // for example, has to start from the finished first move.
        Play({"{}", LineOf(stage, "None"), LineOf(stage, test.before), LineOf(stage, test.effect, test.more)});
        // The tests share this picture, so it is made plain by hand and nothing from an earlier
        // case is left on it.
        VNEffects::MakePlain(At<Picture>(kSCREEN.picture));
        m_Story.MoveToNext();
        m_Story.MoveToNext();
        StepUntil([&] { return !IsDirecting(stage.layer); });
        m_Story.MoveToNext();
    }

    // The order of the notes is the order in which the table has to list them, as in "alpha 0,
    // grey". Scale and position are compared as a whole, but only x is printed.
    std::string StateOf(const Stage& stage) const {
        const Picture& picture = At<Picture>(stage.picture);
        const Node& node = picture.GetNode();
        const Vec2 clip = node.GetComponentInParents<Panel>()->clip;
        std::string state;
        const auto note = [&](bool differs, std::string_view what, const auto&... values) {
            if (differs) state += (state.empty() ? "" : ", ") + Format(what, values...);
        };
        note(!picture.texture, "empty");
        note(!picture.IsEnabled(), "off");
        note(picture.alpha != 1, "alpha {0}", picture.alpha);
        // Any tint other than white and black is called grey.
        note(picture.color != kWHITE, picture.color == kBLACK ? "black" : "grey");
        note(picture.pivot == kPIVOT::Left, "hinged");
        note(node.LocalScale() != Vec2{1}, "scale {0}", node.LocalScale().x);
        note(node.LocalPosition() != Vec2{0}, "x {0}", node.LocalPosition().x);
        note(node.LocalRotation() != 0, "rotation {0}", node.LocalRotation());
        note(node.LocalTurn() != 0, "turn {0}", node.LocalTurn());
        note(clip != Vec2{0}, "clip {0} by {1}", clip.x, clip.y);
        // Tells only that the camera is moved or zoomed, not how far.
        note(CameraPlace() != Vec2{0} || At<Camera>("Camera").size != 1, "camera");
        note(Shows("dummy"), "dummy");
        note(At<Sprite>("flash").alpha != 0, "flash");
        return state;
    }
};

TEST_F(EffectsTest, EachTakesItsTimeAndEndsAsItShouldByItselfAndWhenSkipped) {
    for (const Case& test : kCASES) {
        for (const Stage& stage : test.stages) {
            SCOPED_TRACE(Format("{0}: {1}{2} after {3}", stage.layer, test.effect, test.more, test.before));

            Start(stage, test);
            std::set<std::string> seen;
            int frames = 0;
            // The camera's height is added because StateOf gives no amount for it, and a shake
            // would otherwise look the same in every frame.
            const auto look = [&] { seen.insert(Format("{0} {1}", StateOf(stage), CameraPlace().y)); };
            // Looks before each step, and once more after the loop for the final frame. The frame
            // limit is what ends the endless effects.
            for (; IsDirecting(stage.layer) && frames < kFOREVER * 60; ++frames, Step()) look();
            look();
            // Allows 3.5 frames either way: an effect of 34 frames may take 31 to 37. One without
            // duration must take none.
            EXPECT_NEAR(frames, test.seconds * 60, test.seconds > 0 ? 3.5 : 0);
            EXPECT_EQ(seen.size() > 1, test.seconds > 0) << "it has to be seen to move";
            if (test.end) {
                EXPECT_EQ(StateOf(stage), test.end);
            }

            // The second run starts afresh, is cut off after 10 frames and then gets 10 more, in
            // which anything still running would spoil the state.
            Start(stage, test);
            Step(10);
            At<UIBaseVNLayer>(stage.layer).FinishDirection();
            EXPECT_FALSE(IsDirecting(stage.layer));
            Step(10);
            EXPECT_EQ(StateOf(stage), test.skipped);
        }
    }
}

TEST_F(EffectsTest, TheBackgroundChangesItsPictureWhenItsEffectSays) {
    const auto shown = [&](const char* path) { return At<Picture>(path).texture->Name(); };
    Play({R"({"BG": {"IMAGE_NAME": "gate", "EFFECT": 6}})", LineOf(kBG, "FadeOut"), LineOf(kBG, "FadeOutIn"),
          R"({"BG": {"IMAGE_NAME": "gate", "EFFECT": "FadeIn"}})"});
    EXPECT_FALSE(IsDirecting("Background")) << "an unknown effect is none";

    // FadeOut names "dusk" but only hides the old picture, so "gate" is still there when it ends.
    m_Story.MoveToNext();
    Wait(1.1f);
    EXPECT_EQ(shown(kBG.picture), "gate");

    // FadeOutIn changes the picture on its way: still "gate" after 0.4 seconds, "dusk" by 1.1.
    m_Story.MoveToNext();
    Wait(0.4f);
    EXPECT_EQ(shown(kBG.picture), "gate");
    Wait(0.7f);
    EXPECT_EQ(shown(kBG.picture), "dusk");

    // FadeIn puts up the new picture at once and keeps the old one on the dummy.
    m_Story.MoveToNext();
    EXPECT_EQ(shown(kBG.picture), "gate");
    EXPECT_EQ(shown("dummy"), "dusk");
}

TEST_F(EffectsTest, ASlotForgetsItsLastUse) {
    for (const Stage& stage : {kCAST, kILLUST}) {
        // The slot is zoomed, tinted and hinged in turn, then emptied. Used again without an
        // effect, it must show none of that.
        Play({LineOf(stage, "ZoomIn"), LineOf(stage, "FadeInOut"), LineOf(stage, "RotateBottomToRight"), "{}",
              LineOf(stage, "None")});
        // Each wait comes before a move. The first two let their effect finish, 0.5 cuts the
        // rotation off halfway, and 0 leaves the empty line at once.
        for (const float seconds : {1.1f, 1.1f, 0.5f, 0.f}) {
            Wait(seconds);
            m_Story.MoveToNext();
        }
        EXPECT_EQ(StateOf(stage), "") << stage.layer;
    }
}

TEST_F(EffectsTest, TheNextLineEndsAnEndlessScreenEffectButNotATimedOne) {
    for (const char* endless : {"Shaking", "Flicker"}) {
        Play({LineOf(kSCREEN, endless, R"(, "DURATION": -1)"), LineOf(kSCREEN, "None")});
        Step(4);
        m_Story.MoveToNext();
        // Watches several frames, since a flicker or shake that went on could look plain in a
        // single one.
        for (int frame = 0; frame < 8; ++frame, Step()) ASSERT_EQ(StateOf(kSCREEN), "") << endless;
    }

    // A timed fade is not ended by the next line, so the fade and the endless shake run together.
    // After 2 seconds the fade is done and the camera still moves.
    Play({LineOf(kSCREEN, "FadeOut"), LineOf(kSCREEN, "Shaking", R"(, "DURATION": -1)")});
    m_Story.MoveToNext();
    Wait(2);
    EXPECT_EQ(StateOf(kSCREEN), "alpha 0, camera");
    At<UIBaseVNLayer>("ScreenEffect").FinishDirection();
    Step();
    EXPECT_EQ(StateOf(kSCREEN), "alpha 0") << "the older fade's end must leave the shake skippable";
}

TEST_F(EffectsTest, AnEffectThatIsCutOffPutsTheCameraHome) {
    for (const std::string& line : {LineOf(kSCREEN, "Shaking"), LineOf(kBG, "Tilt"), LineOf(kILLUST, "Tilt")}) {
        for (const bool isByHiding : {false, true}) {
            Play({line, "{}"});
            Step(5);
            // Without this the checks below would also pass for an effect that never moved the
            // camera.
            EXPECT_NE(CameraPlace(), Vec2{0});
            // Both arms of the conditional have to be void, hence the cast.
            isByHiding ? m_Story.Hide() : void(m_Story.MoveToNext());
            EXPECT_EQ(CameraPlace(), Vec2{0}) << line;
            EXPECT_EQ(At<Camera>("Camera").size, 1) << line;
        }
    }
}

TEST_F(EffectsTest, AnEffectThatIsCutOffNeitherHidesNorHoldsTheNextLine) {
    Play({LineOf(kBG, "Flicker"), LineOf(kBG, "None")});
    // Cuts the flicker off in a frame where the picture is switched off, the one moment at which
    // it could stay hidden.
    StepUntil([&] { return !At<Picture>(kBG.picture).IsEnabled(); });
    m_Story.MoveToNext();
    EXPECT_EQ(StateOf(kBG), "");

    Play({LineOf(kILLUST, "FadeIn"), R"({"ILLUST": [{"IMAGE_NAME": "island"}]})"});
    // Hides the layer in the middle of a fade; the line after it must appear at once and not count
    // as still directing.
    m_Story.Hide();
    m_Story.MoveToNext();
    EXPECT_TRUE(Shows("Illustrations"));
    EXPECT_FALSE(IsDirecting("Illustrations"));
}

TEST_F(EffectsTest, IllustrationsPileUpUntilAVideoHasPlayed) {
    const auto count = [&] { return m_Root.Find("Illustrations")->Children().size(); };
    Play({LineOf(kILLUST, "None"), R"({"ILLUST": [{"IMAGE_NAME": "island"}]})", LineOf(kILLUST, "FadeOut"),
          R"({"ILLUST": [{"TYPE": "Video", "IMAGE_NAME": "flight"}]})"});
    // The first two taps move on, the third only completes the FadeOut. "lookout" is named twice
    // but takes one slot, so with "island" there are two.
    for (int tap = 0; tap < 3; ++tap) TapAnywhere();
    EXPECT_EQ(count(), 2);
    EXPECT_EQ(StateOf(kILLUST), "alpha 0");

    TapAnywhere();
    Wait(0.8f);
    // This tap comes 0.8 seconds into the video and must change nothing. When the video ends by
    // itself, within the next 0.3 seconds, it clears the whole pile.
    TapAnywhere();
    EXPECT_EQ(count(), 3) << "a video is not skipped";
    Wait(0.3f);
    EXPECT_EQ(count(), 0);
    EXPECT_FALSE(Shows("Illustrations"));
}

TEST_F(EffectsTest, AVideoThatCannotPlayDoesNotHoldTheLine) {
    for (const std::string name : {"torn", "absent"}) {
        // The line has text as well, which must start although the video cannot.
        Play({R"({"SCRIPT": {"TEXT": "On"}, "ILLUST": [{"TYPE": "Video", "IMAGE_NAME": ")" + name + R"("}]})"});
        EXPECT_FALSE(Shows("Illustrations"));
        EXPECT_TRUE(IsDirecting("Script"));
        EXPECT_EQ(Log::TakeWarnings().size(), 1);
    }
}

}  // namespace
