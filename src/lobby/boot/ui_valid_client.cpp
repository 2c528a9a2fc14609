/*
 * Decides whether to play with the shipped bundles or the server's, fetches and loads them, and
 * checks the tables before the title may go on. The server's answer picks the source, and
 * CheckBundleState then steers by the bundle manager's results. Fetching and loading are two
 * phases that share one bar and one counter, with CheckNextStep moving from the first to the
 * second and then to Complete. Failures end in a choice between trying again and playing with the
 * shipped content.
 */
#include "lobby/boot/ui_valid_client.h"

#include <algorithm>

#include "data/constants.h"
#include "data/data_manager.h"
#include "data/network_manager.h"
#include "data/notifications.h"
#include "data/table_check.h"
#include "engine/assets/bundle.h"
#include "engine/assets/bundle_cache.h"
#include "engine/core/log.h"
#include "engine/scene/register.h"
#include "framework/core/game_manager.h"
#include "framework/resources/preference_manager.h"
#include "framework/resources/resource_manager.h"
#include "framework/text/text_manager.h"
#include "framework/util/util_manager.h"
#include "lobby/popups/popup_manager.h"
#include "services/service_settings.h"
#include "widgets/label.h"
#include "widgets/sprite.h"

namespace game {
namespace {

constexpr int kLOCAL_TEXT_CAPTION = 10100;
constexpr int kLOCAL_TEXT_DOWNLOAD_QUESTION = 10102;
constexpr int kLOCAL_TEXT_CHECK_FAILED = 10111;
constexpr int kLOCAL_TEXT_OUTDATED = 10112;
constexpr int kLOCAL_TEXT_TRY_AGAIN = 10113;
constexpr int kLOCAL_TEXT_PLAY_OFFLINE = 10114;
constexpr int kLOCAL_TEXT_QUIT = 10115;
constexpr int kLOCAL_TEXT_UPDATE = 10116;

constexpr auto kPLATFORM = "AOS";
constexpr auto kBUNDLE_LIST = "BundleData.json";
constexpr float kPROGRESS_HEIGHT = 5;

const std::string kSCRIPTS = ToBundleName(EnumName(kBUNDLE::Scripts));

/// Why a downloaded scripts bundle cannot be played, or nothing.
std::string CheckDownloadedTables(Bundle& bundle) {
    // The tables are read straight from the bundle that was handed in, not from loaded resources,
    // so bad content can be refused before it is in use.
    const TableCheck check([&](const std::string& table) {
        return bundle.Read(ResourceManager::Instance().AssetName("Scripts/" + table, ".json"));
    });
    return check.GetFaults().empty() ? "" : "The tables cannot be played: " + check.GetFaults().front();
}

const std::string& ContentAddress() {
    return ServiceSetting("content_url");
}

}  // namespace

REGISTER_COMPONENT(UIValidClient);

void UIValidClient::Initialization() {
    SLayer::Initialization();
    // The caption is kept because the counter is later added to it and a failure puts it back
    // alone.
    m_LabelOfCount->text = m_DefaultText = LocalText(kLOCAL_TEXT_CAPTION);
    UpdateProgress(0);
    CheckServerData();
}

void UIValidClient::DisposeObject() {
    // Closing without valid tables reports nothing, so the title doesn't start reading them.
    if (!m_IsComplete) return;
    // Saved just on success: a first start that is broken off counts as a first start again and
    // uses the shipped bundles.
    PreferenceManager::Instance().SaveInt(kPREFERENCE::FirstOpen, 1);
    GameManager::Instance().Notify<UITitle>(kTITLE_NOTIFY::BundleCheckCompelte);
}

// Which bundles

void UIValidClient::CheckServerData() {
    NetworkManager::Instance().ReqGetServerData(Guard([this](bool isError) { OnServerData(isError); }));
}

// An outdated client goes to the store before anything else is considered. The server's bundles
// are used when the answer came without error, this is no review version, the game has been
// completed once before, and both a bundle version and a content address exist. Everything else
// falls back to the shipped bundles.
void UIValidClient::OnServerData(bool isError) {
    const DataManager& data = DataManager::Instance();
    if (!isError && data.IsOldVersion()) return OpenAppStore();

    const bool isFirstStart = !PreferenceManager::Instance().HasKey(kPREFERENCE::FirstOpen);
    const bool hasBundles = data.GetBundleVersion() > 0 && !ContentAddress().empty();
    if (isError || data.IsReviewVersion() || isFirstStart || !hasBundles) return CheckLocalBundle();
    CheckServerBundle();
}

// Whether or not there is a store page to go to, the player may always leave instead.
void UIValidClient::OpenAppStore() {
    // Serves both answers: straight away when there is no store address, otherwise when the player
    // returns from the store. Either way the version is asked for again, so an outdated client
    // can't slip past.
    const Action checkAgain = Guard([this] { CheckServerData(); });
    const std::string address = DataManager::Instance().GetStoreURL();
    const PopupManager::Answer onward =
        address.empty() ? PopupManager::Answer{kLOCAL_TEXT_TRY_AGAIN, checkAgain}
                        : PopupManager::Answer{kLOCAL_TEXT_UPDATE, [address, checkAgain] {
                                                   UtilManager::Instance().OpenURL(address, checkAgain);
                                               }};
    PopupManager::Instance().ShowForcedChoice(LocalText(kLOCAL_TEXT_OUTDATED), onward,
                                              {kLOCAL_TEXT_QUIT, [] { UtilManager::Instance().KillApp(); }});
}

void UIValidClient::CheckLocalBundle() {
    // CheckDownload, DownloadBundle, LoadBundle and Complete read this flag later, so it is set
    // before the request whose answer leads to them.
    m_IsLocalBundle = true;
    BundleManager& bundles = BundleManager::Instance();
    bundles.Initialization(kPLATFORM, 0);
    bundles.ReqBundleDataFromLocal(kBUNDLE_LIST, false, Guard([this](auto result) { CheckBundleState(result); }));
}

void UIValidClient::CheckServerBundle() {
    m_IsLocalBundle = false;
    const int version = DataManager::Instance().GetBundleVersion();
    BundleManager& bundles = BundleManager::Instance();
    // The slash is added if the setting lacks one. Version 12 gives a folder ending in AOS/12/.
    bundles.Initialization(TextExtension::AppendLastSlash(ContentAddress()) + Format("{0}/{1}/", kPLATFORM, version),
                           version);
    // Set before the list is requested, so the check is in place before any scripts bundle can
    // arrive.
    bundles.SetBundleCheck(kSCRIPTS, CheckDownloadedTables);
    bundles.ReqBundleDataFromServer(kBUNDLE_LIST, false, Guard([this](auto result) { CheckBundleState(result); }));
}

// Getting them

void UIValidClient::CheckBundleState(BundleManager::kRESULT_TYPE result) {
    using enum BundleManager::kRESULT_TYPE;
    // NeedToAll and NeedToPart come from the comparison of lists and start fetching, None means
    // nothing has to be fetched, and ProceedToTheNext counts one bundle of the running phase as
    // finished.
    switch (result) {
        case NeedToAll:
        case NeedToPart: return CheckDownload();
        case ProceedToTheNext: return CheckNextStep();
        case None: return LoadBundle();
        case Error: return ShowFailure();
    }
}

void UIValidClient::CheckDownload() {
    // Shipped bundles cost the player no download, so no question is asked.
    if (m_IsLocalBundle) return DownloadBundle();
    PopupManager::Instance().ShowForcedChoice(
        LocalText(kLOCAL_TEXT_DOWNLOAD_QUESTION, BundleManager::Instance().GetDownloadSizeToString()),
        {Constants::kLOCAL_TEXT_CONFIRM, Guard([this] { DownloadBundle(); })},
        {Constants::kLOCAL_TEXT_CANCEL, Guard([this] { CheckDownload(); })});
}

void UIValidClient::DownloadBundle() {
    BundleManager& bundles = BundleManager::Instance();
    // The counter is reset before the request, because reports may start as soon as it is made.
    BeginPhase(true, bundles.GetDownloadPacketCount());
    const ProgressHandler progress = Guard([this](float per) { UpdateProgress(per); });
    m_IsLocalBundle ? bundles.ReqBundleDownloadFromLocal(progress) : bundles.ReqBundleDownloadFromServer(progress);
}

void UIValidClient::LoadBundle() {
    BundleManager& bundles = BundleManager::Instance();
    // With nothing to load, no report would ever come.
    if (bundles.GetLoadPacketCount() == 0) return ShowFailure();

    BeginPhase(false, bundles.GetLoadPacketCount());
    const ProgressHandler progress = Guard([this](float per) { UpdateProgress(per); });
    m_IsLocalBundle ? bundles.ReqBundleLoadFromLocal(progress) : bundles.ReqBundleLoadFromServer(progress);
}

// With three bundles the index starts at 1. The first two reports move it to 2 and 3; the third
// makes it 4, past the maximum, and ends the phase. After fetching comes loading, and after
// loading the final check.
void UIValidClient::CheckNextStep() {
    if (++m_CurProgressIndex <= m_MaxProgressIndex) return UpdateProgressCount();
    m_IsDownloadProgress ? LoadBundle() : Complete();
}

void UIValidClient::Complete() {
    const std::vector<std::string> faults = TableCheck(ReadLoadedTable).GetFaults();
    // Set before the screen is popped, because DisposeObject reads it to decide whether to tell
    // the title.
    m_IsComplete = faults.empty();
    if (m_IsComplete) return GameManager::Instance().Pop<UIValidClient>();
    for (const std::string& fault : faults) Log::Warning(fault);

    // Or else the next start would only load the same tables again.
    BundleCache::Get().DropAllVersions(kSCRIPTS);
    // The server's were checked as they arrived, so these came from the cache: the shipped ones take over at once.
    if (!m_IsLocalBundle) return CheckLocalBundle();
    // Reached when the shipped tables themselves have faults. The fallback above sets the local
    // flag, so it is taken once per attempt and can't loop.
    ShowFailure();
}

void UIValidClient::ShowFailure() {
    // Clears the counter and the bar that the broken phase left behind, before the player chooses.
    m_LabelOfCount->text = m_DefaultText;
    UpdateProgress(0);
    PopupManager::Instance().ShowForcedChoice(LocalText(kLOCAL_TEXT_CHECK_FAILED),
                                              {kLOCAL_TEXT_TRY_AGAIN, Guard([this] { CheckServerData(); })},
                                              {kLOCAL_TEXT_PLAY_OFFLINE, Guard([this] { CheckLocalBundle(); })});
}

// The bar and its caption

void UIValidClient::BeginPhase(bool isDownload, int bundleCount) {
    // Counts the bundle in progress, not the finished ones, so the caption opens with "1/3" and
    // not "0/3".
    m_CurProgressIndex = 1;
    m_MaxProgressIndex = bundleCount;
    m_IsDownloadProgress = isDownload;
    UpdateProgress(0);
    UpdateProgressCount();
}

void UIValidClient::UpdateProgress(float per) {
    // Reports outside 0 to 1 are clamped, and the width is cut to a whole number. A very small
    // share therefore gives width 0 and hides the bar.
    m_SpriteProgressBar->size = {std::trunc(kMAX_PROGRESS_WIDTH * Clamp01(per)), kPROGRESS_HEIGHT};
    // A sprite of no width would take that of its picture.
    m_SpriteProgressBar->SetEnabled(m_SpriteProgressBar->size.x > 0);
}

void UIValidClient::UpdateProgressCount() {
    m_LabelOfCount->text = Format("{0} {1}/{2}", m_DefaultText, m_CurProgressIndex, m_MaxProgressIndex);
}

}  // namespace game
