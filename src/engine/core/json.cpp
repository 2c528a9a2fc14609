#include "engine/core/json.h"

#include <charconv>
#include <cmath>
#include <limits>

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
        return m_Open.size() <= kMAX_DEPTH;
    }

    bool Close() {
        Json value = std::move(m_Open.back().value);
        m_Open.pop_back();
        return Put(std::move(value));
    }

    std::vector<Container> m_Open;
    Json m_Result;
};

nlohmann::ordered_json ToLibrary(const Json& json) {
    if (json.IsBool()) return json.AsBool();
    if (json.IsInteger()) return *json.ToInteger();
    if (json.IsNumber()) return json.AsDouble();
    if (json.IsString()) return json.AsString();

    nlohmann::ordered_json result;
    if (json.IsArray()) result = nlohmann::ordered_json::array();
    if (json.IsObject()) result = nlohmann::ordered_json::object();
    for (const Json& item : json.Items()) result.push_back(ToLibrary(item));
    for (const auto& [key, value] : json.Members()) result[key] = ToLibrary(value);
    return result;
}

double WithFewestDigits(float value) {
    char digits[32];
    double result = value;
    std::from_chars(digits, std::to_chars(std::begin(digits), std::end(digits), value).ptr, result);
    return result;
}

const Json kNULL;

}  // namespace

Json::Json() = default;
Json::Json(bool value) : m_Type(kTYPE::Bool), m_Integer(value) {}
Json::Json(std::int64_t value) : m_Type(kTYPE::Integer), m_Integer(value), m_Real(static_cast<double>(value)) {}
Json::Json(float value) : Json(WithFewestDigits(value)) {}
Json::Json(double value) : m_Type(kTYPE::Real), m_Real(value) {}
Json::Json(std::string value) : m_Type(kTYPE::String), m_String(std::move(value)) {}
Json::Json(std::string_view value) : Json(std::string(value)) {}
Json::Json(const char* value) : Json(std::string(value)) {}
Json::Json(Array items) : m_Type(kTYPE::Array), m_Items(std::move(items)) {}
Json::Json(Object members) : m_Type(kTYPE::Object), m_Members(std::move(members)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(const Json&) = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;
bool Json::operator==(const Json&) const = default;

std::optional<Json> Json::Parse(std::string_view text) {
    Builder builder;
    if (!nlohmann::json::sax_parse(text, &builder)) return std::nullopt;
    return builder.TakeResult();
}

std::string Json::Dump() const {
    return ToLibrary(*this).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::optional<std::int64_t> Json::ToInteger() const {
    if (IsInteger()) return m_Integer;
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
    return IsNumber() && std::abs(m_Real) <= std::numeric_limits<float>::max() ? static_cast<float>(m_Real) : fallback;
}

const Json* Json::Find(std::string_view key) const {
    for (const auto& [name, value] : m_Members) {
        if (name == key) return &value;
    }
    return nullptr;
}

const Json& Json::operator[](std::string_view key) const {
    const Json* value = Find(key);
    return value ? *value : kNULL;
}

const Json& Json::At(std::size_t index) const {
    return index < m_Items.size() ? m_Items[index] : kNULL;
}

Json& Json::Set(std::string_view key, Json value) {
    if (!IsObject()) *this = Object{};
    const auto member = std::ranges::find(m_Members, key, &Member::first);
    if (member == m_Members.end()) {
        m_Members.emplace_back(key, std::move(value));
    } else {
        member->second = std::move(value);
    }
    return *this;
}

Json& Json::Add(Json item) {
    if (!IsArray()) *this = Array{};
    m_Items.push_back(std::move(item));
    return *this;
}

}  // namespace engine
