#pragma once

#include <cstdint>
#include <functional>

#include "engine/assets/bundle.h"
#include "engine/assets/bundle_cache.h"
#include "framework/packets/based_packet.h"

namespace Kelvarine {

/// Gets one bundle through the cache: the cached copy when that version is there, and otherwise the file at the
/// packet's path, which enters the cache once its bytes have proved sound.
class BundlePacket : public BasedPacket {
public:
    const std::string& GetBundleName() const { return m_BundleName; }
    void SetHash(const BundleHash& hash) { m_Hash = hash; }
    /// The CRC-32 that the file must have, or 0 for no such check.
    void SetCRC(std::uint32_t crc) { m_CRC = crc; }
    /// Lets go of the bundle as soon as it is in hand, so that the packet only fills the cache.
    void SetBundleAutoRelease(bool isAutoRelease) { m_IsAutoRelease = isAutoRelease; }
    /// Says why the game could not use the bundle, which then stays out of the cache; empty when it can.
    void SetCheck(std::function<std::string(Bundle&)> check) { m_Check = std::move(check); }
    bool HasCheck() const { return m_Check != nullptr; }

    /// From a server: the path is a web address.
    Routine Execute(Action completion) override;
    /// From the shipped folder, which the path is relative to. Such a packet is not queued.
    Routine ExecuteFromLocal();

protected:
    explicit BundlePacket(std::string bundleName) : m_BundleName(std::move(bundleName)) {}

    virtual void Report(bool isError, std::shared_ptr<Bundle> bundle) = 0;

    std::string m_BundleName;
    BundleHash m_Hash;

private:
    Routine Fetch(bool isLocal);
    std::shared_ptr<Bundle> OpenIfSound(std::shared_ptr<const std::string> bytes, bool checksCRC) const;
    std::shared_ptr<Bundle> OpenIfSound(FileStream file, bool checksCRC) const;

    std::uint32_t m_CRC = 0;
    bool m_IsAutoRelease = true;
    std::function<std::string(Bundle&)> m_Check;
};

/// The step that brings a bundle into the cache. Its result carries what the load step needs.
class BundleDownloadPacket final : public BundlePacket {
public:
    using ResultHandler = std::function<void(bool isError, const std::string& bundleName, const std::string& url,
                                             const BundleHash& hash, std::shared_ptr<Bundle> bundle)>;

    BundleDownloadPacket(std::string bundleName, ResultHandler resultHandler)
        : BundlePacket(std::move(bundleName)), m_Result(std::move(resultHandler)) {}

    void DisposePacket() override;

private:
    void Report(bool isError, std::shared_ptr<Bundle> bundle) override;

    ResultHandler m_Result;
};

/// The step that opens a bundle for use.
class BundleLoadPacket final : public BundlePacket {
public:
    using ResultHandler =
        std::function<void(bool isError, const std::string& bundleName, std::shared_ptr<Bundle> bundle)>;

    BundleLoadPacket(std::string bundleName, ResultHandler resultHandler)
        : BundlePacket(std::move(bundleName)), m_Result(std::move(resultHandler)) {}

    void DisposePacket() override;

private:
    void Report(bool isError, std::shared_ptr<Bundle> bundle) override;

    ResultHandler m_Result;
};

}  // namespace Kelvarine
