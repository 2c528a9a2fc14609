/*
 * Maps a share of time to a share of the way, one formula for each kind of ease. The ends are
 * settled before any formula runs, so a curve only has to come close to them.
 */
#include "engine/animation/ease.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

float PullBack(float t) {
    constexpr float kPULL = 1.7f;  // goes a tenth too far
    return t * t * ((kPULL + 1) * t - kPULL);
}

// A fall and three ever smaller hops, all arcs of one parabola.
float Bounce(float t) {
    const float x = t * 2.75f;
    const auto hop = [x](float top, float height) { return 1 - height + (x - top) * (x - top); };
    // The arcs meet at height 1: at x = 1 the first gives 0 + 1 and the second 1 - 1/4 + 1/4.
    if (x < 1) return hop(0, 1);
    if (x < 2) return hop(1.5f, 1 / 4.f);
    if (x < 2.5f) return hop(2.25f, 1 / 16.f);
    return hop(2.625f, 1 / 64.f);
}

float Wobble(float t) {
    constexpr float kSWINGS = 3;
    // At t = 1 this would give about 0.999, which Ease replaces with 1.
    return 1 - std::exp2(-10 * t) * std::cos(t * kSWINGS * 2 * std::numbers::pi_v<float>);
}

}  // namespace

float Ease(kEASE ease, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case kEASE::Linear: return t;
        case kEASE::In: return t * t;
        case kEASE::Out: return t * (2 - t);
        case kEASE::InOut: return t * t * (3 - 2 * t);
        case kEASE::InBack: return PullBack(t);
        // InBack turned around in both time and value, so it overshoots near the end.
        case kEASE::OutBack: return 1 - PullBack(1 - t);
        case kEASE::OutBounce: return Bounce(t);
        case kEASE::OutElastic: return Wobble(t);
        case kEASE::Step: return 0;
    }
    return t;
}

}  // namespace engine
