#pragma once

#include <iterator>

#include "engine/core/random.h"

namespace proof {

/// A trial's own random numbers, apart from the game's.
struct Dice : engine::RandomStream {
    using RandomStream::RandomStream;

    bool OneIn(int count) { return Int(1, count) == 1; }
    /// An index into a list that is not empty.
    int Index(const auto& list) { return Int(0, static_cast<int>(std::size(list)) - 1); }
    decltype(auto) Pick(const auto& list) { return *std::next(std::begin(list), Index(list)); }

    /// One element of a list that is not empty, each as likely as `weigh` says.
    decltype(auto) Pick(const auto& list, auto weigh) {
        float total = 0;
        for (const auto& element : list) total += weigh(element);
        float left = Float(0, total);
        auto chosen = std::begin(list);
        while (std::next(chosen) != std::end(list) && (left -= weigh(*chosen)) > 0) ++chosen;
        return *chosen;
    }
};

}  // namespace proof
