#pragma once

#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

class PreferenceFile;

/// The device's key-value store: `preferences.db` in the player's data folder.
///
/// Reads come from memory; a write is in the file when it returns. A good copy lies beside the file and takes over
/// when the file is found damaged. When the disk refuses a write the player is told once, the game goes on from
/// memory, and the next write tries again with everything that is still owed.
class Preferences {
public:
    /// What a write has to outlive. A power cut costs a flush of the disk, which a simulated campaign can do without.
    enum class kSURVIVE { PowerCut, Crash };

    /// The running game's.
    static Preferences& Get();

    /// Another game is using the folder.
    struct FolderInUse : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    /// Throws `FolderInUse`, with a message for the player, when another game is using the folder.
    explicit Preferences(const std::string& folder, kSURVIVE survive = kSURVIVE::PowerCut);
    ~Preferences();

    bool HasKey(std::string_view key) const { return m_Values.contains(key); }
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    int GetInt(std::string_view key, int fallback = 0) const;
    void SetString(std::string_view key, std::string_view value);
    void SetInt(std::string_view key, int value);

    /// What the folder's file holds under that key, read without claiming the folder and without mending anything:
    /// the fallback when it cannot be read.
    static std::string Peek(const std::string& folder, std::string_view key, std::string_view fallback = {});

    /// Made up on the first start and stored with the rest, so that copying the folder moves the player.
    std::string DeviceId() const;

private:
    class FolderLock;

    bool Flushes() const { return m_Survive == kSURVIVE::PowerCut; }
    void Load();
    void Commit();
    void RefreshGoodCopy();
    void ReportOnce(std::string_view reason);

    std::string m_Path;
    std::string m_GoodCopyPath;
    kSURVIVE m_Survive;
    std::unique_ptr<FolderLock> m_Lock;
    std::unique_ptr<PreferenceFile> m_File;  // opened by the first write
    std::map<std::string, std::string, std::less<>> m_Values;
    std::set<std::string> m_UnsavedKeys;
    int m_CommitsSinceCopy = 0;
    bool m_IsLoaded = false;
    bool m_HasReported = false;
};

}  // namespace engine
