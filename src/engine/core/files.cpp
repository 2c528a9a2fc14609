/*
 * Reads and writes whole files, reporting failure through the return value. WriteFile goes through
 * a draft beside the target, so readers of the path see the old content or the new, never a part.
 */
#include "engine/core/files.h"

#include <filesystem>
#include <fstream>
#include <vector>

namespace engine {

namespace fs = std::filesystem;

bool ReadInPieces(std::FILE* stream, const std::function<void(std::string_view piece)>& take) {
    std::vector<char> piece(1 << 16);
    while (const std::size_t count = std::fread(piece.data(), 1, piece.size(), stream)) take({piece.data(), count});
    // fread returns 0 both at the end and on an error; only ferror tells them apart. The stream is
    // rewound in either case.
    const bool isRead = !std::ferror(stream);
    return std::fseek(stream, 0, SEEK_SET) == 0 && isRead;
}

std::optional<std::string> ReadFile(const std::string& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error) return std::nullopt;

    std::string bytes(size, '\0');
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

bool WriteFile(const std::string& path, std::string_view bytes) {
    std::error_code error;
    fs::create_directories(fs::path(path).parent_path(), error);

    const std::string draft = path + ".draft";
    std::ofstream file(draft, std::ios::binary);
    file.write(bytes.data(), std::ssize(bytes));
    file.close();
    // Closing has flushed the buffer, so a full disk shows in the stream's state before the draft
    // can replace the target.
    if (file) fs::rename(draft, path, error);
    if (file && !error) return true;

    fs::remove(draft, error);
    return false;
}

std::string ProgramFolder() {
    return fs::read_symlink("/proc/self/exe").parent_path();
}

}  // namespace engine
