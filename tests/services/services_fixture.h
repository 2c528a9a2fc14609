#pragma once

#include <sstream>

#include "platform/local/analytics_log.h"
#include "platform/switchboard.h"
#include "support/game_test.h"

namespace game {

using platform::kCONDITION;
using platform::kSERVICE;

/// The real game at its title screen, where every service has started and nothing else is going on.
class ServicesFixture : public GameTest {
protected:
    void SetUp() override { Boot(); }

    /// Ends the game as a killed process would, and starts another on the same folder.
    void Boot() {
        Start();
        Until("UITitle.OnTouchToStart");
        Wait(1.5f);
    }

    static void Rig(kSERVICE service, kCONDITION condition) { platform::Switchboard::Get().Set(service, condition); }
    bool IsWaiting() const { return IsActive("UINetworkProgress"); }

    void Answer(const std::string& button) {
        Until(button, 10);
        Tap(button);
    }

    /// The events that a back end has logged since ForgetEvents, with "; " between them.
    static std::string Events(const std::string& backEnd) {
        std::istringstream log(engine::ReadFile(platform::AnalyticsLogPath()).value_or(""));
        std::string events;
        for (std::string date, service, event; std::getline(log >> date >> service >> std::ws, event);) {
            if (service == backEnd) events += (events.empty() ? "" : "; ") + event;
        }
        return events;
    }
    static void ForgetEvents() { std::remove(platform::AnalyticsLogPath().c_str()); }
};

}  // namespace game
