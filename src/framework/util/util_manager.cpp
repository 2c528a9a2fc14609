/*
 * Small calculations on chances, times, positions and sizes, plus text for addresses and
 * identifiers. None of them changes the manager's state, and times are the epoch milliseconds of
 * TimeExtension.
 */
#include "framework/util/util_manager.h"

#include <array>
#include <bit>

#include "engine/core/encoding.h"
#include "engine/core/random.h"
#include "engine/web/web.h"
#include "framework/util/time_extension.h"

namespace Kelvarine {

bool UtilManager::CheckRandom(int min, int max, double rate) const {
    // An empty or reversed range fails without drawing a number. With 1 and 100, a rate of 30
    // succeeds on draws 1 to 30.
    return min < max && rate >= Random::Int(min, max);
}

double UtilManager::GetRemainTime(std::int64_t curTime, std::int64_t compareDT) const {
    return (static_cast<double>(compareDT) - static_cast<double>(curTime)) / 1000;
}

bool UtilManager::IsDifferentDay(std::int64_t curTime, std::int64_t compareDT) const {
    using TimeExtension::ParseToLocalTime;
    return compareDT == 0 || !ParseToLocalTime(curTime).IsSameDay(ParseToLocalTime(compareDT));
}

bool UtilManager::IsValidTime(std::int64_t stdt, std::int64_t curTime, std::int64_t eddt) const {
    return (stdt == 0 || stdt <= curTime) && (eddt == 0 || curTime <= eddt);
}

Vec2 UtilManager::GetObjectPosition(const Node& obj) const {
    Vec2 position = obj.LocalPosition();
    // The walk stops before the node that has no parent. When `obj` is itself that node, its own
    // position is still the result.
    for (const Node* above = obj.Parent(); above && above->Parent(); above = above->Parent()) {
        position += above->LocalPosition();
    }
    return position;
}

Vec2 UtilManager::FixedToMaxSize(float maxWidth, float maxHeight, float currentWidth, float currentHeight) const {
    const Vec2 size{currentWidth, currentHeight};
    if (currentWidth <= maxWidth && currentHeight <= maxHeight) return size;
    // 200 by 100 in a box of 100 by 100 takes the smaller factor, 0.5, and becomes 100 by 50.
    return size * std::min(maxWidth / currentWidth, maxHeight / currentHeight);
}

std::string UtilManager::EscapeURL(std::string_view url) const {
    return EscapeUrl(url);
}

std::string UtilManager::GetNewGuid() const {
    // Two random values supply the 16 bytes. Dropping characters afterwards makes the length vary.
    const auto bytes = std::bit_cast<std::array<char, 16>>(std::array{Random::Entropy(), Random::Entropy()});
    std::string guid = ToBase64({bytes.data(), bytes.size()});
    std::erase(guid, '/');
    return guid;
}

}  // namespace Kelvarine
