#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

#include "engine/core/current.h"

namespace engine {

/// A stream of random numbers (SplitMix64) that is the same on every machine and standard library.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed = 0) : m_State(seed) {}

    std::uint64_t Next() {
        std::uint64_t z = m_State += 0x9e3779b97f4a7c15;
        z = (z ^ z >> 30) * 0xbf58476d1ce4e5b9;
        z = (z ^ z >> 27) * 0x94d049bb133111eb;
        return z ^ z >> 31;
    }

    /// Both ends are included. An empty range gives `min`.
    int Int(int min, int max) {
        if (max <= min) return min;
        const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min + 1);
        return static_cast<int>(min + static_cast<std::int64_t>(Next() % count));
    }

    float Float(float min, float max) { return min + (max - min) * (static_cast<float>(Next() >> 40) * 0x1p-24f); }

private:
    std::uint64_t m_State;
};

/// The game's own random numbers. What is only for the eye keeps a stream of its own, and so changes no battle.
class Random : public Current<Random> {
public:
    explicit Random(std::uint64_t seed) : m_Stream(seed) {}

    /// Both ends are included.
    static int Int(int min, int max) { return Get().m_Stream.Int(min, max); }
    static float Float(float min, float max) { return Get().m_Stream.Float(min, max); }
    static void Seed(std::uint64_t seed) { Get().m_Stream = RandomStream(seed); }

    /// One element of a list that is not empty.
    static auto& Pick(auto& list) { return list[Int(0, static_cast<int>(std::size(list)) - 1)]; }

    /// Bits from the operating system, which no seed repeats: for ids.
    static std::uint64_t Entropy();

private:
    RandomStream m_Stream;
};

}  // namespace engine
