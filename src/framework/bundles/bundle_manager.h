#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset_store.h"
#include "framework/bundles/asset_bundle_data.h"
#include "framework/core/singleton.h"
#include "framework/packets/based_packet.h"

namespace engine {
class Bundle;
}

namespace Kelvarine {

class BundlePacket;

/// The bundles of the game.
enum class kBUNDLE { Atlas, Animator, BG, Scripts, BGM, Effect };
BOOST_DESCRIBE_ENUM(kBUNDLE, Atlas, Animator, BG, Scripts, BGM, Effect)

/// A bundle's file is named after it in lower case.
std::string ToBundleName(std::string_view name);

/// Brings a complete set of bundles, from a server or from the shipped folder, into the cache and into memory.
///
/// A check reads the list and the manifest, and reports what is missing. The caller then starts the downloads and,
/// when each has been reported, the loads. An Error is the last report of its check; a new check starts from nothing.
///
/// A server is not trusted to be sane: the list may be kMOST_LIST_BYTES long, a bundle as long as the list says and
/// never more than kMOST_BUNDLE_BYTES, a set no more than kMOST_BUNDLES bundles of kMOST_SET_BYTES together, and a
/// check that has waited kSERVER_SECONDS for its server in all gives up. A bundle is read from its file in the cache,
/// so that what the set holds is in memory only once it is drawn or played.
class BundleManager final : public SingletonGameObject<BundleManager> {
public:
    static constexpr std::size_t kMOST_LIST_BYTES = 1 << 20;
    static constexpr std::size_t kMOST_BUNDLE_BYTES = AssetBundleData::kMOST_BUNDLE_BYTES;
    static constexpr std::size_t kMOST_SET_BYTES = AssetBundleData::kMOST_SET_BYTES;
    static constexpr std::size_t kMOST_BUNDLES = AssetBundleData::kMOST_BUNDLES;
    static constexpr float kSERVER_SECONDS = 45;

    enum class kRESULT_TYPE { None, NeedToAll, NeedToPart, ProceedToTheNext, Error };
    BOOST_DESCRIBE_NESTED_ENUM(kRESULT_TYPE, None, NeedToAll, NeedToPart, ProceedToTheNext, Error)
    using ResultAction = std::function<void(kRESULT_TYPE)>;
    /// Why the game could not use a bundle; empty when it can.
    using BundleCheck = std::function<std::string(Bundle& bundle)>;

    /// `uri` is the set's folder: a web address, or a path within the shipped folder.
    void Initialization(std::string_view uri, int bundleVersion);
    void DisposeObject() override;

    /// A bundle of that name that comes from the server enters the cache only once the check has passed it, and is a
    /// failed download otherwise. Such bundles are fetched before the rest, so that a set which fails leaves nothing of
    /// itself in the cache.
    void SetBundleCheck(const std::string& bundleName, BundleCheck check);

    void ReqBundleDataFromServer(std::string_view fileName, bool onlyNonCacheBundle, ResultAction callback);
    void ReqBundleDataFromLocal(std::string_view fileName, bool onlyNonCacheBundle, ResultAction callback);

    void ReqBundleDownloadFromServer(const ProgressHandler& progress);
    void ReqBundleDownloadFromLocal(const ProgressHandler& progress);
    void ReqBundleLoadFromServer(const ProgressHandler& progress);
    /// Loads from the shipped folder report no progress.
    void ReqBundleLoadFromLocal(const ProgressHandler& progress);

    int GetDownloadPacketCount() const { return static_cast<int>(m_DownloadPacket.size()); }
    int GetLoadPacketCount() const { return static_cast<int>(m_LoadPacket.size()); }
    /// Megabytes of the downloads that have not been started.
    double GetDownloadSize() const;
    std::string GetDownloadSizeToString() const;
    void RemoveDownloadBundle(kBUNDLE bundle);

    /// Null when the bundle is not loaded, or lacks the asset.
    template <class T>
    std::shared_ptr<T> LoadBundleObject(const std::string& bundleName, const std::string& assetName) const {
        AssetStore* bundle = FindBundle(bundleName);
        return bundle ? bundle->Load<T>(assetName) : nullptr;
    }
    /// The loaded bundle that holds the asset, or null.
    AssetStore* FindBundleWith(const std::string& assetName) const;

    /// What the marker file of a version holds: the address that its manifest was asked from.
    std::string GetCachingBundleInfo(int version, std::string_view fileName) const;
    void ClearCache(int version) const;

    /// Gives up every packet of the check, whether it is pending, queued or under way.
    void DisposePacket();
    void DisposeBundle() { m_DicBundle.clear(); }

private:
    using Packets = std::vector<std::shared_ptr<BundlePacket>>;

    void BeginCheck(bool onlyNonCacheBundle, ResultAction callback);
    Routine ReadLocalBundleData(std::string path);
    void ResBundleData(const std::string& error, const std::string& bytes);
    std::shared_ptr<BundlePacket> MakeManifestPacket(const std::string& bundleName, const BundleHash& hash);
    void ReqManifest(const std::string& uri);
    void LoadLocalFile(const std::string& bundleName, const BundleHash& hash);
    void ResManifest(bool isError, std::shared_ptr<Bundle> bundle);

    void AddDownloadPacket(const std::string& bundleName, const BundleHash& hash);
    void AddLoadPacket(const std::string& bundleName, const std::string& url, const BundleHash& hash);
    void ResBundleDownload(bool isError, const std::string& bundleName, const std::string& url, const BundleHash& hash);
    void ResBundleLoad(bool isError, const std::string& bundleName, std::shared_ptr<Bundle> bundle);
    /// Whether the pictures of the set stay within their bound with this bundle loaded too.
    bool HasRoomForPictures(const Bundle& bundle) const;
    /// Drops from the cache every bundle of the check that has pictures.
    void DropAllWithPictures();

    void Enqueue(std::shared_ptr<BasedPacket> packet);
    void EnqueueInReverse(Packets& pending, const ProgressHandler& progress);
    Routine RunFromLocal(std::shared_ptr<BundlePacket> packet);
    Routine RunAllFromLocal(Packets& pending, ProgressHandler progress);

    /// What the list allows a bundle's file: the size that it gives, or the most that any may have.
    std::size_t MostBytesOf(const std::string& bundleName) const;
    bool IsWaitingForServer() const;
    Routine WatchServerTime();

    void Report(kRESULT_TYPE result) const;
    void ResError();
    AssetStore* FindBundle(const std::string& bundleName) const;

    AssetBundleData m_BundleData;
    ResultAction m_ResultAction;
    int m_BundleVersion = 0;
    std::string m_URI;
    bool m_IsOnlyNoneCacheBundle = false;
    bool m_IsLocal = false;

    Packets m_DownloadPacket;
    Packets m_LoadPacket;
    std::vector<std::shared_ptr<BasedPacket>> m_StartedPackets;
    std::map<std::string, std::shared_ptr<Bundle>> m_DicBundle;
    /// The bundles of the check's manifest, with their versions.
    std::map<std::string, BundleHash> m_SetBundles;
    std::map<std::string, BundleCheck> m_BundleChecks;
};

}  // namespace Kelvarine
