#pragma once

#include "bake/source/files.h"
#include "bake/source/value.h"

namespace bake {

/// The documents of a YAML text that begins at `start`. Empty ones are skipped, `<<: *anchor` is merged in, and a
/// repeated key is a mistake.
std::vector<Value> ParseYaml(const std::string& text, const Location& start);

std::vector<Value> ReadYamlDocuments(const Path& file);

/// The one document of a file; null when it is empty.
Value ReadYaml(const Path& file);

}  // namespace bake
