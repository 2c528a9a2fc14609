#pragma once

#include <map>
#include <string>
#include <string_view>

namespace bake {

/// A zip file of those entries, by name. The same entries always give the same bytes.
std::string Zip(const std::map<std::string, std::string_view>& entries);

}  // namespace bake
