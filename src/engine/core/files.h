#pragma once

#include <cstdio>
#include <functional>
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

/// Hands what the stream holds, from where it stands to its end, to `take` a piece at a time, and goes back to its
/// start. False when it cannot be read.
bool ReadInPieces(std::FILE* stream, const std::function<void(std::string_view piece)>& take);

/// Makes the folders on the way. The file appears whole or not at all.
[[nodiscard]] bool WriteFile(const std::string& path, std::string_view bytes);

/// The folder of the running program.
std::string ProgramFolder();

}  // namespace engine
