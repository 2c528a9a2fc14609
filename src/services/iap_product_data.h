#pragma once

#include <string>

namespace game {

/// A product to declare to the store.
struct IAPProductData {
    std::string PID;
    bool CONSUMABLE = true;
};

}  // namespace game
