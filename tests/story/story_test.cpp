/*
 * Prepares the example game for the story tests. A local server offers the baked bundles with two
 * videos added, the bundle manager downloads and loads them, and then the texts are read and the
 * story is opened, in that order because each step uses the one before.
 */
#include "story/story_test.h"

#include "story/clip_maker.h"
#include "support/content_server.h"

using namespace Kelvarine;

namespace {

/// The baked bundles are text turned into pictures; the videos are added to them here.
class StoryServer : public ContentServer {
public:
    StoryServer() {
        Files bundles;
        for (const std::string name : {"atlas", "bg", "character", "illust", "screeneffect", "scripts"}) {
            bundles[name] = ReadFile(ProgramFolder() + "/test-assets/shipped/AOS/" + name).value();
        }

        // The videos can only be added to the unpacked bundle, which is packed again before it is
        // published.
        Files illust = Unzip(bundles["illust"]);
        const std::string folder = AssetBundleConstants().BundleTargetDirectory + "Textures/Illust/";
        std::vector<Image> flight;
        for (const char* frame : {"1", "2", "3", "4"}) {
            flight.push_back(Image::DecodePng(illust.at(folder + "flight_" + frame + ".png")).value());
        }
        // Four pictures at four per second make one second.
        const std::string clip = MakeClip(flight, 4);
        illust[folder + "flight.mp4"] = clip;
        illust[folder + "torn.mp4"] = clip.substr(0, clip.size() / 2);
        bundles["illust"] = Zip(illust);
        Publish(bundles);
    }

    std::string Url() const { return m_Server.Url("/AOS/3"); }
};

}  // namespace

StoryTest::StoryTest() {
    m_Root.Find("Camera")->SetTag("MainCamera");
    LoadBundles();
    m_Texts.LoadBundleTextFile(kBUNDLE::Scripts, "Scripts/STRING_SERVER", ".json");
    m_Story.Open();
}

void StoryTest::LoadBundles() {
    // Has to live until the last download is done, so it stays in scope for the whole method.
    const StoryServer server;
    BundleManager& bundles = BundleManager::Instance();
    const auto reports = std::make_shared<int>();
    const auto await = [&](int more, const Action& start) {
        // The target is set before the start, so reports that arrive during the start count too.
        // With 1 report in and 6 packets to come, it waits for 7.
        const int expected = *reports + more;
        start();
        StepUntil([&] { return *reports >= expected; });
    };

    bundles.Initialization(server.Url(), 3);
    await(1, [&] { bundles.ReqBundleDataFromServer("BundleData.json", false, [reports](auto) { ++*reports; }); });
    await(bundles.GetDownloadPacketCount(), [&] { bundles.ReqBundleDownloadFromServer(nullptr); });
    await(bundles.GetLoadPacketCount(), [&] { bundles.ReqBundleLoadFromServer(nullptr); });
}

std::vector<StoryTest::Line> StoryTest::Play(const std::vector<std::string>& lines) {
    std::vector<Line> episode;
    for (const std::string& json : lines) {
        FromJson(Json::Parse(json).value(), episode.emplace_back());
        // Lines are numbered from 1 in the order given, whatever index the JSON holds.
        episode.back()->INDEX = static_cast<int>(episode.size());
    }
    m_Story.SetEpisodeData(episode);
    m_Story.Play();
    return episode;
}
