#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/json.h"

namespace platform {

/// The native side of the application, whose methods are called by name and which answers by name.
class Activity {
public:
    using Arguments = std::vector<engine::Json>;

    static Activity& Get();
    virtual ~Activity() = default;

    /// False when there is no such method, or it failed.
    virtual bool Call(const std::string& method, const Arguments& arguments) = 0;
    virtual bool HasLaunchIntent(const std::string& package) const = 0;

    /// The name of the game's method to run, and its one argument.
    engine::Event<const std::string&, const std::string&> OnMessage;
};

}  // namespace platform
