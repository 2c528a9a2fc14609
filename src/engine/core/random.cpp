/*
 * Joins two 32-bit draws from the system's device into one number.
 */
#include "engine/core/random.h"

#include <random>

namespace engine {

std::uint64_t Random::Entropy() {
    std::random_device device;
    return std::uint64_t{device()} << 32 | device();
}

}  // namespace engine
