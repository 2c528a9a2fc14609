/*
 * Keeps the assets of a step in one file named by a fingerprint. `Store` and `Unpack` must agree
 * on the order of the fields: the count, then bundle, path and bytes for each asset. A file that
 * does not unpack counts as no result.
 */
#include "bake/pipeline/cache.h"

#include <charconv>

#include "bake/pipeline/md5.h"

namespace bake {
namespace {

// A cache file is the number of assets and then their fields, each field written as "length:bytes".

void WriteField(std::string& file, std::string_view field) {
    // The field `abc` is written as `3:abc`. As the length comes first, a field may hold any
    // bytes, colons and zeros included.
    file += std::to_string(field.size()) + ':';
    file += field;
}

bool ReadField(std::string_view& rest, std::string& field) {
    const size_t colon = rest.find(':');
    size_t length = 0;
    // At least `length` bytes must follow the colon. `3:abc` passes with 3 < 5 - 1, and `4:abc`
    // does not. Subtracting avoids the overflow that adding to a huge length could cause.
    if (colon == std::string_view::npos ||
        std::from_chars(rest.data(), rest.data() + colon, length).ec != std::errc{} || length >= rest.size() - colon) {
        return false;
    }
    field = rest.substr(colon + 1, length);
    rest.remove_prefix(colon + 1 + length);
    return true;
}

std::optional<Assets> Unpack(std::string_view rest) {
    std::string count;
    if (!ReadField(rest, count)) return std::nullopt;
    Assets assets;
    while (!rest.empty()) {
        Asset& asset = assets.emplace_back();
        if (!ReadField(rest, asset.bundle) || !ReadField(rest, asset.path) || !ReadField(rest, asset.bytes)) {
            return std::nullopt;
        }
    }
    // Catches a file that was cut off exactly between two assets, where every field still reads
    // well.
    if (count != std::to_string(assets.size())) return std::nullopt;
    return assets;
}

}  // namespace

Cache::Cache(std::vector<Path> folders)
    : m_Folders(std::move(folders)),
      m_Program(std::to_string(std::filesystem::last_write_time("/proc/self/exe").time_since_epoch().count())) {}

std::string Cache::Fingerprint(const std::string& ingredients) const {
    return Md5(m_Program + '\n' + ingredients);
}

std::optional<Assets> Cache::Load(const std::string& fingerprint) const {
    for (const Path& folder : m_Folders) {
        // The first folder that has the file decides, even if its content does not unpack.
        if (exists(folder / fingerprint)) return Unpack(ReadFile(folder / fingerprint));
    }
    return std::nullopt;
}

void Cache::Store(const std::string& fingerprint, const Assets& assets) const {
    std::string file;
    WriteField(file, std::to_string(assets.size()));
    for (const Asset& asset : assets) {
        for (const std::string* field : {&asset.bundle, &asset.path, &asset.bytes}) WriteField(file, *field);
    }
    WriteFile(FileOf(fingerprint), file);
}

}  // namespace bake
