/*
 * Turns a list of weights into a position by summing them, rolling once and walking the roll down.
 */
#include "data/weighted_choice.h"

#include <algorithm>

#include "data/arithmetic.h"
#include "engine/core/random.h"

namespace game {

std::optional<std::size_t> WeightedChoice::Walk(std::span<const int> weights, int roll) const {
    for (std::size_t step = 0; step < weights.size(); ++step) {
        const std::size_t position = isFromFirst ? step : weights.size() - 1 - step;
        roll = ClampedSubtract(roll, std::max(weights[position], 0));
        // With weights 2 and 3, walked from the last, rolls 1 to 3 pick position 1, and rolls 4
        // and 5 pick position 0.
        if (roll <= 0) return position;
    }
    return std::nullopt;
}

std::optional<std::size_t> WeightedChoice::Draw(std::span<const int> weights) const {
    int highest = highestRoll;
    if (highest == 0) {
        for (const int weight : weights) Increase(highest, std::max(weight, 0));
    }
    // Weights that are all 0 end here under the default lowest roll of 1.
    if (highest < lowestRoll) return std::nullopt;
    return Walk(weights, engine::Random::Int(lowestRoll, highest));
}

}  // namespace game
