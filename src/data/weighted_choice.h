#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace game {

/// The game's one way of picking by weight: roll a number, walk the candidates taking each weight off it, and stop at
/// the one that uses it up. The defaults are the usual rule, by which each has the chance weight / sum.
struct WeightedChoice {
    bool isFromFirst = false;  // chests walk from the first candidate, everything else from the last
    int lowestRoll = 1;        // the ability offers roll from 0, which favours the last candidate by one
    int highestRoll = 0;       // 0 for the sum of the weights; a roll beyond that sum picks nothing

    /// The position that `roll` picks. A negative weight counts as 0.
    std::optional<std::size_t> Walk(std::span<const int> weights, int roll) const;

    /// Rolls and walks. Nothing is picked when there is nothing to roll.
    std::optional<std::size_t> Draw(std::span<const int> weights) const;

    /// Draws among records or rows by one of their fields: `WeightedChoice{}.Draw(goods, &ItemInfoData::PROB_VAR)`.
    template <class Candidates, class Weight>
    std::optional<std::size_t> Draw(const Candidates& candidates, Weight weight) const {
        std::vector<int> weights;
        for (const auto& candidate : candidates) weights.push_back(std::invoke(weight, candidate));
        return Draw(weights);
    }
};

}  // namespace game
