/*
 * Bakes small effects and scores and checks the bundles and mistake reports that come out. The
 * constructor writes the one instrument that the scores play, and a test adds its own sources
 * before it runs the bake. One test compares two complete bakes, while the other feeds in a single
 * broken file at a time.
 */
#include "bake/bake_fixture.h"

namespace bake {
namespace {

class Sound : public BakeFixture {
protected:
    Sound() { Write("sound/instruments.yaml", "pipe: [{wave: sine}, {wave: noise, gain: 0.2}]"); }

    /// One short bar.
    static std::string Score(const std::string& phrase, const std::string& track = "{instrument: pipe, play: a}") {
        return "tempo: 960\nbars: 1\nphrases: {a: " + phrase + "}\ntracks: [" + track + "]";
    }
};

TEST_F(Sound, NoiseAndTheEncoderGiveTheSameBytesEveryTime) {
    Write("sound/effects/hiss.yaml", "Hiss: {voices: [{wave: noise, length: 0.1}]}");
    Write("sound/music/Tune.yaml", Score("C4 - E4+G4 ."));
    RunCleanly();
    RunCleanly("again");
    for (const auto& [bundle, file] : {std::pair{"effect", "Sound/Effect/Hiss.wav"}, {"bgm", "Sound/BGM/Tune.ogg"}}) {
        const Path path = Path("shipped/AOS") / bundle;
        // Without this, a file missing from both bakes would still compare as equal.
        EXPECT_NE(Output(path).find(file), std::string::npos) << file;
        EXPECT_TRUE(Output(path) == ReadFile(m_Root / "again" / path)) << bundle;
    }
}

TEST_F(Sound, AMistakeNamesItsLine) {
    const struct {
        std::string file, text, report;
    } cases[] = {
        {"effects/x.yaml", "X:\n  voices: [{wave: round}]", "x.yaml:2: a wave is"},
        {"effects/x.yaml", "X:\n  voices: [{wave: sine, pitch: 0}]", "x.yaml:2: a frequency must be above 0"},
        {"effects/x.yaml", "X: {voices: [{wave: sine, pitch: A4, gain: 0}]}", "x.yaml:1: this is silent"},
        {"effects/x.yaml", "X:\n  voices: [{wave: noise}]\n  echo: [0.1, 1]", "x.yaml:3: an echo needs"},
        {"music/X.yaml", Score("C4 H4"), "X.yaml:3: \"H4\" is not a note"},
        {"music/X.yaml", Score("'- C4'"), "X.yaml:3: there is no note to hold"},
        {"music/X.yaml", Score("C4 | D4"), "X.yaml:4: this track has 2 bars"},
        {"music/X.yaml", Score("C4", "{instrument: pipe, play: b}"), "X.yaml:4: there is no phrase \"b\""},
        {"music/X.yaml", Score("C4", "{instrument: harp, play: a}"), "X.yaml:4: there is no such instrument"},
    };
    for (const auto& [file, text, report] : cases) {
        Write("sound/" + file, text);
        EXPECT_THAT(Run().mistakes, testing::ElementsAre(testing::HasSubstr(report)));
        // ElementsAre wants exactly one mistake, so a broken file has to be gone before the next
        // run or it would be reported again.
        remove(Source("sound/" + file));
    }
}

}  // namespace
}  // namespace bake
