/*
 * Carries a check of a bundle set through a chain of packets and callbacks: the list names the
 * manifest, and the manifest decides which bundles get a download packet and which a load packet.
 * The server route queues its packets with PacketManager, while the local route runs them in
 * routines here; both come back through the same Res methods. A finished download adds a load
 * packet, so loads are started after the downloads have reported. A failure at any of these steps
 * ends in ResError, which gives up the remaining packets before it reports.
 */
#include "framework/bundles/bundle_manager.h"

#include <algorithm>
#include <filesystem>

#include <fmt/format.h>

#include "engine/core/environment.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/web/web.h"
#include "framework/bundles/bundle_packets.h"
#include "framework/packets/packet_manager.h"
#include "framework/packets/web_packets.h"
#include "framework/util/text_extension.h"

namespace Kelvarine {
namespace {

constexpr double kBYTES_PER_MEGABYTE = 1024 * 1024;

// The path ends in a slash, so callers append a bare file name; version 7 gives the folder 7/
// under dataFolder.
std::string MarkerFolder(int version) {
    return fmt::format("{}/{}/", Environment::Get().dataFolder, version);
}

}  // namespace

std::string ToBundleName(std::string_view name) {
    return TextExtension::ToLower(name);
}

// Must come before a request, as list, manifest and bundle paths are all m_URI with a name
// appended directly, which is why the slash is added here.
void BundleManager::Initialization(std::string_view uri, int bundleVersion) {
    m_URI = TextExtension::AppendLastSlash(uri);
    m_BundleVersion = bundleVersion;
}

// The action goes first, so nothing is reported to a caller while the rest is torn down.
void BundleManager::DisposeObject() {
    m_BundleData = {};
    m_ResultAction = nullptr;
    m_BundleChecks.clear();
    DisposePacket();
    DisposeBundle();
    SingletonGameObject::DisposeObject();
}

// Replaces an earlier check of that name. It is looked up when the download packet is made, so it
// has to be set before the manifest arrives; a new check of the set keeps it.
void BundleManager::SetBundleCheck(const std::string& bundleName, BundleCheck check) {
    m_BundleChecks[bundleName] = std::move(check);
}

// The list and the manifest

void BundleManager::ReqBundleDataFromServer(std::string_view fileName, bool onlyNonCacheBundle, ResultAction callback) {
    // Goes first, because it stops all routines and disposes every started packet, and would take
    // the new ones with it.
    BeginCheck(onlyNonCacheBundle, std::move(callback));
    m_IsLocal = false;
    auto packet = std::make_shared<BytesPacket>(std::bind_front(&BundleManager::ResBundleData, this));
    packet->SetPath(m_URI + std::string(fileName));
    packet->SetMostBytes(kMOST_LIST_BYTES);
    Enqueue(std::move(packet));
    // Runs on past the list, so the manifest, downloads and loads draw on the same allowance until
    // DisposePacket stops it.
    StartRoutine(WatchServerTime());
}

void BundleManager::ReqBundleDataFromLocal(std::string_view fileName, bool onlyNonCacheBundle, ResultAction callback) {
    BeginCheck(onlyNonCacheBundle, std::move(callback));
    m_IsLocal = true;
    StartRoutine(ReadLocalBundleData(m_URI + std::string(fileName)));
}

// The old action is replaced without being called, so the caller of an unfinished check hears
// nothing more from it.
void BundleManager::BeginCheck(bool onlyNonCacheBundle, ResultAction callback) {
    DisposePacket();
    DisposeBundle();
    m_IsOnlyNoneCacheBundle = onlyNonCacheBundle;
    m_ResultAction = std::move(callback);
}

// The path is taken by value, since the caller's temporary is gone by the time the routine
// resumes.
Routine BundleManager::ReadLocalBundleData(std::string path) {
    const auto request = Web::Get().Send({Web::Get().ShippedUrl(path)});
    while (!request->isDone) co_await NextFrame{};
    ResBundleData(request->error, request->body);
}

void BundleManager::ResBundleData(const std::string& error, const std::string& bytes) {
    auto list = error.empty() ? AssetBundleData::ParseTo(bytes) : std::nullopt;
    if (!list) {
        Log::Warning("bundle list: " + (error.empty() ? "The file is not a valid list" : error));
        return ResError();
    }
    m_BundleData = std::move(*list);
    if (m_IsLocal) {
        LoadLocalFile(m_BundleData.MANIFEST_NAME, m_BundleData.HASH);
    } else {
        ReqManifest(m_URI + m_BundleData.MANIFEST_NAME);
    }
}

// The address goes only into the marker file, where GetCachingBundleInfo finds it; the packet
// builds its own path. A failed write is logged and the check goes on.
void BundleManager::ReqManifest(const std::string& uri) {
    const std::string marker = MarkerFolder(m_BundleVersion) + m_BundleData.MANIFEST_NAME;
    if (!WriteFile(marker, uri)) Log::Warning("cannot write " + marker);
    Enqueue(MakeManifestPacket(m_BundleData.MANIFEST_NAME, m_BundleData.HASH));
}

void BundleManager::LoadLocalFile(const std::string& bundleName, const BundleHash& hash) {
    StartRoutine(RunFromLocal(MakeManifestPacket(bundleName, hash)));
}

std::shared_ptr<BundlePacket> BundleManager::MakeManifestPacket(const std::string& bundleName, const BundleHash& hash) {
    auto packet = std::make_shared<BundleDownloadPacket>(
        bundleName, [this](bool isError, auto&, auto&, auto&, auto bundle) { ResManifest(isError, bundle); });
    packet->SetPath(m_URI + bundleName);
    packet->SetHash(hash);
    packet->SetBundleAutoRelease(false);
    packet->SetMostBytes(MostBytesOf(bundleName));
    return packet;
}

void BundleManager::ResManifest(bool isError, std::shared_ptr<Bundle> bundle) {
    if (isError) return ResError();
    const auto manifest = bundle->Load<AssetBundleManifest>(AssetBundleManifest::kFILE_NAME);
    if (!manifest) {
        Log::Warning("bundle " + m_BundleData.MANIFEST_NAME + ": The file is not a valid manifest");
        return ResError();
    }

    // A missing bundle is queued for download, a cached one for loading, unless the caller asked
    // for missing bundles only. With six bundles of which two are cached, that makes four
    // downloads and two loads, or no loads.
    for (const auto& [name, hash] : manifest->bundles) {
        m_SetBundles[name] = hash;
        if (!BundleCache::Get().IsCached(name, hash)) {
            AddDownloadPacket(name, hash);
        } else if (!m_IsOnlyNoneCacheBundle) {
            AddLoadPacket(name, m_URI + name, hash);
        }
    }

    // Only downloads decide the result, so None can still leave load packets waiting. It is tested
    // first because an empty manifest would otherwise match as 0 of 0 and report NeedToAll.
    if (m_DownloadPacket.empty()) return Report(kRESULT_TYPE::None);
    Report(m_DownloadPacket.size() == manifest->bundles.size() ? kRESULT_TYPE::NeedToAll : kRESULT_TYPE::NeedToPart);
}

// Downloads and loads

void BundleManager::AddDownloadPacket(const std::string& bundleName, const BundleHash& hash) {
    auto packet = std::make_shared<BundleDownloadPacket>(
        bundleName, [this](bool isError, auto& name, auto& url, auto& version, auto) {
            // Under the zero hash the load step reads the shipped file itself, whatever became of the cache.
            ResBundleDownload(isError, name, url, m_IsLocal ? BundleHash() : version);
        });
    packet->SetPath(m_URI + bundleName);
    packet->SetHash(hash);
    packet->SetMostBytes(MostBytesOf(bundleName));
    // Bundles from the shipped folder are not put through the check.
    if (const auto check = m_BundleChecks.find(bundleName); check != m_BundleChecks.end() && !m_IsLocal) {
        packet->SetCheck(check->second);
    }
    m_DownloadPacket.push_back(std::move(packet));
}

void BundleManager::AddLoadPacket(const std::string& bundleName, const std::string& url, const BundleHash& hash) {
    auto packet = std::make_shared<BundleLoadPacket>(bundleName, std::bind_front(&BundleManager::ResBundleLoad, this));
    packet->SetPath(url);
    packet->SetHash(hash);
    packet->SetBundleAutoRelease(false);
    packet->SetMostBytes(MostBytesOf(bundleName));
    m_LoadPacket.push_back(std::move(packet));
}

void BundleManager::ReqBundleDownloadFromServer(const ProgressHandler& progress) {
    // Older versions go before the first transfer starts, so a download that fails leaves no
    // earlier version behind.
    for (const auto& packet : m_DownloadPacket) BundleCache::Get().DropAllVersions(packet->GetBundleName());
    // The queue takes the last first.
    std::ranges::stable_partition(m_DownloadPacket, [](const auto& packet) { return !packet->HasCheck(); });
    // With pending A, B and C, of which B has a check, the partition gives A, C, B, and the
    // reversed queue runs B, C, A.
    EnqueueInReverse(m_DownloadPacket, progress);
}

void BundleManager::ReqBundleLoadFromServer(const ProgressHandler& progress) {
    EnqueueInReverse(m_LoadPacket, progress);
}

void BundleManager::ReqBundleDownloadFromLocal(const ProgressHandler& progress) {
    // The routine works on the member itself, so the pending count falls as packets are taken.
    StartRoutine(RunAllFromLocal(m_DownloadPacket, progress));
}

void BundleManager::ReqBundleLoadFromLocal(const ProgressHandler&) {
    StartRoutine(RunAllFromLocal(m_LoadPacket, nullptr));
}

void BundleManager::ResBundleDownload(bool isError, const std::string& bundleName, const std::string& url,
                                      const BundleHash& hash) {
    if (isError) return ResError();
    // Added before the report, so an action that starts the loads at once finds this one among
    // them.
    AddLoadPacket(bundleName, url, hash);
    Report(kRESULT_TYPE::ProceedToTheNext);
}

// The new bundle is measured before it joins m_DicBundle, since HasRoomForPictures adds it to
// those already there. Dropping the pictures has to precede ResError, which empties m_SetBundles.
void BundleManager::ResBundleLoad(bool isError, const std::string& bundleName, std::shared_ptr<Bundle> bundle) {
    if (!isError && !HasRoomForPictures(*bundle)) {
        Log::Warning("bundle " + bundleName + ": The pictures of the set are too large together");
        DropAllWithPictures();
        isError = true;
    }
    if (isError) {
        // Without its cached file the bundle counts as missing in the next check and is downloaded
        // afresh.
        BundleCache::Get().DropAllVersions(bundleName);
        return ResError();
    }
    m_DicBundle[bundleName] = std::move(bundle);
    Report(kRESULT_TYPE::ProceedToTheNext);
}

void BundleManager::DropAllWithPictures() {
    // Any of them may be the one too many, so none of them is kept: neither those loaded, nor those still to be
    // loaded, which may have arrived in the same check.
    BundleCache& cache = BundleCache::Get();
    for (const auto& [name, loaded] : m_DicBundle) {
        if (loaded->CountPixels() > 0) cache.DropAllVersions(name);
    }
    // Bundles not loaded yet have to be opened from the cache to count their pixels; one that
    // cannot be opened is dropped as well.
    for (const auto& [name, hash] : m_SetBundles) {
        if (m_DicBundle.contains(name) || !cache.IsCached(name, hash)) continue;
        const auto waiting = Bundle::Open(cache.Open(name, hash));
        if (!waiting || waiting->CountPixels() > 0) cache.DropAllVersions(name);
    }
}

bool BundleManager::HasRoomForPictures(const Bundle& bundle) const {
    std::uint64_t pixels = bundle.CountPixels();
    for (const auto& [name, loaded] : m_DicBundle) pixels += loaded->CountPixels();
    return pixels <= Bundle::kMOST_PIXELS;
}

// A bundle that the list gives no size for adds nothing. Sizes of 1048576 and 524288 bytes give
// 1.5, shown as 1.50.
double BundleManager::GetDownloadSize() const {
    double bytes = 0;
    for (const auto& packet : m_DownloadPacket) {
        const auto size = m_BundleData.BUNDLE_SIZE.find(packet->GetBundleName());
        if (size != m_BundleData.BUNDLE_SIZE.end()) bytes += size->second;
    }
    return bytes / kBYTES_PER_MEGABYTE;
}

std::string BundleManager::GetDownloadSizeToString() const {
    return fmt::format("{:.2f}", GetDownloadSize());
}

// BG becomes bg, the form that packets are named in. Only downloads that have not been started are
// removed; load packets stay.
void BundleManager::RemoveDownloadBundle(kBUNDLE bundle) {
    const std::string name = ToBundleName(EnumName(bundle));
    std::erase_if(m_DownloadPacket, [&](const auto& packet) { return packet->GetBundleName() == name; });
}

// Running packets

void BundleManager::Enqueue(std::shared_ptr<BasedPacket> packet) {
    // Remembered so that DisposePacket can give it up and WatchServerTime can see whether it is
    // still waiting.
    m_StartedPackets.push_back(packet);
    PacketManager::Instance().AddPacket(std::move(packet));
}

// Leaves the pending list empty, so the packet counts and the download size drop to zero as soon
// as everything is queued.
void BundleManager::EnqueueInReverse(Packets& pending, const ProgressHandler& progress) {
    for (; !pending.empty(); pending.pop_back()) {
        pending.back()->SetProgressCallback(progress);
        Enqueue(pending.back());
    }
}

Routine BundleManager::RunFromLocal(std::shared_ptr<BundlePacket> packet) {
    m_StartedPackets.push_back(packet);
    co_await packet->ExecuteFromLocal();
    packet->DisposePacket();
}

// Runs one packet at a time in list order. Each is taken out before it runs and the list is looked
// at afresh every turn, because a callback may add to it or clear it while the routine is
// suspended.
Routine BundleManager::RunAllFromLocal(Packets& pending, ProgressHandler progress) {
    while (!pending.empty()) {
        const auto packet = pending.front();
        pending.erase(pending.begin());
        packet->SetProgressCallback(progress);
        co_await RunFromLocal(packet);
    }
}

void BundleManager::DisposePacket() {
    StopAllRoutines();
    // The list is emptied before the loop, so a packet that leads back here while being disposed
    // cannot disturb it.
    for (const auto& packet : std::exchange(m_StartedPackets, {})) packet->DisposePacket();
    m_DownloadPacket.clear();
    m_LoadPacket.clear();
    m_SetBundles.clear();
}

std::size_t BundleManager::MostBytesOf(const std::string& bundleName) const {
    // The list holds no size past the ceiling.
    const auto size = m_BundleData.BUNDLE_SIZE.find(bundleName);
    // ParseTo admits only whole sizes from 0 upwards, so the cast loses nothing.
    return size == m_BundleData.BUNDLE_SIZE.end() ? kMOST_BUNDLE_BYTES : static_cast<std::size_t>(size->second);
}

bool BundleManager::IsWaitingForServer() const {
    return std::ranges::any_of(m_StartedPackets, [](const auto& packet) { return !packet->IsDisposed(); });
}

// Each transfer has its own time-outs, but a server that answers just fast enough could still hold the player for as
// long as it pleased: a list, a manifest and a few bundles, each a little short of too slow.
Routine BundleManager::WatchServerTime() {
    // Time counts only while a started packet is undisposed, so a player pondering the download
    // prompt uses none of it. Twenty seconds for list and manifest leave 25 for the rest.
    for (float seconds = 0; seconds < kSERVER_SECONDS; co_await NextFrame{}) {
        if (IsWaitingForServer()) seconds += Time::RealDelta();
    }
    Log::Warning("bundle check: The server took too long");
    ResError();
}

void BundleManager::Report(kRESULT_TYPE result) const {
    // A copy, as the action may start a new check.
    if (const ResultAction action = m_ResultAction) action(result);
}

// Packets are disposed before the action runs, as it may start a new check whose packets must
// survive. The action is taken out first too, so Error is reported once and a newly set action is
// not overwritten.
void BundleManager::ResError() {
    // The rest would only keep the player waiting, perhaps for a time-out each.
    DisposePacket();
    if (const ResultAction action = std::exchange(m_ResultAction, nullptr)) action(kRESULT_TYPE::Error);
}

// What is loaded and cached

AssetStore* BundleManager::FindBundle(const std::string& bundleName) const {
    // The pointer is borrowed from m_DicBundle and lasts only while the bundle stays there.
    const auto found = m_DicBundle.find(bundleName);
    return found == m_DicBundle.end() ? nullptr : found->second.get();
}

AssetStore* BundleManager::FindBundleWith(const std::string& assetName) const {
    // Where several bundles hold the asset, the first by name wins.
    for (const auto& [name, bundle] : m_DicBundle) {
        if (bundle->Contains(assetName)) return bundle.get();
    }
    return nullptr;
}

// Gives an empty string for a name that is not a plain file name, which could lead out of the
// folder, and for a marker that cannot be read.
std::string BundleManager::GetCachingBundleInfo(int version, std::string_view fileName) const {
    return IsPlainFileName(fileName) ? ReadFile(MarkerFolder(version).append(fileName)).value_or("") : "";
}

// Removes the version's marker folder and leaves BundleCache alone. Version 0 is skipped, and a
// failed removal goes unreported.
void BundleManager::ClearCache(int version) const {
    std::error_code ignored;
    if (version != 0) std::filesystem::remove_all(MarkerFolder(version), ignored);
}

}  // namespace Kelvarine
