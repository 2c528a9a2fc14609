#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

/// A JSON value whose objects keep the order of their keys. Reading never fails: what is missing or of another type
/// reads as null, as empty, or as the given fallback.
///
/// A name given twice makes one member, in the place of the first and with the value of the last, whether it is read
/// or set. An object of more than a few members keeps an index of its names, so that one of n members is read in time
/// that grows as n, and a member is found at once.
class Json {
public:
    using Array = std::vector<Json>;
    using Member = std::pair<std::string, Json>;
    using Object = std::vector<Member>;

    Json();
    Json(bool value);
    Json(std::int64_t value);
    template <std::integral T>
    Json(T value) : Json(static_cast<std::int64_t>(value)) {}
    /// Kept with the fewest digits that give the same float again: 0.1f is written 0.1.
    Json(float value);
    Json(double value);
    Json(std::string value);
    Json(std::string_view value);
    Json(const char* value);
    Json(Array items);
    /// Keeps the members as they are given: of two with one name, the first is the one found and set.
    Json(Object members);

    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(const Json&);
    Json& operator=(Json&&) noexcept;
    ~Json();

    /// None for a text that is not JSON, or is nested absurdly deep.
    static std::optional<Json> Parse(std::string_view text);
    /// On one line, without spaces.
    std::string Dump() const;

    bool IsNull() const { return m_Type == kTYPE::Null; }
    bool IsBool() const { return m_Type == kTYPE::Bool; }
    bool IsInteger() const { return m_Type == kTYPE::Integer; }
    bool IsNumber() const { return IsInteger() || m_Type == kTYPE::Real; }
    bool IsString() const { return m_Type == kTYPE::String; }
    bool IsArray() const { return m_Type == kTYPE::Array; }
    bool IsObject() const { return m_Type == kTYPE::Object; }

    bool AsBool(bool fallback = false) const { return IsBool() ? m_Integer != 0 : fallback; }
    /// A number truncated toward zero; none for any other value, and for one too large for 64 bits.
    std::optional<std::int64_t> ToInteger() const;
    int AsInt(int fallback = 0) const;
    double AsDouble(double fallback = 0) const;
    float AsFloat(float fallback = 0) const;
    const std::string& AsString() const { return m_String; }
    const Array& Items() const { return m_Items; }
    const Object& Members() const { return m_Members; }

    /// The member of that name, or none.
    const Json* Find(std::string_view key) const;
    const Json& operator[](std::string_view key) const;
    const Json& At(std::size_t index) const;

    /// Makes this an object if it is none, and adds a member at the end, or gives the one of that name a new value.
    Json& Set(std::string_view key, Json value);
    /// Makes this an array if it is none, and appends an item.
    Json& Add(Json item);

    bool operator==(const Json& other) const;

private:
    enum class kTYPE { Null, Bool, Integer, Real, String, Array, Object };

    /// A member's place in the index: its position plus one, 0 for a free slot, and the hash of its name.
    struct Slot {
        std::uint32_t position = 0;
        std::uint32_t hash = 0;
    };

    /// Of the member of that name, or the number of members when there is none.
    std::size_t PositionOf(std::string_view key) const;
    /// The slot of the index that holds that name, or else the free slot where it would go.
    std::size_t SlotOf(std::string_view key, std::uint32_t hash) const;
    void IndexLast();
    void Index();

    kTYPE m_Type = kTYPE::Null;
    std::int64_t m_Integer = 0;
    double m_Real = 0;
    std::string m_String;
    Array m_Items;
    Object m_Members;
    /// An open table of the members by the hash of their names, which a server cannot steer; at most half full, and
    /// empty while the object has only a few members.
    std::vector<Slot> m_Index;
};

}  // namespace engine
