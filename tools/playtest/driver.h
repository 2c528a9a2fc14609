#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "app/options.h"
#include "playtest/state.h"

namespace game {
class App;
}

namespace playtest {

/// What was asked of the driver cannot be done. The game goes on as it was.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// How a driven game starts.
struct Launch : game::Options {
    std::uint64_t seed = 1;
    /// A player record to store before the start, or null.
    engine::Json player;
    /// Milliseconds since 1970 at the first frame; without one, the present. It moves only with the frames.
    std::optional<std::int64_t> date;
    /// Baked assets that lie over the game's own.
    std::string extraAssets;
    /// A template to start with in place of the game's first scene.
    std::string scene;
    /// Runs when the engine is there and the scene is not yet: the moment to store preferences or to rig a stand-in.
    std::function<void()> beforeStart;
    /// An audio device, as SDL's dummy driver gives one to a machine without a sound card.
    bool wantsAudio = false;
};

/// Plays the real game without a window, a frame at a time, through the real input path. Places are in design units
/// from the screen's centre, y up. What cannot be done throws a Failure. Start comes before everything else.
class Driver {
public:
    static constexpr float kPATIENCE = 60;

    Driver();
    ~Driver();

    /// Ends the game that is running, if one is, and starts another.
    void Start(const Launch& launch);
    void Stop();
    bool IsStarted() const { return m_App != nullptr; }

    void Step(int frames = 1);
    void Wait(float seconds);
    /// Until a component of a class is active, or "Class.Handler" can be touched.
    void Until(std::string_view what, float seconds = kPATIENCE);
    void Until(const std::function<bool()>& condition, float seconds = kPATIENCE);

    bool IsActive(std::string_view className) const;
    bool CanTouch(std::string_view handler) const;
    /// A place at which a touch reaches the button with that handler: the one with that index among those shown, or
    /// else the first that is not covered.
    engine::Vec2 Locate(std::string_view handler, std::optional<int> index = {}) const;

    void Tap(std::string_view handler, std::optional<int> index = {});
    void Tap(engine::Vec2 place);
    // One frame of input each.
    void Press(engine::Vec2 place);
    void Move(engine::Vec2 place);
    void Release();
    void Back();
    void Wheel(engine::Vec2 place, float notches);
    /// Presses, moves evenly for that long, and releases.
    void Drag(engine::Vec2 from, engine::Vec2 to, float seconds = 0.25f);
    /// Turns the wheel over the scroll view that holds the button, until its centre is in view.
    void ScrollTo(std::string_view handler, int index = 0);

    void SetFocus(bool hasFocus);
    /// Leaves the window for that long and comes back. Hours cost no more than seconds.
    void StayAway(double seconds);
    bool HasQuit() const;

    void Shot(const std::string& path) const;
    State GetState();

private:
    std::unique_ptr<game::App> m_App;
};

}  // namespace playtest
