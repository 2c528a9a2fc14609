#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {

class Binder;
class Json;

/// Something of a node or of a component that a clip can change.
struct Property {
    using Value = std::variant<bool, std::string, float, Vec2, Color>;

    /// `path` is "[node.][Component.]property". Fails through the binder when there is no such thing.
    static Property Find(Binder& binder, std::string_view path);

    /// Reads a value of this property's kind.
    Value Read(Binder& binder, const Json& json) const;
    void Set(const Value& value) const {
        if (owner) write(value);
    }
    bool IsSwitch() const { return std::holds_alternative<bool>(rest); }
    /// Whether there are values between two of its values.
    bool IsGradual() const { return !IsSwitch() && !std::holds_alternative<std::string>(rest); }

    Ref<Object> owner;
    /// As it was before any clip played.
    Value rest;
    std::function<void(const Value&)> write;
};

}  // namespace engine
