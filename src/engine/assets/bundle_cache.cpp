/*
 * Keeps fetched bundles on disk as folder/name/hash, so a lookup is just a path built by FolderOf.
 * That path is used only after IsPlainFileName has passed the name. Store and the readers don't
 * compare bytes with the hash; that is the separate job of Accepts, for the caller to ask.
 */
#include "engine/assets/bundle_cache.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <tuple>
#include <vector>

#include <sys/stat.h>

#include "engine/core/encoding.h"
#include "engine/core/files.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr size_t kLONGEST_FILE_NAME = 200;

/// The one that stays spares a download to a player who goes back and forth between shipped and served bundles.
void RemoveAllButLatest(const std::string& folder) {
    // A missing folder gives an empty list. `latest` is then the end iterator, which the loop
    // never reaches to dereference.
    std::error_code ignored;
    std::vector<fs::path> versions(fs::directory_iterator(folder, ignored), fs::directory_iterator());
    const auto latest = std::ranges::max_element(
        versions, {}, [&](const fs::path& file) { return fs::last_write_time(file, ignored); });
    for (const fs::path& file : versions) {
        if (file != *latest) fs::remove(file, ignored);
    }
}

}  // namespace

bool IsPlainFileName(std::string_view name) {
    const auto isForbidden = [](unsigned char c) { return c == '/' || c == '\\' || std::iscntrl(c); };
    // Refusing a leading dot also rules out "." and "..", which would lead out of the name's own
    // folder.
    return !name.empty() && name.size() <= kLONGEST_FILE_NAME && name.front() != '.' &&
           std::ranges::none_of(name, isForbidden);
}

std::optional<BundleHash> BundleHash::Parse(std::string_view text) {
    BundleHash hash;
    const auto isHex = [](unsigned char c) { return std::isxdigit(c) != 0; };
    if (text.size() != hash.m_Digits.size() || !std::ranges::all_of(text, isHex)) return {};
    // Md5Hex writes lower case, so "AB" has to become "ab" here or a correct digest would never
    // match.
    std::ranges::transform(text, hash.m_Digits.begin(), [](unsigned char c) { return std::tolower(c); });
    return hash;
}

bool BundleHash::Accepts(std::string_view bytes) const {
    return IsZero() || Md5Hex(bytes) == m_Digits;
}

bool BundleHash::Accepts(std::FILE* stream) const {
    // The zero hash returns before the stream is touched. An unreadable stream gives no digest,
    // which equals no text, so it is refused.
    return IsZero() || Md5Hex(stream) == m_Digits;
}

bool BundleCache::IsCached(std::string_view name, const BundleHash& hash) const {
    std::error_code ignored;
    return IsPlainFileName(name) && fs::is_regular_file(FolderOf(name) + hash.Text(), ignored);
}

FileStream BundleCache::Open(std::string_view name, const BundleHash& hash, std::size_t mostBytes) const {
    if (!IsPlainFileName(name)) return nullptr;
    FileStream file(std::fopen((FolderOf(name) + hash.Text()).c_str(), "rb"));
    // The size of what was opened, whatever lies under that name by now.
    struct stat status {};
    if (!file || fstat(fileno(file.get()), &status) != 0 || !S_ISREG(status.st_mode)) return nullptr;
    if (static_cast<std::uintmax_t>(status.st_size) > mostBytes) return nullptr;
    return file;
}

void BundleCache::Store(std::string_view name, const BundleHash& hash, std::string_view bytes) {
    if (hash.IsZero() || !IsPlainFileName(name)) return;
    // Pruning comes before writing, so the new file is not counted: with A and a newer B on disk,
    // storing C leaves B and C.
    RemoveAllButLatest(FolderOf(name));
    std::ignore = WriteFile(FolderOf(name) + hash.Text(), bytes);
}

void BundleCache::DropAllVersions(std::string_view name) {
    std::error_code ignored;
    // An empty name would make FolderOf yield the cache's own folder, and this call would delete
    // every bundle.
    if (IsPlainFileName(name)) fs::remove_all(FolderOf(name), ignored);
}

std::string BundleCache::FolderOf(std::string_view name) const {
    return m_Folder + "/" + std::string(name) + "/";
}

}  // namespace engine
