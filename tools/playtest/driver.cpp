/*
 * Owns the running game and moves it on by whole engine frames; time passes in seconds only after
 * ToFrames has turned them into a count. Input calls put one event into Input and then step, so
 * the game has handled it when they return. Calls that name a handler go through FindTargets and
 * Locate to a place on the screen, and from there take the same way as a touch given by place.
 * Start has to come first, since the rest works on the App it makes.
 */
#include "playtest/driver.h"

#include <fmt/core.h>

#include "app/app.h"
#include "engine/core/record.h"
#include "engine/draw/drawable.h"
#include "engine/draw/screen.h"
#include "engine/scene/component_type.h"
#include "playtest/game_keys.h"
#include "playtest/targets.h"
#include "widgets/scroll_view.h"

namespace playtest {

using namespace engine;

namespace {

// Rounds to the nearest frame, so a time shorter than half a frame comes to none.
int ToFrames(float seconds) {
    return ToInt(std::round(seconds * Time::kFRAMES_PER_SECOND));
}

Target FindTarget(std::string_view handler, int index) {
    const std::vector<Target> targets = FindTargets(handler);
    if (index >= 0 && index < std::ssize(targets)) return targets[index];
    throw Failure(targets.empty() ? fmt::format("{} is hidden or does not exist", handler)
                                  : fmt::format("only {} of {} are shown", targets.size(), handler));
}

}  // namespace

Driver::Driver() = default;
Driver::~Driver() = default;

void Driver::Start(const Launch& launch) {
    Stop();
    Environment environment = game::App::MakeEnvironment(launch);
    environment.seed = launch.seed;
    environment.steppedDate = launch.date.value_or(Time::SystemDate());
    environment.wantsAudio = launch.wantsAudio;
    // Put at the front of the list, ahead of the game's own folders.
    if (!launch.extraAssets.empty())
        environment.assetFolders.insert(environment.assetFolders.begin(), launch.extraAssets);

    m_App = std::make_unique<game::App>(std::move(environment));
    // Both need the engine that the App has just made, and must be done before the scene starts
    // and reads what is stored. The hook comes second, so it can still change the stored record.
    if (!launch.player.IsNull()) StorePlayer(launch.player);
    if (launch.beforeStart) launch.beforeStart();
    m_App->Start(launch.scene.empty() ? game::App::kMAIN_SCENE : launch.scene);
}

void Driver::Stop() {
    m_App.reset();
}

void Driver::Step(int frames) {
    if (HasQuit()) throw Failure("the game has quit");
    // A quit on the way ends the loop quietly; only the next call to Step throws.
    for (int i = 0; i < frames && !HasQuit(); ++i) m_App->GetEngine().Step();
}

void Driver::Wait(float seconds) {
    Step(ToFrames(seconds));
}

void Driver::Until(std::string_view what, float seconds) {
    const std::string_view className = what.substr(0, what.find('.'));
    // Checked up front so that a misspelt class fails at once and not after the whole wait.
    if (!ComponentType::Find(className)) throw Failure(fmt::format("there is no class {}", className));
    try {
        // Without a dot the class name is the whole text, and an active component is enough; with
        // one, a touch must reach the handler.
        Until([&] { return className == what ? IsActive(what) : CanTouch(what); }, seconds);
    } catch (const Failure& failure) {
        throw Failure(fmt::format("{}: {}", what, failure.what()));
    }
}

void Driver::Until(const std::function<bool()>& condition, float seconds) {
    // The condition is tried before the first frame and again after the last, so 0 seconds means
    // one try without a step.
    for (int framesLeft = ToFrames(seconds); !condition(); --framesLeft) {
        if (framesLeft <= 0) {
            throw Failure(
                fmt::format("gave up after {} s, with the layers {}", seconds, ToJson(ActiveLayers()).Dump()));
        }
        Step();
    }
}

bool Driver::IsActive(std::string_view className) const {
    const ComponentType* type = ComponentType::Find(className);
    return type && std::ranges::any_of(Scene::Get().ActiveComponents(),
                                       [&](const Component* component) { return component->Type() == type; });
}

bool Driver::CanTouch(std::string_view handler) const {
    return std::ranges::any_of(FindTargets(handler), [](const Target& target) { return target.Reach().has_value(); });
}

Vec2 Driver::Locate(std::string_view handler, std::optional<int> index) const {
    // Throws if nothing with that handler is shown or the index is too high. With an index only
    // that target is tried, even if another one could be reached.
    const Target named = FindTarget(handler, index.value_or(0));
    for (const Target& target : index ? std::vector{named} : FindTargets(handler)) {
        if (const auto place = target.Reach()) return *place;
    }
    throw Failure(
        fmt::format("{} is covered or out of view, with the layers {}", handler, ToJson(ActiveLayers()).Dump()));
}

void Driver::Tap(std::string_view handler, std::optional<int> index) {
    Tap(Locate(handler, index));
}

void Driver::Tap(Vec2 place) {
    if (Input::IsHeld()) throw Failure("the finger is still down");
    // Press and Release step a frame each, so a tap takes two frames.
    Press(place);
    Release();
}

void Driver::Press(Vec2 place) {
    Input::Get().Press(ToPixel(place));
    Step();
}

void Driver::Move(Vec2 place) {
    Input::Get().Move(ToPixel(place));
    Step();
}

void Driver::Release() {
    Input::Get().Release();
    Step();
}

void Driver::Back() {
    Input::Get().Back();
    Step();
}

void Driver::Wheel(Vec2 place, float notches) {
    Input::Get().Move(ToPixel(place));
    Input::Get().Scroll(notches);
    Step();
}

void Driver::Drag(Vec2 from, Vec2 to, float seconds) {
    Press(from);
    // At least one move, so that the finger reaches the end and nothing is divided by 0. With 4
    // frames the moves go to 1/4, 2/4, 3/4 and 4/4 of the way.
    const int frames = std::max(ToFrames(seconds), 1);
    for (int i = 1; i <= frames; ++i) Move(Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
    Release();
}

void Driver::ScrollTo(std::string_view handler, int index) {
    constexpr int kMOST_NOTCHES = 100;
    constexpr float kGLIDE_TIME = 0.75f;

    for (int notch = 0; notch < kMOST_NOTCHES; ++notch) {
        // Looked up anew each time round, because the frames that pass below may have changed
        // which components are there.
        const widgets::TouchArea& area = *FindTarget(handler, index).area;
        const Node& node = area.GetNode();
        const auto* view = node.GetComponentInParents<widgets::ScrollView>();
        if (!view || !IsClippedAway(node, node.World().Point(area.Area().Center()))) break;

        const Vec2 middle = PlaceOnScreen(view->GetNode(), view->Area().Center());
        // y points up, so a button above the middle of the view takes a notch of 1 and one below
        // it takes -1.
        Wheel(middle, PlaceOnScreen(node, area.Area().Center()).y > middle.y ? 1 : -1);
        Wait(kGLIDE_TIME);
    }
    // Called for its Failure: the loop also ends when the notches run out or the button is covered
    // by something else.
    Locate(handler, index);
}

void Driver::SetFocus(bool hasFocus) {
    m_App->GetEngine().SetWindowFocus(hasFocus);
}

void Driver::StayAway(double seconds) {
    SetFocus(false);
    // Moves the clock on without stepping the engine, which is why a long absence is cheap.
    Time::Get().PassFrames(std::llround(seconds * Time::kFRAMES_PER_SECOND));
    SetFocus(true);
}

bool Driver::HasQuit() const {
    return m_App->GetEngine().IsQuitting();
}

void Driver::Shot(const std::string& path) const {
    if (!SaveScreenshot(path)) throw Failure(fmt::format("cannot write {}", path));
}

State Driver::GetState() {
    return TakeState();
}

}  // namespace playtest
