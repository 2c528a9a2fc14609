#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "framework/core/game_manager.h"
#include "playtest/driver.h"
#include "playtest/targets.h"
#include "widgets/touch_area.h"

namespace campaign {

/// The player's only way to act. It works the driver at a person's pace, and waits for buttons to come within reach.
class Hand {
public:
    /// Frames between two looks at the screen.
    static constexpr int kGLANCE = 6;

    explicit Hand(playtest::Driver& driver) : m_Driver(driver) {}

    playtest::Driver& GetDriver() { return m_Driver; }

    void Until(const std::function<bool()>& condition, std::string_view what);
    void Tap(std::string_view handler, std::optional<int> index = {});
    /// A screen takes no notice of touches while it opens, so this taps again until the tap has had its effect.
    void TapUntil(std::string_view handler, const std::function<bool()>& isDone, std::optional<int> index = {});
    /// With the back key, as often as it takes.
    template <class Screen>
    void Close() {
        Repeat([this] { m_Driver.Back(); }, [] { return !IsOpen<Screen>(); }, "a screen that will not close");
    }

    template <class Screen>
    static bool IsOpen() {
        return Kelvarine::GameManager::Instance().HasKey<Screen>();
    }

    /// The slots that the shown buttons with that handler belong to, in the order of the buttons' indexes.
    template <class Slot>
    static std::vector<const Slot*> FindSlots(std::string_view handler) {
        std::vector<const Slot*> slots;
        for (const playtest::Target& target : playtest::FindTargets(handler)) {
            slots.push_back(target.area->GetNode().GetComponentInParents<Slot>());
        }
        return slots;
    }

    /// Looks the whole screen over for flaws, which takes far longer than a frame.
    void Inspect();
    const std::set<std::string>& GetWarnings() const { return m_Warnings; }

private:
    void Repeat(const std::function<void()>& act, const std::function<bool()>& isDone, std::string_view what);

    playtest::Driver& m_Driver;
    std::set<std::string> m_Warnings;
};

}  // namespace campaign
