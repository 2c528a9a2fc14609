/*
 * Gathers one snapshot of the running game, in which the screen comes from the scene and the
 * targets, and the records from the game's keys. TakeState is not a pure look, since taking the
 * sounds and warnings begins a new span for the next state. The questions on State read the
 * snapshot only, so they do not see later frames.
 */
#include "playtest/state.h"

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/draw/screen.h"
#include "engine/scene/scene.h"
#include "playtest/game_keys.h"
#include "playtest/targets.h"
#include "widgets/label.h"

namespace playtest {

using namespace engine;

namespace {

std::vector<Touchable> ListTouchable() {
    std::vector<Touchable> touchable;
    for (const Target& target : FindTargets()) {
        // A handler that is shown but covered is left out, and one that several buttons share
        // appears once for each that can be reached.
        if (const auto point = target.Reach()) touchable.push_back({target.handler, point->x, point->y});
    }
    return touchable;
}

std::vector<VisibleLabel> ListLabels() {
    std::vector<VisibleLabel> labels;
    for (const Drawable* drawable : VisibleDrawables()) {
        const auto* label = dynamic_cast<const widgets::Label*>(drawable);
        if (!label || label->text.empty()) continue;
        const Vec2 place = PlaceOnScreen(label->GetNode(), label->Area().Center());
        labels.push_back({label->text, place.x, place.y});
    }
    return labels;
}

}  // namespace

bool State::HasLayer(std::string_view className) const {
    return std::ranges::count(layers, className) > 0;
}

bool State::CanTouch(std::string_view handler) const {
    return std::ranges::count(touchable, handler, &Touchable::handler) > 0;
}

bool State::Shows(std::string_view text) const {
    // Part of a label's text is enough here, while layers, handlers and sounds must match in full.
    return std::ranges::any_of(labels, [&](const VisibleLabel& label) { return label.text.find(text) != text.npos; });
}

bool State::Played(std::string_view sound) const {
    return std::ranges::count(sounds, sound) > 0;
}

State TakeState() {
    AuditScreen();
    // The fields are filled from top to bottom, so the warnings, taken last, include those logged
    // while the rest was gathered.
    return {.frame = Time::Frame(),
            .time_scale = Time::Scale(),
            .nodes = Scene::Get().NodeCount(),
            .layers = ActiveLayers(),
            .touchable = ListTouchable(),
            .labels = ListLabels(),
            .player = PlayerRecord(),
            .run = RunRecord(),
            .units = RegisteredUnits(),
            .sounds = Audio::Get().TakeStarted(),
            .warnings = Log::TakeWarnings()};
}

}  // namespace playtest
