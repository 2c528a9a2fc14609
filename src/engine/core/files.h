#pragma once

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

std::optional<std::string> ReadFile(const std::string& path);

struct CloseFile {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
/// A file open through the C library's streams.
using FileStream = std::unique_ptr<std::FILE, CloseFile>;

/// Makes the folders on the way. The file appears whole or not at all.
[[nodiscard]] bool WriteFile(const std::string& path, std::string_view bytes);

/// The folder of the running program.
std::string ProgramFolder();

}  // namespace engine
