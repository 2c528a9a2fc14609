/*
 * Plays one state at a time, with states given by the template or by a controller. SetTrigger only
 * queues a name; the next animation step takes the queue, enters a matching state, advances its
 * clip and, once that has stopped, goes on to the state named by next. Changes of state go through
 * Enter, which stops and undoes the old clip before the new one starts.
 */
#include "engine/animation/animator.h"

#include <ranges>

#include <fmt/core.h>

#include "engine/core/log.h"
#include "engine/scene/register.h"

namespace engine {

REGISTER_COMPONENT(Animator);

std::shared_ptr<AnimatorController> AnimatorController::Decode(AssetStore&, const std::string& path,
                                                               std::string bytes) {
    // Checked before parsing, so an oversized file costs no parse.
    if (bytes.size() > kMOST_BYTES) {
        Warn(fmt::format("{} has {} bytes, more than the {} that a controller may have", path, bytes.size(),
                         kMOST_BYTES));
        return nullptr;
    }
    const auto json = Json::Parse(bytes);
    if (!json || !(*json)["states"].IsObject()) return nullptr;
    return std::make_shared<AnimatorController>(AnimatorController{path, (*json)["states"]});
}

void Animator::SetController(std::shared_ptr<AnimatorController> next) {
    if (next != controller) {
        // Must come before the list is replaced, because m_Current points into it.
        Enter(nullptr);
        // A new list instead of a cleared one: a step in progress may still be using the old
        // states.
        m_States = std::make_shared<States>();
        controller = std::move(next);
        if (controller) ReadController();
    }
    // Setting the same controller again keeps its states but still starts over from the first.
    Restart();
}

void Animator::SetTrigger(std::string_view name) {
    if (!HasParameter(name)) return Warn(fmt::format("missing trigger {} on {}", name, GetNode().Name()));
    m_Triggers.emplace_back(name);
}

bool Animator::HasParameter(std::string_view name) const {
    return std::ranges::any_of(*m_States,
                               [&](const State& state) { return state.trigger == name || state.when.contains(name); });
}

std::string_view Animator::StateName() const {
    return m_Current ? m_Current->playback.Name() : std::string_view();
}

void Animator::OnBind(Binder& binder) {
    // Kept for controllers that are set later, when there is no binder to ask.
    m_Scope = &binder.Root();
    if (controller && !states.IsNull()) binder.Fail("give either a controller or states");
    if (controller) return ReadController();
    ReadStates(binder, std::exchange(states, {}));
}

void Animator::AnimationStep() {
    if (State* triggered = TakeTriggeredState()) Enter(triggered);
    if (!m_Current) return;

    // An event fired by Advance may call SetController, which lets go of the list. This copy keeps
    // the running state alive until the step is done.
    const auto keptAlive = m_States;
    m_Current->playback.Advance(speed * (realTime ? Time::RealDelta() : Time::Delta()), *this);
    // All of this is looked at afresh, since an event may have hidden the animator or entered
    // another state.
    if (IsRunning() && m_Current && !m_Current->playback.IsPlaying() && !m_Current->next.empty()) {
        Enter(FindState(m_Current->next));
    }
}

Animator::State Animator::ReadState(Binder& binder, const std::string& name, const Json& description) {
    if (!description.IsObject()) binder.Expected("a state", description);
    Json::Object clip = description.Members();
    // What remains after these three keys is the clip itself.
    std::erase_if(clip, [](const Json::Member& member) {
        return member.first == "trigger" || member.first == "when" || member.first == "next";
    });

    State state{AnimationState(name, binder, clip), name};
    if (const Json* trigger = description.Find("trigger")) state.trigger = binder.Read<std::string>(*trigger);
    if (const Json* next = description.Find("next")) state.next = binder.Read<std::string>(*next);
    for (const auto& [integer, value] : description["when"].Members()) state.when[integer] = binder.Read<int>(value);
    return state;
}

void Animator::ReadStates(Binder& binder, const Json& descriptions) {
    for (const auto& [name, state] : descriptions.Members()) m_States->push_back(ReadState(binder, name, state));
    // A second pass, because next may name a state further down.
    for (const State& state : *m_States) {
        if (!state.next.empty() && !FindState(state.next)) binder.Fail(fmt::format("unknown state \"{}\"", state.next));
    }
}

void Animator::ReadController() {
    // The scope from binding serves while this node is still inside it; otherwise the node itself
    // is the root.
    Binder binder(controller->file, m_Scope && GetNode().IsInside(*m_Scope) ? *m_Scope : GetNode(), *this);
    try {
        ReadStates(binder, controller->states);
    } catch (const TemplateError& error) {
        // It comes from a bundle, and a figure that stands still is better than no game.
        m_States->clear();
        Warn(error.what());
    }
}

Animator::State* Animator::FindState(std::string_view name) const {
    const auto found =
        std::ranges::find_if(*m_States, [&](const State& state) { return state.playback.Name() == name; });
    return found == m_States->end() ? nullptr : &*found;
}

Animator::State* Animator::TakeTriggeredState() {
    if (m_Triggers.empty()) return nullptr;

    // The whole queue is used up in one go, so a trigger that matches nothing now is dropped, not
    // kept for a later step.
    const std::vector<std::string> triggers = std::exchange(m_Triggers, {});
    const auto holds = [this](const auto& condition) { return m_Integers[condition.first] == condition.second; };
    // Searched from the end: when several states match, the one listed last wins, whatever the
    // order of the triggers.
    for (State& state : *m_States | std::views::reverse) {
        if (std::ranges::count(triggers, state.trigger) > 0 && std::ranges::all_of(state.when, holds)) return &state;
    }
    return nullptr;
}

void Animator::Restart() {
    m_Triggers.clear();
    m_Integers.clear();
    Enter(m_States->empty() ? nullptr : &m_States->front());
}

void Animator::Enter(State* state) {
    // Entering the state that is already current is allowed and plays it again from 0.
    if (State* left = std::exchange(m_Current, state)) {
        left->playback.Stop();
        left->playback.Undo();
    }
    if (state) state->playback.Start();
}

}  // namespace engine
