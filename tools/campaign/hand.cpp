/*
 * Turns a player's intentions into taps on the driver, with a limit on how long each may take.
 * Waiting and repeated tapping both run through Repeat, which alternates an act with a few frames
 * of the game until a condition holds, and throws a Failure when patience runs out.
 */
#include "campaign/hand.h"

#include <fmt/core.h>

#include "engine/core/record.h"
#include "engine/core/time.h"
#include "playtest/game_keys.h"

namespace campaign {

namespace {

bool CanReach(std::string_view handler, std::optional<int> index) {
    const std::vector<playtest::Target> targets = playtest::FindTargets(handler);
    const auto isFree = [](const playtest::Target& target) { return target.Reach().has_value(); };
    // Without an index, one free button with this handler is enough.
    if (!index) return std::ranges::any_of(targets, isFree);
    return *index < std::ssize(targets) && isFree(targets[*index]);
}

}  // namespace

void Hand::Until(const std::function<bool()>& condition, std::string_view what) {
    Repeat([] {}, condition, what);
}

void Hand::Tap(std::string_view handler, std::optional<int> index) {
    Until([&] { return CanReach(handler, index); }, handler);
    m_Driver.Tap(handler, index);
    m_Driver.Step(kGLANCE);
}

void Hand::TapUntil(std::string_view handler, const std::function<bool()>& isDone, std::optional<int> index) {
    const auto tap = [&] {
        // A button may be covered or gone for a while; that round then only lets time pass.
        if (CanReach(handler, index)) m_Driver.Tap(handler, index);
    };
    Repeat(tap, isDone, handler);
}

void Hand::Repeat(const std::function<void()>& act, const std::function<bool()>& isDone, std::string_view what) {
    const double deadline = engine::Time::Real() + playtest::Driver::kPATIENCE;
    // The condition comes first: nothing is done if it already holds, and success at the last look
    // still counts.
    while (!isDone()) {
        if (engine::Time::Real() > deadline) {
            throw playtest::Failure(fmt::format("gave up on {}, with the layers {}", what,
                                                engine::ToJson(playtest::ActiveLayers()).Dump()));
        }
        act();
        m_Driver.Step(kGLANCE);
    }
}

void Hand::Inspect() {
    for (std::string& warning : m_Driver.GetState().warnings) m_Warnings.insert(std::move(warning));
}

}  // namespace campaign
