/*
 * Plays tiny generated clips and checks the picture on screen and the number of end and error
 * reports. The fixture counts both reports, and restarts the player by switching its node off and
 * on around the change of clip.
 */
#include "engine/draw/screen.h"
#include "engine/video/video_player.h"
#include "story/clip_maker.h"
#include "support/engine_test.h"

namespace {

using namespace engine;

constexpr Pixel kRED{220, 40, 40, 255}, kGREEN{40, 200, 60, 255}, kBLUE{50, 60, 230, 255};

bool IsNear(Pixel a, Pixel b) {
    // Allows for the small colour changes of video compression. Red and green here differ by 180 +
    // 160 + 20 = 360, so the test colours cannot be confused.
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 20;
}

class VideoTest : public EngineTest {
protected:
    VideoTest() {
        m_Player.OnLoopPointReached.Subscribe(m_Player, [this] { ++m_Ends; });
        m_Player.OnError.Subscribe(m_Player, [this] { ++m_Errors; });
    }

    void Start(std::string bytes) {
        m_Player.GetNode().SetActive(false);
        m_Player.clip = std::make_shared<VideoClip>(VideoClip{"clip.mp4", std::move(bytes)});
        m_Player.GetNode().SetActive(true);
    }

    // The width is no multiple of what the converter works in.
    const std::string m_Clip = MakeClip({{40, 20, kRED}, {40, 20, kGREEN}, {40, 20, kBLUE}}, 5);
    // Built inactive, so that it does not start before it has a clip.
    VideoPlayer& m_Player = *Build(R"({"active": false, "VideoPlayer": {"size": 400}})").GetComponent<VideoPlayer>();
    int m_Ends = 0;
    int m_Errors = 0;
};

TEST_F(VideoTest, ShowsEachFrameInItsTimeAndReportsTheEndOnce) {
    for (int showing = 0; showing < 2; ++showing) {
        Start(m_Clip);
        for (const Pixel color : {kRED, kGREEN, kBLUE}) {
            // At five pictures per second each lasts 0.2 seconds, so this looks at the middle of
            // one.
            Wait(0.1f);
            const Image screen = CaptureScreen();
            EXPECT_TRUE(IsNear(screen.At(550, 730), color));
            EXPECT_FALSE(IsNear(screen.At(360, 750), color)) << "400 wide, it is 200 high";
            EXPECT_EQ(m_Ends, showing);
            Wait(0.1f);
        }
        Step(2);
        EXPECT_FALSE(m_Player.IsPlaying());
        // Longer than the whole clip, so a second report of the end would be noticed.
        Wait(1);
        EXPECT_EQ(m_Ends, showing + 1);
    }
    EXPECT_EQ(m_Errors, 0);
}

TEST_F(VideoTest, ADamagedClipAlwaysComesToAnEnd) {
    for (const std::string& bytes : {std::string(), std::string("#EXTM3U"), m_Clip.substr(0, m_Clip.size() / 2)}) {
        Start(bytes);
        // No frame has passed since the start, so the error has to come at once.
        EXPECT_EQ(std::exchange(m_Errors, 0), 1);
    }

    const std::size_t pictures = m_Clip.find("mdat") + 4;
    // Begins behind the four letters of the name and stops short of the size field before "moov",
    // so only picture data is overwritten, eight bytes at a time.
    for (std::size_t at = pictures; at < m_Clip.find("moov") - 12; at += 8) {
        Start(std::string(m_Clip).replace(at, 8, 8, '\xff'));
        Wait(1);
        // Either an error or an end is fine, but exactly one of them: silence would leave a story
        // waiting.
        EXPECT_EQ(std::exchange(m_Errors, 0) + std::exchange(m_Ends, 0), 1) << at;
    }
}

}  // namespace
