/*
 * Works out what each track's property holds at a given time and writes it there, or puts back the
 * values from before the clip. The time is taken as given: nothing here wraps a loop or calls an
 * event.
 */
#include "engine/animation/clip.h"

namespace engine {
namespace {

// The share may leave 0..1, where an ease overshoots.
Property::Value Mix(const Property::Value& from, const Property::Value& to, float share) {
    const auto mix = [&]<class T>(const T& start) -> Property::Value {
        if constexpr (std::same_as<T, bool> || std::same_as<T, std::string>) {
            return start;
        } else {
            return start + (std::get<T>(to) - start) * share;
        }
    };
    return std::visit(mix, from);
}

}  // namespace

void Clip::Track::Sample(float time) const {
    const auto next = std::ranges::upper_bound(keys, time + kTOLERANCE, {}, &Key::time);
    if (next == keys.begin()) return property.Set(next->value);

    const Key& last = next[-1];
    if (next == keys.end() || !property.IsGradual()) return property.Set(last.value);
    // The divisor is never zero, since last.time <= time + kTOLERANCE < next->time.
    property.Set(Mix(last.value, next->value, Ease(next->ease, (time - last.time) / (next->time - last.time))));
}

void Clip::Sample(float time) const {
    for (const Track& track : tracks) track.Sample(time);
}

void Clip::Undo() const {
    for (const Track& track : tracks) track.property.Set(track.property.rest);
}

}  // namespace engine
