#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

using Path = std::filesystem::path;

std::string ReadFile(const Path& file);

/// Makes the folders on the way, and replaces the file in one step. A file that already holds these bytes is left
/// alone.
void WriteFile(const Path& file, std::string_view bytes);

/// Every file below `folder` with that extension (any when empty), sorted. A missing folder has none, and neither
/// hidden files nor an editor's backups count.
std::vector<Path> ListFiles(const Path& folder, std::string_view extension = {});

/// The names of the folders directly in `folder`, sorted.
std::vector<std::string> ListFolders(const Path& folder);

}  // namespace bake
