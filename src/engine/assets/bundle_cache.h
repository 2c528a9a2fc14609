#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/files.h"

namespace engine {

/// Whether a name from outside can be used as one file name: it names no other folder and is not hidden.
bool IsPlainFileName(std::string_view name);

/// The version of a bundle: the MD5 digest of its file. The zero hash stands for "whatever the file holds".
class BundleHash {
public:
    BundleHash() = default;

    /// Nothing unless the text is 32 hexadecimal digits.
    static std::optional<BundleHash> Parse(std::string_view text);

    bool IsZero() const { return *this == BundleHash(); }
    bool Accepts(std::string_view bytes) const;
    /// Of what the stream holds: reads it to its end, and goes back to its start.
    bool Accepts(std::FILE* stream) const;
    const std::string& Text() const { return m_Digits; }
    bool operator==(const BundleHash&) const = default;

private:
    std::string m_Digits = std::string(32, '0');
};

/// The bundles that the device has fetched, one file for each name and hash.
///
/// Nothing is kept under the zero hash or under a name that is not plain, so a bundle that is asked for without a
/// version can never be stale.
class BundleCache {
public:
    /// The running game's.
    static BundleCache& Get();

    explicit BundleCache(std::string folder) : m_Folder(std::move(folder)) {}

    bool IsCached(std::string_view name, const BundleHash& hash) const;
    /// The file open to read; null when it is missing, or longer than `mostBytes`. What the stream reads stays the same
    /// when the cache replaces or drops the file meanwhile.
    FileStream Open(std::string_view name, const BundleHash& hash, std::size_t mostBytes = SIZE_MAX) const;

    /// Keeps the bytes, whole or not at all, and of the name's other versions only the latest. A disk that refuses
    /// them only means that they are fetched again.
    void Store(std::string_view name, const BundleHash& hash, std::string_view bytes);

    void DropAllVersions(std::string_view name);

private:
    std::string FolderOf(std::string_view name) const;

    std::string m_Folder;
};

}  // namespace engine
