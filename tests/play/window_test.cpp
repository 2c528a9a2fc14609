#include "engine/window/window.h"

#include <fmt/core.h>

#include "app/app.h"
#include "battle/screens/ui_in_game.h"
#include "playtest/targets.h"
#include "support/game_test.h"
#include "support/virtual_display.h"

namespace game {
namespace {

using namespace engine;

/// The game as `main` puts it together, in a real window, with a mouse that another program moves.
class RealWindowTest : public GameTest {
protected:
    /// Small, since there is no graphics card. It opens in the middle of the display.
    static constexpr Vec2 kWINDOW{360, 640};

    /// Says whether there was such a button to click.
    static bool Click(std::string_view handler) {
        for (const playtest::Target& target : playtest::FindTargets(handler)) {
            const auto place = target.Reach();
            if (!place) continue;
            const Vec2 pixel = VirtualDisplay::kSIZE / 2.f + (playtest::ToPixel(*place) - kWINDOW / 2.f) * Vec2{1, -1};
            const std::string command = fmt::format("xdotool mousemove {} {} click 1", ToInt(pixel.x), ToInt(pixel.y));
            EXPECT_EQ(std::system(command.c_str()), 0);
            return true;
        }
        return false;
    }

    VirtualDisplay m_Display;
};

TEST_F(RealWindowTest, ClicksLeadFromTheTitleIntoABattle) {
    setenv("SDL_AUDIODRIVER", "dummy", true);
    Window window("Five Banners", kWINDOW);
    Environment environment = App::MakeEnvironment(m_Launch);
    environment.screenSize = window.DeviceSize();
    environment.isHeadless = false;
    App app(std::move(environment));
    app.Start();

    // All waiting is counted in frames, so a busy machine only makes it take longer. A click that misses a button
    // which is still sliding in is made again.
    double nextClick = 0;
    const Object player;
    app.GetEngine().OnInput.Subscribe(player, [&] {
        if (Scene::Get().FindActive<UIInGame>() || Time::Real() > kPATIENCE) return app.GetEngine().Quit();
        if (Time::Real() >= nextClick && (Click("UITitle.OnTouchToStart") || Click("UIChapter.OnTouchStart"))) {
            nextClick = Time::Real() + 1;
        }
    });
    window.Run(app.GetEngine());

    const playtest::State state = playtest::TakeState();
    EXPECT_TRUE(state.HasLayer("UIInGame")) << testing::PrintToString(state.layers);
    EXPECT_FALSE(state.units.empty());
    EXPECT_TRUE(state.Played("BgmInGame"));
    EXPECT_EQ(state.warnings, std::vector<std::string>());
}

}  // namespace
}  // namespace game
