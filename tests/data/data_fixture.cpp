#include "data/data_fixture.h"

#include "engine/core/files.h"
#include "engine/engine.h"
#include "engine/scene/register.h"
#include "engine/storage/preference_file.h"
#include "framework/bundles/asset_bundle_constants.h"
#include "framework/resources/resource_manager.h"
#include "framework/text/text_manager.h"

namespace game {
namespace {

using namespace Kelvarine;

constexpr std::int64_t kSTART_DATE = 1'800'000'000'000;

void LoadShippedBundles(Engine& engine) {
    ResourceManager::Instance().Initialization(AssetBundleConstants().BundleTargetDirectory, true);
    BundleManager& bundles = BundleManager::Instance();
    bundles.Initialization("AOS", 0);

    // Each stage reports once, or once for each of its bundles.
    const auto reports = std::make_shared<int>();
    const auto awaitReports = [&](int count) {
        for (int frame = 0; *reports < count && frame < 100'000; ++frame) engine.Step();
        *reports = 0;
    };
    bundles.ReqBundleDataFromLocal("BundleData.json", false, [reports](auto) { ++*reports; });
    awaitReports(1);
    const int downloads = bundles.GetDownloadPacketCount();
    bundles.ReqBundleDownloadFromLocal({});
    awaitReports(downloads);
    const int loads = bundles.GetLoadPacketCount();
    bundles.ReqBundleLoadFromLocal({});
    awaitReports(loads);
}

}  // namespace

REGISTER_COMPONENT(Listener);

DataFixture::DataFixture() = default;
DataFixture::~DataFixture() = default;

void DataFixture::Restart() {
    m_Engine.reset();
    m_Engine = std::make_unique<Engine>(Environment{
        .dataFolder = m_Folder.Path("player"),
        .assetFolders = {ProgramFolder() + "/rule-test-assets", ProgramFolder() + "/assets"},
        .settings = Json::Object{{"store_url", kSTORE_URL}, {"local_achievements", ToJson(AchievementNames())}},
        .steppedDate = kSTART_DATE});
    Node::Create("UI Root").SetTag(EnumName(kTAG::UIRoot));
    GameManager::Instance().Initialization(kTAG::UIRoot, 720, 1280);
    LoadShippedBundles(*m_Engine);
    TextManager::Instance().LoadBundleTextFile(kBUNDLE::Scripts, "Scripts/STRING_SERVER", ".json");
    Battle().LoadTables();
}

std::vector<std::string> DataFixture::AchievementNames() {
    std::vector<std::string> names;
    for (const auto& member : kMEMBERS_OF<kACHIEVEMENT>) names.emplace_back(member.name);
    return names;
}

void DataFixture::RunSeconds(float seconds) {
    for (int frame = 0; frame < seconds * Time::kFRAMES_PER_SECOND; ++frame) m_Engine->Step();
}

std::string DataFixture::ReadFromDisk(const std::string& key) const {
    return PreferenceFile::Read(m_Folder.Path("player/preferences.db"))[key];
}

}  // namespace game
