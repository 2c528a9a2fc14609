#pragma once

#include <functional>
#include <string>

namespace platform {

/// The device's advertising identifier, or why there is none.
struct AdvertisingId {
    std::string id;
    bool isTrackingEnabled = false;
    std::string error;
};

/// Asks the device. The answer comes later, on the main thread.
void RequestAdvertisingId(std::function<void(const AdvertisingId&)> callback);

}  // namespace platform
