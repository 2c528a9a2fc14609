#pragma once

#include <memory>
#include <string>

namespace proof {

/// The disk beneath a folder, which can be made to refuse. Both ways work for root and for an ordinary user alike, and
/// touch no process but this one and its later children.
class BadDisk {
public:
    /// A small file system of our own, mounted on the folder, that really fills up and really turns read-only. Null
    /// where the system allows no private mounts, as in most containers.
    static std::unique_ptr<BadDisk> Mount(const std::string& folder);
    /// A limit on the size of files, and permissions, with root's right to ignore them given up.
    static std::unique_ptr<BadDisk> Imitate(const std::string& folder);

    virtual ~BadDisk() = default;

    virtual void Fill() = 0;
    /// Only while no file on it is open.
    virtual void Protect() = 0;
    virtual void Mend() = 0;
};

}  // namespace proof
