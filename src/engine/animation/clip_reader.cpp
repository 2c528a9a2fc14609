/*
 * Turns the written form of a clip into tracks of keys and a list of events, both sorted by time.
 * Length, loop and default ease are read first, because the checks and keys that follow depend on
 * them; each remaining member is then either the events or the path of a property. One reader
 * serves for one clip, which is moved out at the end. Mistakes are reported through the binder.
 */
#include <charconv>

#include <fmt/core.h>

#include "engine/animation/clip.h"
#include "engine/core/time.h"
#include "engine/scene/binder.h"

namespace engine {
namespace {

/// The text before and after the first separator. Without one, the second half is empty.
std::pair<std::string_view, std::string_view> Split(std::string_view text, std::string_view separator) {
    const auto at = text.find(separator);
    if (at == text.npos) return {text, {}};
    return {text.substr(0, at), text.substr(at + separator.size())};
}

template <class T>
std::optional<T> ToNumber(std::string_view text) {
    T number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text has to be the number, so "1.5s" gives nothing, and neither does "300" for a
    // std::uint8_t.
    return error == std::errc{} && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

/// "spark_{1..3}" stands for spark_1, spark_2 and spark_3, and any other single value for itself. The numbers
/// go up to 255.
Json::Array ListValues(const Json& json) {
    if (json.IsArray()) return json.Items();

    const auto [prefix, rest] = Split(json.AsString(), "{");
    const auto [range, suffix] = Split(rest, "}");
    const auto [firstText, lastText] = Split(range, "..");
    const auto first = ToNumber<std::uint8_t>(firstText), last = ToNumber<std::uint8_t>(lastText);
    // Without two numbers in braces the value stands for itself, as a list of one.
    if (!first || !last) return {json};

    Json::Array names;
    const int step = *first <= *last ? 1 : -1;
    // The counter is an int because the loop ends one step past the last number: 256 after
    // {0..255}, or -1 after {3..0}, neither of which fits a std::uint8_t. A falling range lists
    // its names in falling order.
    for (int i = *first; i != *last + step; i += step) names.emplace_back(fmt::format("{}{}{}", prefix, i, suffix));
    return names;
}

/// The latest time that is written as a number, among all keys and events.
float LastWrittenTime(const Json& description) {
    float last = 0;
    for (const auto& [name, entries] : description.Members()) {
        for (const auto& [when, value] : entries.Members()) {
            // Drops the ease, then looks at both ends of a span: "0..0.5 Out" counts as 0.5 and
            // "0.8" as 0.8. "end" is no number and counts as 0, since it depends on the length
            // that is being worked out.
            const auto [from, to] = Split(Split(when, " ").first, "..");
            last = std::max({last, ToNumber<float>(from).value_or(0), ToNumber<float>(to).value_or(0)});
        }
    }
    return last;
}

class ClipReader {
public:
    explicit ClipReader(Binder& binder) : m_Binder(binder) {}

    Clip Read(const Json& description) {
        if (!description.IsObject()) m_Binder.Expected("a clip", description);
        // Has to come before any track or event, as ReadTime measures "end" and the upper bound by
        // it.
        m_Clip.length = ReadOr(description["length"], LastWrittenTime(description));
        m_Clip.loop = ReadOr(description["loop"], false);
        m_Ease = ReadOr(description["ease"], kEASE::Linear);
        if (m_Clip.loop && m_Clip.length < Time::kFRAME)
            m_Binder.Fail("a clip that loops needs a length of a frame or more");

        for (const auto& [key, value] : description.Members()) {
            if (key == "events") {
                ReadEvents(value);
            } else if (key != "length" && key != "loop" && key != "ease") {
                ReadTrack(key, value);
            }
        }
        return std::move(m_Clip);
    }

private:
    template <class T>
    T ReadOr(const Json& json, T fallback) {
        return json.IsNull() ? fallback : m_Binder.Read<T>(json);
    }

    float ReadTime(std::string_view text) const {
        const auto time = text == "end" ? m_Clip.length : ToNumber<float>(text);
        // Written as a negated range so that "nan", which from_chars accepts, is turned down too.
        if (!time || !(*time >= 0 && *time <= m_Clip.length)) m_Binder.Expected("a time within the clip", text);
        return *time;
    }

    void ReadEvents(const Json& events) {
        if (!events.IsObject()) m_Binder.Expected("a map from times to handlers", events);
        for (const auto& [when, names] : events.Members()) {
            for (const Handler& handler : m_Binder.Read<std::vector<Handler>>(names)) {
                m_Clip.events.push_back({ReadTime(when), handler});
            }
        }
        // Handlers at one time keep the order in which they were read.
        std::ranges::stable_sort(m_Clip.events, {}, &Clip::Cue::time);
    }

    void ReadTrack(std::string_view path, const Json& entries) {
        Clip::Track track{Property::Find(m_Binder, path)};
        // The short form, without times, covers the whole clip: [0, 10, 0] for a number in a clip
        // of length 1 gives keys at 0, 0.5 and 1. A single value gives one key at 0.
        if (!entries.IsObject()) ReadKeys(track, "0..end", entries);
        for (const auto& [when, values] : entries.Members()) ReadKeys(track, when, values);
        if (track.keys.empty()) m_Binder.Fail(fmt::format("\"{}\" has no keys", path));
        // Track::Sample searches the keys by halves and needs them in order. Of two keys at one
        // time, a gradual property approaches the first and takes the value of the second on
        // arrival, which makes a jump.
        std::ranges::stable_sort(track.keys, {}, &Clip::Key::time);

        // "On at 0.2" says that it is off until then.
        if (const Clip::Key& first = track.keys.front(); track.property.IsSwitch() && first.time > 0) {
            // Without this key, sampling before the first one would already give the first one's
            // value.
            track.keys.insert(track.keys.begin(), {0, !std::get<bool>(first.value)});
        }
        m_Clip.tracks.push_back(std::move(track));
    }

    /// `when` is "TIME [EASE]" for one value, or "FROM..TO [EASE]" for several at even intervals.
    void ReadKeys(Clip::Track& track, std::string_view when, const Json& written) {
        const auto [span, easeName] = Split(when, " ");
        const auto [from, to] = Split(span, "..");
        // An ease written with the time goes before that of the clip. Every key of a span gets it,
        // also the first, where it shapes the way from the key before the span.
        const kEASE ease = easeName.empty() ? m_Ease : m_Binder.Read<kEASE>(easeName);
        const float start = ReadTime(from);
        const float duration = to.empty() ? 0 : ReadTime(to) - start;
        const Json::Array values = to.empty() ? Json::Array{written} : ListValues(written);
        if (values.size() > 1 && duration <= 0) m_Binder.Fail("a list of values needs some time to be spread over");

        // The last of some numbers is reached at the end; the last of some pictures needs its share of the time.
        const auto intervals = static_cast<float>(values.size() - (track.property.IsGradual() ? 1 : 0));
        for (std::size_t i = 0; i < values.size(); ++i) {
            // Three numbers over 0..1 have two intervals and fall on 0, 0.5 and 1; four pictures
            // have four and fall on 0, 0.25, 0.5 and 0.75. The first key takes the start directly,
            // because a lone number has no intervals and would divide zero by zero.
            const float time = i == 0 ? start : start + duration * static_cast<float>(i) / intervals;
            track.keys.push_back({time, track.property.Read(m_Binder, values[i]), ease});
        }
    }

    Binder& m_Binder;
    Clip m_Clip;
    kEASE m_Ease = kEASE::Linear;
};

}  // namespace

Clip ReadClip(Binder& binder, const Json& description) {
    return ClipReader(binder).Read(description);
}

}  // namespace engine
