#pragma once

#include "bake/source/value.h"

namespace bake {

/// Compact JSON in the order of the keys. An unquoted scalar is a number or a boolean when it looks like one; all
/// others are strings.
std::string ToJson(const Value& value);

}  // namespace bake
