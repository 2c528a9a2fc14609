#pragma once

#include <optional>
#include <string_view>

namespace bake {

/// The value of a sum such as "4 + 2 * (3 - 1)", or nothing when the text is not one or has no finite value.
std::optional<double> Evaluate(std::string_view text);

}  // namespace bake
