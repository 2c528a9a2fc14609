/*
 * Drives the preferences store through its file: copied folders, killed processes, damaged files,
 * a second opener and a disk without room. The helpers SaveGold and SavedGold open the store for a
 * single call and close it again, so what one reads can have come from the other through the
 * folder alone. A test that keeps a store open itself has to end its scope before it calls them,
 * since a folder admits one store at a time.
 */
#include "engine/storage/preferences.h"

#include <algorithm>
#include <csignal>
#include <filesystem>

#include <gtest/gtest.h>
#include <sys/resource.h>

#include "engine/core/files.h"
#include "engine/core/temp_folder.h"

namespace engine {
namespace {

class PreferencesTest : public testing::Test {
protected:
    void SaveGold(int gold) { Preferences(m_Folder.Path()).SetInt("gold", gold); }
    int SavedGold() { return Preferences(m_Folder.Path()).GetInt("gold", -1); }

    TempFolder m_Folder;
    // Built from m_Folder, so it has to be declared after it.
    std::string m_File = m_Folder.Path("preferences.db");
};

TEST_F(PreferencesTest, ACopiedFolderIsTheSamePlayer) {
    // The explicit length keeps the zero byte and what follows it: 30 bytes, the zero, and two
    // Korean letters of 3 bytes each make 37.
    const std::string awkward("'); DROP TABLE preferences; --\0한글", 37);
    std::string device;
    {
        // In a file URI, ?, # and %41 would be read as syntax, so the folder's name tests that the
        // path is taken literally.
        Preferences preferences(m_Folder.Path("a?b#c%41"));
        preferences.SetString(awkward, awkward);
        device = preferences.DeviceId();
    }
    std::filesystem::copy(m_Folder.Path("a?b#c%41"), m_Folder.Path("copy"));

    const Preferences copy(m_Folder.Path("copy"));
    EXPECT_EQ(copy.GetString(awkward), awkward);
    // The key holds a text, and asking for it as a number gives the default.
    EXPECT_EQ(copy.GetInt(awkward, 7), 7);
    EXPECT_EQ(copy.DeviceId(), device);
    EXPECT_NE(Preferences(m_Folder.Path("stranger")).DeviceId(), device);
}

TEST_F(PreferencesTest, AWriteSurvivesAKill) {
    for (const auto survive : {Preferences::kSURVIVE::PowerCut, Preferences::kSURVIVE::Crash}) {
        // A different number in each round, so that the second cannot pass on the record that the
        // first left behind.
        const int gold = 100 + static_cast<int>(survive);
        const auto writeAndDie = [&] {
            Preferences preferences(m_Folder.Path(), survive);
            preferences.SetInt("gold", gold);
            std::raise(SIGKILL);
        };
        // The write runs in a child process, which the signal ends before any destructor can flush
        // or close the store.
        EXPECT_EXIT(writeAndDie(), testing::KilledBySignal(SIGKILL), "");
        EXPECT_EQ(SavedGold(), gold);
    }
}

TEST_F(PreferencesTest, EachDamagedFileIsSetAsideAndTheGoodCopyTakesOver) {
    SaveGold(5);
    const std::string sound = *ReadFile(m_File);
    const std::pair<const char*, std::string> damages[] = {
        {".damaged", "not a database at all"},
        {".damaged-2", sound.substr(0, sound.size() / 2)},
        {".damaged-3", sound.substr(0, 4096) + std::string(sound.size() - 4096, 'x')},
        {".damaged-4", ""},
    };
    // Each read has to put a sound file back in place as well, or there would be nothing new to
    // damage in the next round.
    for (const auto& [suffix, bytes] : damages) {
        EXPECT_TRUE(WriteFile(m_File, bytes));
        EXPECT_EQ(SavedGold(), 5) << suffix;
    }
    // The damaged bytes are kept exactly as they were, under a number that rises when the name is
    // taken.
    for (const auto& [suffix, bytes] : damages) EXPECT_EQ(ReadFile(m_File + suffix), bytes) << suffix;

    SaveGold(6);
    EXPECT_EQ(SavedGold(), 6);
}

TEST_F(PreferencesTest, ASecondGameOnTheFolderIsRefused) {
    const Preferences first(m_Folder.Path());
    EXPECT_THROW(Preferences{m_Folder.Path()}, std::runtime_error);
}

/// While it lives, no file of this process can grow beyond a few bytes.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &m_Before);
        // Just the soft limit drops. The hard one stays as it was, because an ordinary process
        // could not raise it again in the destructor.
        const rlimit full{1024, m_Before.rlim_max};
        // By default this signal ends the process. Ignored, it lets the write fail with an error
        // that the store can handle.
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &full);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &m_Before); }

private:
    rlimit m_Before;
};

TEST_F(PreferencesTest, AFullDiskIsReportedOnceAndKeepsTheEarlierRecord) {
    SaveGold(5);
    testing::internal::CaptureStderr();
    {
        // Declared before the store, so it goes after it: closing the store still finds no room,
        // and 5 remains the record on disk.
        const FullDisk full;
        Preferences preferences(m_Folder.Path());
        EXPECT_EQ(preferences.GetInt("gold"), 5);
        preferences.SetInt("gold", 6);
        preferences.SetInt("gold", 7);
        EXPECT_EQ(preferences.GetInt("gold"), 7);
    }
    // Two writes were refused, yet one line was printed.
    EXPECT_EQ(std::ranges::count(testing::internal::GetCapturedStderr(), '\n'), 1);
    EXPECT_EQ(SavedGold(), 5);
}

TEST_F(PreferencesTest, ARefusedWriteIsMadeUpForOnceThereIsRoom) {
    SaveGold(5);
    {
        std::optional<FullDisk> full(std::in_place);
        Preferences preferences(m_Folder.Path());
        preferences.SetInt("gold", 6);
        // Room returns while the store is still open. The next write, though to another key, has
        // to bring the refused 6 along.
        full.reset();
        preferences.SetInt("gems", 1);
    }
    EXPECT_EQ(SavedGold(), 6);
}

}  // namespace
}  // namespace engine
