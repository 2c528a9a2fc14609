/*
 * Builds a game for data tests on a temporary folder and drives it frame by frame. Restart creates
 * the engine, then the UI root, the managers, the bundles and finally the battle tables, each step
 * after those it builds on. The folder outlives the engine, so what was saved before a Restart is
 * there afterwards.
 */
#include "data/data_fixture.h"

#include "engine/core/files.h"
#include "engine/engine.h"
#include "engine/scene/register.h"
#include "engine/storage/preference_file.h"
#include "framework/bundles/asset_bundle_constants.h"
#include "framework/resources/resource_manager.h"
#include "support/local_content_check.h"

namespace game {
namespace {

using namespace Kelvarine;

constexpr std::int64_t kSTART_DATE = 1'800'000'000'000;

}  // namespace

REGISTER_COMPONENT(Listener);

DataFixture::DataFixture() = default;
DataFixture::~DataFixture() = default;

void DataFixture::Restart() {
    // Assigning alone would build the new engine while the old one still lives on the same data
    // folder.
    m_Engine.reset();
    m_Engine = std::make_unique<Engine>(Environment{
        .dataFolder = m_Folder.Path("player"),
        .assetFolders = {ProgramFolder() + "/rule-test-assets", ProgramFolder() + "/assets"},
        .settings = Json::Object{{"store_url", kSTORE_URL}, {"local_achievements", ToJson(AchievementNames())}},
        .steppedDate = kSTART_DATE});
    Node::Create("UI Root").SetTag(EnumName(kTAG::UIRoot));
    GameManager::Instance().Initialization(kTAG::UIRoot, 720, 1280);
    ResourceManager::Instance().Initialization(AssetBundleConstants().BundleTargetDirectory, true);
    LoadShippedBundles(*m_Engine);
    Battle().LoadTables();
}

std::vector<std::string> DataFixture::AchievementNames() {
    std::vector<std::string> names;
    for (const auto& member : kMEMBERS_OF<kACHIEVEMENT>) names.emplace_back(member.name);
    return names;
}

void DataFixture::RunSeconds(float seconds) {
    // A fraction of a frame is rounded up: a product of 1.5 runs two frames.
    for (int frame = 0; frame < seconds * Time::kFRAMES_PER_SECOND; ++frame) m_Engine->Step();
}

std::string DataFixture::ReadFromDisk(const std::string& key) const {
    // Reading the file itself shows what has really been written, not what the managers hold in
    // memory.
    return PreferenceFile::Read(m_Folder.Path("player/preferences.db"))[key];
}

}  // namespace game
