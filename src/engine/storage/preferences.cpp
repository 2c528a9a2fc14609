#include "engine/storage/preferences.h"

#include <cerrno>
#include <charconv>
#include <filesystem>
#include <optional>
#include <random>
#include <utility>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/storage/preference_file.h"

namespace engine {
namespace {

constexpr std::string_view kDEVICE_ID_KEY = "DeviceId";

/// The good copy is renewed at the start, at the end, and after this many writes in between.
constexpr int kCOMMITS_PER_GOOD_COPY = 25;

/// Not from the game's random numbers: two players with one seed are still two players.
std::string MakeDeviceId() {
    std::random_device noise;
    return fmt::format("{:08x}{:08x}{:08x}{:08x}", noise(), noise(), noise(), noise());
}

void Tell(const std::string& message) {
    std::fprintf(stderr, "%s\n", message.c_str());
}

/// The rows of a sound file; nothing when it is missing or damaged.
std::optional<PreferenceFile::Rows> ReadIfSound(const std::string& path) {
    std::error_code ignored;
    if (std::filesystem::status(path, ignored).type() == std::filesystem::file_type::not_found) return {};
    try {
        return PreferenceFile::Read(path);
    } catch (const PreferenceFile::Error& error) {
        if (!error.isDamage) throw;
        Tell(fmt::format("{} is damaged ({}). It is kept as {}.", path, error.what(), PreferenceFile::SetAside(path)));
        return {};
    }
}

}  // namespace

/// A lock on the folder itself: it needs no file, works on a read-only disk, and goes with the process.
class Preferences::FolderLock {
public:
    explicit FolderLock(const std::string& folder) : m_Folder(open(folder.c_str(), O_RDONLY | O_CLOEXEC)) {
        if (m_Folder >= 0 && flock(m_Folder, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
            close(m_Folder);
            throw FolderInUse(
                fmt::format("the game is already running on {}; close it, or choose another --data-dir", folder));
        }
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock() {
        if (m_Folder >= 0) close(m_Folder);
    }

private:
    int m_Folder;
};

Preferences::Preferences(const std::string& folder, kSURVIVE survive)
    : m_Path(folder + "/preferences.db"), m_GoodCopyPath(folder + "/preferences.good.db"), m_Survive(survive) {
    std::error_code ignored;  // the first write reports a folder that could not be made
    std::filesystem::create_directories(folder, ignored);
    m_Lock = std::make_unique<FolderLock>(folder);

    Load();
    if (!HasKey(kDEVICE_ID_KEY)) SetString(kDEVICE_ID_KEY, MakeDeviceId());
    RefreshGoodCopy();
}

Preferences::~Preferences() {
    if (!m_UnsavedKeys.empty()) Commit();
    if (m_CommitsSinceCopy > 0) RefreshGoodCopy();
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    const auto found = m_Values.find(key);
    return found == m_Values.end() ? std::string(fallback) : found->second;
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    const std::string text = GetString(key);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : fallback;
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    const auto [row, isNew] = m_Values.try_emplace(std::string(key));
    if (isNew || row->second != value) {
        row->second = value;
        m_UnsavedKeys.emplace(key);
    }
    if (!m_UnsavedKeys.empty()) Commit();
}

void Preferences::SetInt(std::string_view key, int value) {
    SetString(key, std::to_string(value));
}

std::string Preferences::Peek(const std::string& folder, std::string_view key, std::string_view fallback) {
    try {
        const PreferenceFile::Rows rows = PreferenceFile::Read(folder + "/preferences.db");
        const auto found = rows.find(key);
        return found == rows.end() ? std::string(fallback) : found->second;
    } catch (const PreferenceFile::Error&) {
        return std::string(fallback);
    }
}

std::string Preferences::DeviceId() const {
    return GetString(kDEVICE_ID_KEY);
}

void Preferences::Load() {
    try {
        if (auto rows = ReadIfSound(m_Path)) {
            m_Values = std::move(*rows);
        } else {
            if (auto copy = ReadIfSound(m_GoodCopyPath)) {
                Tell(fmt::format("The game goes on from its good copy, {}.", m_GoodCopyPath));
                m_Values = std::move(*copy);
            }
            PreferenceFile::Create(m_Path, m_Values, Flushes());
        }
        m_IsLoaded = true;
    } catch (const PreferenceFile::Error& error) {
        // Nothing is written until the next start, so that what could not be read is not overwritten.
        ReportOnce(error.what());
    }
}

void Preferences::Commit() {
    if (!m_IsLoaded) return;
    PreferenceFile::Rows rows;
    for (const std::string& key : m_UnsavedKeys) rows[key] = m_Values[key];
    try {
        if (!m_File) m_File = PreferenceFile::Open(m_Path, Flushes());
        m_File->Write(rows);
    } catch (const PreferenceFile::Error& error) {
        ReportOnce(error.what());
        return;
    }
    m_UnsavedKeys.clear();
    if (++m_CommitsSinceCopy >= kCOMMITS_PER_GOOD_COPY) RefreshGoodCopy();
}

void Preferences::RefreshGoodCopy() {
    if (!m_IsLoaded) return;
    m_CommitsSinceCopy = 0;
    try {
        // Written from memory, so that damage to the file since the start cannot spread to the copy.
        PreferenceFile::Create(m_GoodCopyPath, m_Values, Flushes());
    } catch (const PreferenceFile::Error& error) {
        ReportOnce(error.what());
    }
}

void Preferences::ReportOnce(std::string_view reason) {
    if (std::exchange(m_HasReported, true)) return;
    Tell(fmt::format("Cannot save to {} ({}). The game goes on, but new progress may be lost.", m_Path, reason));
}

}  // namespace engine
