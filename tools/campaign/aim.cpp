#include "campaign/aim.h"

#include <cmath>

namespace campaign {

using engine::Vec2;
using game::kHERO;

namespace {

/// A boss is worth this many of its followers.
constexpr int kBOSS_WORTH = 3;

/// How far from its centre a mark seems to reach: a judgement by eye, on the safe side.
float Reach(kHERO hero, int level) {
    return (hero == kHERO::Purple ? 30 : 60) + 15 * static_cast<float>(level);
}

int Catch(kHERO hero, int level, Vec2 aim, std::span<const Foe> foes) {
    int worth = 0;
    for (const Foe& foe : foes) {
        // The crows fly up the whole column.
        const float distance = hero == kHERO::Purple ? std::abs(foe.place.x - aim.x) : engine::Distance(foe.place, aim);
        if (distance <= Reach(hero, level)) worth += foe.isBoss ? kBOSS_WORTH : 1;
    }
    return worth;
}

}  // namespace

Vec2 Aim(kHERO hero, int level, std::span<const Foe> foes) {
    Vec2 best = foes.front().place;
    int most = 0;
    // On a foe, or halfway between two.
    for (std::size_t i = 0; i < foes.size(); ++i) {
        for (const Foe& other : foes.subspan(i)) {
            const Vec2 aim = (foes[i].place + other.place) / 2.f;
            if (const int worth = Catch(hero, level, aim, foes); worth > most) {
                best = aim;
                most = worth;
            }
        }
    }
    return best;
}

}  // namespace campaign
