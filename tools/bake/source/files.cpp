/*
 * Reads, writes and lists files for the rest of the baker. Failures to read or write content
 * become a Mistake that names the file, while a missing folder just lists as empty.
 */
#include "bake/source/files.h"

#include <algorithm>
#include <fstream>

#include "bake/source/mistake.h"

namespace bake {

namespace fs = std::filesystem;

std::string ReadFile(const Path& file) {
    std::ifstream stream(file, std::ios::binary);
    // On some systems a folder can be opened as a stream, so that is ruled out before its size is
    // asked for.
    if (!stream || !fs::is_regular_file(file)) throw Mistake({file}, "cannot be read");
    std::string bytes(fs::file_size(file), '\0');
    if (!stream.read(bytes.data(), std::ssize(bytes))) throw Mistake({file}, "cannot be read");
    return bytes;
}

void WriteFile(const Path& file, std::string_view bytes) {
    // Comparing the sizes first saves reading a file that must differ.
    if (fs::is_regular_file(file) && fs::file_size(file) == bytes.size() && ReadFile(file) == bytes) return;
    if (file.has_parent_path()) fs::create_directories(file.parent_path());

    // Lies beside the target, so that the rename stays within one file system.
    const Path unfinished = file.string() + ".unfinished";
    std::ofstream stream(unfinished, std::ios::binary);
    stream.write(bytes.data(), std::ssize(bytes));
    // Closing flushes the last bytes, so the check for errors has to follow it.
    stream.close();
    if (!stream) throw Mistake({file}, "cannot be written");
    fs::rename(unfinished, file);
}

std::vector<Path> ListFiles(const Path& folder, std::string_view extension) {
    std::vector<Path> files;
    if (!fs::is_directory(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const std::string name = entry.path().filename();
        if (!entry.is_regular_file() || name.starts_with('.') || name.ends_with('~')) continue;
        if (name.ends_with(extension)) files.push_back(entry.path());
    }
    // Directories are walked in no particular order; sorting makes the result repeatable.
    std::ranges::sort(files);
    return files;
}

std::vector<std::string> ListFolders(const Path& folder) {
    std::vector<std::string> names;
    if (!fs::is_directory(folder)) return names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.is_directory()) names.push_back(entry.path().filename());
    }
    std::ranges::sort(names);
    return names;
}

}  // namespace bake
