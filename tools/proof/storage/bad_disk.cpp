/*
 * Makes the storage beneath a folder refuse writes, in one of two ways. Mount puts the process
 * into its own user and mount namespaces and lays a small tmpfs on the folder, so the refusals are
 * real. Imitate leaves the folder as it is and gets similar refusals from a file size limit and
 * permission bits.
 */
#include "proof/storage/bad_disk.h"

#include <csignal>
#include <filesystem>
#include <fstream>

#include <fmt/core.h>
#include <linux/capability.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "proof/harness/diary.h"

namespace proof {
namespace {

namespace fs = std::filesystem;

bool Put(const char* path, const std::string& text) {
    return (std::ofstream(path) << text << std::flush).good();
}

/// In namespaces of its own a process may mount what it likes, unseen by any other.
bool EnterOwnNamespaces() {
    // Both ids are read before unshare, as afterwards they show as unmapped until the maps are
    // written. The kernel wants setgroups denied before an ordinary user may write gid_map. User
    // 1000 writes "1000 1000 1" and so keeps that id.
    const uid_t user = getuid();
    const gid_t group = getgid();
    return unshare(CLONE_NEWUSER | CLONE_NEWNS) == 0 && Put("/proc/self/setgroups", "deny") &&
           Put("/proc/self/uid_map", fmt::format("{0} {0} 1", user)) &&
           Put("/proc/self/gid_map", fmt::format("{0} {0} 1", group));
}

class MountedDisk final : public BadDisk {
public:
    explicit MountedDisk(std::string folder) : m_Folder(std::move(folder)) {}
    ~MountedDisk() override { umount2(m_Folder.c_str(), MNT_DETACH); }

    void Fill() override {
        const std::string block(4096, 'x');
        // Flushing after each block brings the failure to light in the loop's own condition. At 24
        // MiB, that is after 6144 blocks at most.
        for (std::ofstream ballast(Ballast()); ballast << block << std::flush;) continue;
    }

    void Protect() override { Remount(MS_RDONLY); }

    void Mend() override {
        // Writing has to be allowed again before the ballast can be removed. After Protect alone
        // there is no ballast, and remove simply returns false.
        Remount(0);
        fs::remove(Ballast());
    }

private:
    std::string Ballast() const { return m_Folder + "/ballast"; }
    void Remount(unsigned long flags) const {
        Require(mount(nullptr, m_Folder.c_str(), nullptr, MS_REMOUNT | flags, nullptr) == 0, "cannot remount");
    }

    std::string m_Folder;
};

class ImitatedDisk final : public BadDisk {
public:
    explicit ImitatedDisk(std::string folder) : m_Folder(std::move(folder)) {
        getrlimit(RLIMIT_FSIZE, &m_UsualLimit);
        // Writing past the limit raises SIGXFSZ, which would end the process. Ignored, it lets the
        // write fail with an error instead.
        std::signal(SIGXFSZ, SIG_IGN);
    }
    ~ImitatedDisk() override { Mend(); }

    void Fill() override {
        // Only the soft limit drops to zero. The hard one stays, so Mend can raise the soft one
        // again without privileges.
        const rlimit nothing{0, m_UsualLimit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &nothing);
    }

    void Protect() override {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        // Empty capability sets bind root to the permission bits too. This process can't take the
        // rights back, so it is best done in a child.
        __user_cap_data_struct none[_LINUX_CAPABILITY_U32S_3]{};
        Require(syscall(SYS_capset, &header, none) == 0, "cannot give up root's rights");
        ChangeWriting(fs::perm_options::remove);
    }

    void Mend() override {
        setrlimit(RLIMIT_FSIZE, &m_UsualLimit);
        ChangeWriting(fs::perm_options::add);
    }

private:
    void ChangeWriting(fs::perm_options change) const {
        fs::permissions(m_Folder, fs::perms::owner_write, change);
        for (const auto& entry : fs::recursive_directory_iterator(m_Folder)) {
            fs::permissions(entry, fs::perms::owner_write, change);
        }
    }

    std::string m_Folder;
    rlimit m_UsualLimit{};
};

}  // namespace

std::unique_ptr<BadDisk> BadDisk::Mount(const std::string& folder) {
    if (!EnterOwnNamespaces() || mount("proof", folder.c_str(), "tmpfs", 0, "size=24m") != 0) return nullptr;
    return std::make_unique<MountedDisk>(folder);
}

std::unique_ptr<BadDisk> BadDisk::Imitate(const std::string& folder) {
    return std::make_unique<ImitatedDisk>(folder);
}

}  // namespace proof
