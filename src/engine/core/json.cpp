/*
 * Turns JSON text into a tree of Json values, looks things up in it, and writes it back as text.
 * Parse feeds the library's events to a Builder, which keeps the containers still open on a stack
 * and fills them through the public Add and Set. Dump goes the other way, by copying the tree into
 * the library's ordered type. From eight members on, an object has a hash table of positions
 * beside its member list, so code that adds a member must keep the two in step.
 */
#include "engine/core/json.h"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>

#include <nlohmann/json.hpp>

namespace engine {
namespace {

/// Builds a Json from the parser's events.
class Builder final : public nlohmann::json_sax<nlohmann::json> {
public:
    Json TakeResult() { return std::move(m_Result); }

    bool null() override { return Put({}); }
    bool boolean(bool value) override { return Put(value); }
    bool number_integer(std::int64_t value) override { return Put(value); }
    // The parser reports integers without a minus sign here. One above the signed 64-bit range,
    // such as 9223372036854775808, is kept as a real, which may round it.
    bool number_unsigned(std::uint64_t value) override {
        return std::in_range<std::int64_t>(value) ? Put(value) : Put(static_cast<double>(value));
    }
    bool number_float(double value, const std::string&) override { return Put(value); }
    bool string(std::string& value) override { return Put(std::move(value)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Open(Json::Object{}); }
    bool start_array(std::size_t) override { return Open(Json::Array{}); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    // The name waits in the innermost open object until its value arrives, which may be many
    // events later if that value is itself a container.
    bool key(std::string& name) override {
        m_Open.back().key = std::move(name);
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception&) override { return false; }

private:
    // Values are copied and freed by recursion, so a hostile text must not choose the depth.
    static constexpr std::size_t kMAX_DEPTH = 100;

    struct Container {
        Json value;
        std::string key;
    };

    // With nothing open, the value is the whole document. Otherwise it goes to the innermost
    // container, and Set lets a repeated name overwrite the earlier value.
    bool Put(Json value) {
        if (m_Open.empty()) {
            m_Result = std::move(value);
        } else if (Container& top = m_Open.back(); top.value.IsArray()) {
            top.value.Add(std::move(value));
        } else {
            top.value.Set(top.key, std::move(value));
        }
        return true;
    }

    bool Open(Json container) {
        m_Open.push_back({std::move(container)});
        // Returning false stops the parse, so the hundredth nested container is accepted and the
        // next one is not.
        return m_Open.size() <= kMAX_DEPTH;
    }

    bool Close() {
        // The container must leave the stack before Put runs, because Put adds to whatever is on
        // top, which has to be the parent by then.
        Json value = std::move(m_Open.back().value);
        m_Open.pop_back();
        return Put(std::move(value));
    }

    std::vector<Container> m_Open;
    Json m_Result;
};

nlohmann::ordered_json ToLibrary(const Json& json) {
    if (json.IsBool()) return json.AsBool();
    // Integers must be tested before numbers, since IsNumber is true for them too and 3 would be
    // written as 3.0.
    if (json.IsInteger()) return *json.ToInteger();
    if (json.IsNumber()) return json.AsDouble();
    if (json.IsString()) return json.AsString();

    // Null passes through all the steps below unchanged, because its items and members are empty.
    nlohmann::ordered_json result;
    if (json.IsArray()) result = nlohmann::ordered_json::array();
    if (json.IsObject()) result = nlohmann::ordered_json::object();
    for (const Json& item : json.Items()) result.push_back(ToLibrary(item));
    for (const auto& [key, value] : json.Members()) result[key] = ToLibrary(value);
    return result;
}

// Goes through the shortest decimal text: 0.1f widened directly is 0.10000000149, but its text is
// "0.1", which reads back as the double 0.1.
double WithFewestDigits(float value) {
    char digits[32];
    double result = value;
    std::from_chars(digits, std::to_chars(std::begin(digits), std::end(digits), value).ptr, result);
    return result;
}

// Lookups that find nothing return a reference to this one, so a chain such as json["a"]["b"]
// works even when "a" is missing.
const Json kNULL;

/// Objects of fewer members are searched from the first.
constexpr std::size_t kINDEXED = 8;

/// SipHash-1-3 under a key drawn at the start. Names come from servers, and with a hash that anyone can work out, a
/// server could send a million names that all fall in one slot.
std::uint32_t NameHash(std::string_view name) {
    // Drawn once, on the first call. Slots store hashes made under this key, so it must stay the
    // same for as long as the program runs.
    static const std::array<std::uint64_t, 2> kKEY = [] {
        std::random_device noise;
        const auto draw = [&] { return std::uint64_t{noise()} << 32 | noise(); };
        return std::array{draw(), draw()};
    }();

    std::uint64_t v0 = kKEY[0] ^ 0x736f6d6570736575, v1 = kKEY[1] ^ 0x646f72616e646f6d;
    std::uint64_t v2 = kKEY[0] ^ 0x6c7967656e657261, v3 = kKEY[1] ^ 0x7465646279746573;
    const auto round = [&] {
        v0 += v1, v1 = std::rotl(v1, 13), v1 ^= v0, v0 = std::rotl(v0, 32);
        v2 += v3, v3 = std::rotl(v3, 16), v3 ^= v2;
        v0 += v3, v3 = std::rotl(v3, 21), v3 ^= v0;
        v2 += v1, v1 = std::rotl(v1, 17), v1 ^= v2, v2 = std::rotl(v2, 32);
    };
    const auto mix = [&](std::uint64_t word) {
        v3 ^= word;
        round();
        v0 ^= word;
    };

    std::size_t at = 0;
    for (; at + 8 <= name.size(); at += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, name.data() + at, 8);
        mix(word);
    }
    // At most seven bytes are left, filling the low 56 bits, and the length takes the top byte. A
    // name of 11 bytes gives one full word, then a last one with three bytes and the number 11.
    std::uint64_t last = static_cast<std::uint64_t>(name.size()) << 56;
    for (std::size_t i = at; i < name.size(); ++i)
        last |= std::uint64_t{static_cast<unsigned char>(name[i])} << 8 * (i - at);
    mix(last);
    v2 ^= 0xff;
    round(), round(), round();
    return static_cast<std::uint32_t>(v0 ^ v1 ^ v2 ^ v3);
}

}  // namespace

Json::Json() = default;
Json::Json(bool value) : m_Type(kTYPE::Bool), m_Integer(value) {}
// The value is stored as a real as well, so that AsDouble and AsFloat need not ask which kind of
// number it is.
Json::Json(std::int64_t value) : m_Type(kTYPE::Integer), m_Integer(value), m_Real(static_cast<double>(value)) {}
Json::Json(float value) : Json(WithFewestDigits(value)) {}
Json::Json(double value) : m_Type(kTYPE::Real), m_Real(value) {}
Json::Json(std::string value) : m_Type(kTYPE::String), m_String(std::move(value)) {}
Json::Json(std::string_view value) : Json(std::string(value)) {}
Json::Json(const char* value) : Json(std::string(value)) {}
Json::Json(Array items) : m_Type(kTYPE::Array), m_Items(std::move(items)) {}
Json::Json(Object members) : m_Type(kTYPE::Object), m_Members(std::move(members)) {
    if (m_Members.size() >= kINDEXED) Index();
}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(const Json&) = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;
// The type counts, so the integer 1 differs from the real 1.0, and so does the order of the
// members.
bool Json::operator==(const Json& other) const {
    // The index follows from the members.
    return m_Type == other.m_Type && m_Integer == other.m_Integer && m_Real == other.m_Real &&
           m_String == other.m_String && m_Items == other.m_Items && m_Members == other.m_Members;
}

std::optional<Json> Json::Parse(std::string_view text) {
    Builder builder;
    if (!nlohmann::json::sax_parse(text, &builder)) return std::nullopt;
    return builder.TakeResult();
}

std::string Json::Dump() const {
    // Invalid UTF-8 in a string is written as the replacement character; the library's default
    // would throw.
    return ToLibrary(*this).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::optional<std::int64_t> Json::ToInteger() const {
    if (IsInteger()) return m_Integer;
    // The cast is undefined outside the 64-bit range, so the limit is tested first; "not a number"
    // fails the comparison as well. -2.9 gives -2.
    if (IsNumber() && std::abs(m_Real) < 0x1p63) return static_cast<std::int64_t>(m_Real);
    return std::nullopt;
}

int Json::AsInt(int fallback) const {
    const auto value = ToInteger();
    return value && std::in_range<int>(*value) ? static_cast<int>(*value) : fallback;
}

double Json::AsDouble(double fallback) const {
    return IsNumber() ? m_Real : fallback;
}

float Json::AsFloat(float fallback) const {
    // A double such as 1e39 is beyond any float and gives the fallback instead of an undefined
    // cast.
    return IsNumber() && std::abs(m_Real) <= std::numeric_limits<float>::max() ? static_cast<float>(m_Real) : fallback;
}

// The pointer leads into the member list, so adding a member may leave it dangling.
const Json* Json::Find(std::string_view key) const {
    const std::size_t position = PositionOf(key);
    return position < m_Members.size() ? &m_Members[position].second : nullptr;
}

const Json& Json::operator[](std::string_view key) const {
    const Json* value = Find(key);
    return value ? *value : kNULL;
}

const Json& Json::At(std::size_t index) const {
    return index < m_Items.size() ? m_Items[index] : kNULL;
}

Json& Json::Set(std::string_view key, Json value) {
    // Whatever value was here before is dropped.
    if (!IsObject()) *this = Object{};
    if (const std::size_t position = PositionOf(key); position < m_Members.size()) {
        m_Members[position].second = std::move(value);
    } else {
        m_Members.emplace_back(key, std::move(value));
        // Must follow the append, as it reads the name from the end of the list.
        IndexLast();
    }
    return *this;
}

Json& Json::Add(Json item) {
    if (!IsArray()) *this = Array{};
    m_Items.push_back(std::move(item));
    return *this;
}

std::size_t Json::PositionOf(std::string_view key) const {
    if (m_Index.empty()) return std::ranges::find(m_Members, key, &Member::first) - m_Members.begin();
    const Slot& slot = m_Index[SlotOf(key, NameHash(key))];
    return slot.position == 0 ? m_Members.size() : slot.position - 1;
}

// Starts at the low bits of the hash and steps on until it meets the name or a free slot. The mask
// needs a table size that is a power of two: of 16 slots, hash 0x2f starts at 15 and goes on at 0.
// The loop ends only because some slot is always free.
std::size_t Json::SlotOf(std::string_view key, std::uint32_t hash) const {
    const std::size_t mask = m_Index.size() - 1;
    for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
        const Slot& slot = m_Index[at];
        if (slot.position == 0 || (slot.hash == hash && m_Members[slot.position - 1].first == key)) return at;
    }
}

void Json::IndexLast() {
    if (m_Members.size() < kINDEXED) return;
    // Made anew each time the members double, which keeps it at most half full and costs a few hashes a member.
    if (2 * m_Members.size() > m_Index.size()) return Index();
    const std::uint32_t hash = NameHash(m_Members.back().first);
    m_Index[SlotOf(m_Members.back().first, hash)] = {static_cast<std::uint32_t>(m_Members.size()), hash};
}

void Json::Index() {
    // Clears the old slots too, since their places depended on the former size.
    m_Index.assign(std::bit_ceil(2 * m_Members.size()), {});
    for (std::size_t position = 0; position < m_Members.size(); ++position) {
        const std::uint32_t hash = NameHash(m_Members[position].first);
        // Of two members with one name, the first is the one found.
        if (Slot& slot = m_Index[SlotOf(m_Members[position].first, hash)]; slot.position == 0) {
            slot = {static_cast<std::uint32_t>(position + 1), hash};
        }
    }
}

}  // namespace engine
