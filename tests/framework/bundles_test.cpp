/*
 * Takes sets of bundles from a local server through check, download, cache and load, and breaks
 * them on the way. Publish puts up a set with its list and manifest; Break, Serve and Relist then
 * spoil one part of it. Check compares the list with the cache, and DownloadAndLoad fetches what
 * is missing and makes it usable. The tests read the outcome from the reports, from the names the
 * server was asked for, and from the text that Rules finds. The last test sends plain packets
 * through the same queue.
 */
#include <filesystem>

#include <boost/crc.hpp>

#include "framework/bundles/bundle_packets.h"
#include "framework/packets/packet_manager.h"
#include "framework/packets/web_packets.h"
#include "framework/served_content_test.h"
#include "support/hostile_media.h"
#include "widgets/picture.h"
#include "widgets/sprite.h"

namespace Kelvarine {
namespace {

using enum BundleManager::kRESULT_TYPE;
using Names = std::vector<std::string>;

constexpr std::size_t kMEGABYTE = 1 << 20;

class Bundles : public ServedContentTest {
protected:
    // The atlas has the same bytes in every set, so two sets differ in their scripts alone, and a
    // new set over a cached one is a partial download.
    Files Set(const std::string& rules) const {
        return {{"atlas", MakeBundle("art.json", std::string(kMEGABYTE, 'a'))},
                {"scripts", MakeBundle("rules.json", rules)}};
    }

    std::string Rules() const {
        const auto asset = m_Resources.LoadBundle<TextAsset>(kBUNDLE::Scripts, "rules", ".json");
        // Words that no set uses as its rules, so a missing bundle cannot pass for a loaded one.
        return asset ? asset->text : "not loaded";
    }

    static bool IsCached(const std::string& name, const std::string& bytes) {
        // A copy is known by its name and the MD5 of its bytes, so another version under the same
        // name does not count.
        return BundleCache::Get().IsCached(name, BundleHash::Parse(Md5Hex(bytes)).value());
    }
};

TEST_F(Bundles, OnlyWhatTheCacheLacksIsDownloaded) {
    const Files first = Set(std::string(kMEGABYTE / 2, '1'));
    Publish(first);
    EXPECT_EQ(Check(), NeedToAll);
    // One mebibyte of atlas and half of one of rules. What the bundle format adds is lost in the
    // rounding.
    EXPECT_EQ(m_Bundles.GetDownloadSizeToString(), "1.50");
    DownloadAndLoad();
    EXPECT_EQ(m_Reports, (Reports{NeedToAll, ProceedToTheNext, ProceedToTheNext, ProceedToTheNext, ProceedToTheNext}));
    // Reading the names also empties the record, so each later comparison sees just the requests
    // made since.
    EXPECT_EQ(TakeAsked(), (Names{"BundleData.json", "AOS", "scripts", "atlas"}));
    EXPECT_EQ(m_Bundles.GetCachingBundleInfo(3, "AOS"), m_Address + "AOS");

    EXPECT_EQ(Check(), None);
    DownloadAndLoad();
    // With everything cached the list is still fetched, to learn that nothing has changed.
    EXPECT_EQ(TakeAsked(), Names{"BundleData.json"});
    EXPECT_EQ(Rules().front(), '1');

    Publish(Set(std::string(kMEGABYTE / 4, '2')));
    EXPECT_EQ(Check(), NeedToPart);
    EXPECT_EQ(m_Bundles.GetDownloadSizeToString(), "0.25");
    DownloadAndLoad();
    EXPECT_EQ(TakeAsked(), (Names{"BundleData.json", "AOS", "scripts"}));
    EXPECT_EQ(Rules().front(), '2');
    // The new version took the place of the old one, which is no longer kept.
    EXPECT_FALSE(IsCached("scripts", first.at("scripts")));

    m_Bundles.ClearCache(3);
    EXPECT_EQ(m_Bundles.GetCachingBundleInfo(3, "AOS"), "");
}

TEST_F(Bundles, EveryFaultIsOneErrorAndTheNextCheckSucceeds) {
    const LoopbackServer impostor(LoopbackServer::kKIND::SelfSignedHttps);
    const std::string honest = m_Address;
    // The faults hold this by reference and so work on the set that the loop has just published.
    Files set;
    const std::pair<std::string, Action> faults[] = {
        {"no list", [&] { Break("BundleData.json", kFAULT::NotFound); }},
        {"no manifest", [&] { Break("AOS", kFAULT::NotFound); }},
        {"no bundle", [&] { Break("scripts", kFAULT::NotFound); }},
        {"cut", [&] { Break("scripts", kFAULT::Cut); }},
        {"stall", [&] { Break("scripts", kFAULT::Stall); }},
        {"wrong hash", [&] { Serve("scripts", MakeBundle("rules.json", "forged")); }},
        {"no zip file",
         [&] {
             // The text is stored in the set too, so that the cache is asked below about the bytes
             // that were really served.
             Publish({{"scripts", set["scripts"] = "plain text"}});
         }},
        {"list is no JSON", [&] { Serve("BundleData.json", "<html>"); }},
        {"list without a hash", [&] { Serve("BundleData.json", R"({"MANIFEST_NAME": "AOS"})"); }},
        {"manifest's name climbs", [&] { Publish(set, "../escaped"); }},
        {"bundle's name climbs",
         [&] {
             // The name would lead out of the cache folder to the path that the loop looks at.
             Publish({{"../escaped", set["scripts"]}});
         }},
        {"untrusted certificate", [&] { m_Address = impostor.Url("/AOS/3/"); }},
        {"list too long",
         [&] {
             // Spaces after the end leave the JSON valid, so the length is the one thing wrong
             // with it.
             Serve("BundleData.json", Served("BundleData.json") + std::string(BundleManager::kMOST_LIST_BYTES, ' '));
         }},
        {"bundle longer than listed", [&] { Relist("scripts", Md5Hex(set["scripts"]), 10); }},
    };
    for (const auto& [name, arrange] : faults) {
        SCOPED_TRACE(name);
        // The fault's name becomes the rules, which gives each round scripts that no earlier round
        // can have cached.
        Publish(set = Set(name));
        arrange();
        Check();
        // Runs even when the check has failed, and must not add a second error then.
        DownloadAndLoad();
        // Leaves time for a late second report to arrive and be counted.
        Wait(0.5f);
        EXPECT_EQ(Errors(), 1);
        EXPECT_EQ(m_Reports.back(), Error);
        EXPECT_FALSE(IsCached("scripts", set["scripts"]));
        EXPECT_FALSE(std::filesystem::exists(m_Folder.Path("escaped")));

        // The certificate's case has pointed the address at the other server.
        m_Address = honest;
        Publish(Set(name));
        Check();
        DownloadAndLoad();
        EXPECT_EQ(Errors(), 0);
        EXPECT_EQ(Rules(), name);
    }
}

TEST_F(Bundles, AListIsNoListUnlessEachSizeIsAWholeNumberOfBytesWithinTheCeiling) {
    const Files set = Set("rules");
    constexpr double kCEILING = BundleManager::kMOST_BUNDLE_BYTES;
    // Negative, broken, one past the ceiling, far past it though still within 64 bits, and beyond
    // any 64-bit integer.
    for (const double size : {-1.0, 0.5, kCEILING + 1, std::ldexp(1.0, 62), 1e308}) {
        SCOPED_TRACE(size);
        Publish(set);
        Relist("scripts", Md5Hex(set.at("scripts")), size);
        EXPECT_EQ(Check(), Error);
        // Nothing after the list was asked for, so the sizes are judged before they are used.
        EXPECT_EQ(TakeAsked(), Names{"BundleData.json"});
    }

    Publish(set);
    Relist("scripts", Md5Hex(set.at("scripts")), kCEILING);
    EXPECT_EQ(Check(), NeedToAll);
    // 1 for the atlas and 64 for the scripts, which are listed at the ceiling itself.
    EXPECT_EQ(m_Bundles.GetDownloadSizeToString(), "65.00");
    DownloadAndLoad();
    // The scripts are far shorter than listed and still load: a listed size is an upper bound, and
    // a longer bundle is the fault.
    EXPECT_EQ(Errors(), 0);
}

TEST_F(Bundles, AListIsNoListPastTheCeilingOfTheSetsSizeOrOfItsBundles) {
    const Files set = Set("rules");
    // Bundles beside the set's own two, which the game never gets as far as asking for.
    const auto listMore = [&](std::size_t count, std::size_t bytes) {
        Publish(set);
        for (std::size_t i = 0; i < count; ++i) {
            const std::string name = "more" + std::to_string(i);
            // The first bundle takes the remainder, so the sizes add up exactly: 10 bytes over 4
            // bundles are 4, 2, 2 and 2. The count must not be zero.
            Relist(name, Md5Hex(name), static_cast<double>(bytes / count + (i == 0 ? bytes % count : 0)));
        }
    };
    // What the ceiling leaves beside the two real bundles.
    const std::size_t room = BundleManager::kMOST_SET_BYTES - set.at("atlas").size() - set.at("scripts").size();
    struct Ceiling {
        std::string name;
        std::size_t count, bytes;
    };
    // The first row fills the bytes, spread over four bundles so that none passes the ceiling for
    // one. The second fills the number with bundles of no bytes, less the two that the set already
    // has.
    const Ceiling ceilings[] = {{"bytes", 4, room}, {"bundles", BundleManager::kMOST_BUNDLES - 2, 0}};
    for (const auto& [name, count, bytes] : ceilings) {
        SCOPED_TRACE(name);
        listMore(count, bytes);
        EXPECT_EQ(Check(), NeedToAll);
        EXPECT_LE(m_Bundles.GetDownloadSize(), BundleManager::kMOST_SET_BYTES / double{kMEGABYTE});

        // One step too far: a single byte more in the first row, a single empty bundle more in the
        // second.
        listMore(bytes > 0 ? count : count + 1, bytes > 0 ? bytes + 1 : 0);
        // Forgets the requests of the check that passed.
        TakeAsked();
        EXPECT_EQ(Check(), Error);
        EXPECT_EQ(TakeAsked(), Names{"BundleData.json"});
    }
}

TEST_F(Bundles, ACheckThatHasWaitedTooLongForItsServerGivesUp) {
    Publish(Set("rules"));
    // Fast enough for every time-out of the transfer, which would still take twice the check's time.
    const std::string list = Served("BundleData.json");
    // A valid list, padded to exactly the length allowed, so neither its content nor its size can
    // be what fails the check.
    Serve("BundleData.json", LoopbackServer::Stream{.head = list,
                                                    .fill = BundleManager::kMOST_LIST_BYTES - list.size(),
                                                    .piece = 1024,
                                                    .pause = std::chrono::milliseconds(10)});
    const double start = Time::Real();
    EXPECT_EQ(Check(), Error);
    EXPECT_NEAR(Time::Real() - start, BundleManager::kSERVER_SECONDS, 0.5);
}

TEST_F(Bundles, ACachedCopyThatWasDamagedIsDroppedAndFetchedAgain) {
    const Files set = Set("rules");
    Publish(set);
    Check();
    DownloadAndLoad();
    // The atlas is a sound bundle itself, so its hash is what shows that it does not belong under
    // this name.
    ASSERT_TRUE(WriteFile(m_Folder.Path("bundles/scripts/" + Md5Hex(set.at("scripts"))), set.at("atlas")));

    // The check goes by the copy's presence. The damage comes out on loading, which drops the
    // copy, and the check after that misses one bundle.
    EXPECT_EQ(Check(), None);
    DownloadAndLoad();
    EXPECT_EQ(Errors(), 1);
    EXPECT_EQ(Check(), NeedToPart);
    DownloadAndLoad();
    EXPECT_EQ(Rules(), "rules");
}

TEST_F(Bundles, ThePicturesOfTheWholeSetAreHeldToTheirBoundTogether) {
    // A picture is looked for in every bundle of the set, so bundles that each keep the bound could still pass it.
    const auto pictures = [this](const std::string& folder, int count) {
        Files entries;
        for (int i = 0; i < count; ++i) {
            entries[AssetBundleConstants().BundleTargetDirectory + folder + std::to_string(i) + ".png"] =
                hostile_media::PictureThatLies(2048);
        }
        return Zip(entries);
    };
    Files set = Set("rules");
    // Three and two pictures pass the bound by one, though each bundle keeps it alone. Three and
    // one, further down, meet it exactly.
    set["atlas"] = pictures("Atlas/", 3);
    set["bg"] = pictures("BG/", 2);
    set["bgm"] = pictures("BGM/", 1);  // still to be loaded when the set fails
    Publish(set);
    Check();
    DownloadAndLoad();
    EXPECT_EQ(Errors(), 1);
    // Whichever bundle tipped the balance, those with pictures all go, and the scripts, which have
    // none, stay.
    for (const char* name : {"atlas", "bg", "bgm"}) EXPECT_FALSE(IsCached(name, set.at(name))) << name;
    EXPECT_TRUE(IsCached("scripts", set.at("scripts")));

    set.erase("bgm");
    set["bg"] = pictures("BG/", 1);  // the bound exactly
    Publish(set);
    Check();
    DownloadAndLoad();
    EXPECT_EQ(Errors(), 0);
    EXPECT_EQ(Rules(), "rules");
}

TEST_F(Bundles, ABundleThatTheGameRefusesIsAFailedDownloadAndComesBeforeTheRest) {
    const Files set = Set("rules");
    Publish(set);
    std::string verdict = "unusable";
    const std::string art = AssetBundleConstants().BundleTargetDirectory + "art.json";
    // Any text returned refuses the bundle. The verdict is held by reference, so clearing it later
    // changes the answer without setting the check again.
    m_Bundles.SetBundleCheck("atlas", [&](Bundle& bundle) { return bundle.Contains(art) ? verdict : "not the art"; });
    Check();
    DownloadAndLoad();
    EXPECT_EQ(Errors(), 1);
    // Without a check the scripts are asked for first. Here the atlas goes ahead, and its refusal
    // spares the other download.
    EXPECT_EQ(TakeAsked(), (Names{"BundleData.json", "AOS", "atlas"}));
    EXPECT_FALSE(IsCached("atlas", set.at("atlas")));
    EXPECT_FALSE(IsCached("scripts", set.at("scripts")));

    verdict.clear();
    EXPECT_EQ(Check(), NeedToAll);
    DownloadAndLoad();
    EXPECT_EQ(Errors(), 0);
    EXPECT_EQ(Rules(), "rules");
    // The manifest was kept from the first attempt, so it is not asked for again.
    EXPECT_EQ(TakeAsked(), (Names{"BundleData.json", "atlas", "scripts"}));
}

TEST_F(Bundles, ANewCheckHearsNothingOfTheLastOne) {
    Publish(Set("rules"));
    Check();
    // Comes after the check, so the download is what hangs.
    Break("scripts", kFAULT::Stall);
    float progress = 0;
    m_Bundles.ReqBundleDownloadFromServer([&](float share) { progress = share; });
    StepUntil([&] { return progress > 0; });
    EXPECT_NEAR(progress, 0.5, 0.01);

    const double start = Time::Real();
    Check();
    // The new check does not sit out the stalled transfer.
    EXPECT_LT(Time::Real() - start, Web::kSTALL_SECONDS / 2);
    // Long enough for the old transfer to have timed out. Its error would stand among the reports
    // if anyone still listened.
    Wait(Web::kSTALL_SECONDS + 1);
    EXPECT_EQ(m_Reports, Reports{NeedToAll});
    EXPECT_EQ(m_Bundles.GetDownloadPacketCount(), 2);
    EXPECT_EQ(m_Bundles.GetLoadPacketCount(), 0);
}

TEST_F(Bundles, TheShippedSetIsCachedOnceAndNeverOutdoneByAnotherVersion) {
    constexpr std::string_view kGEM = R"({"name": "gem", "Sprite": {"atlas": "Item", "sprite": "510"}})";
    Publish(Set("served"));
    Check();
    DownloadAndLoad();
    // The downloaded atlas holds no such item, so whatever finds it below has it from the shipped
    // set.
    EXPECT_EQ(m_Resources.LoadBundleAtlas(kBUNDLE::Atlas, "Atlas/Item", ".asset"), nullptr);

    // The first start has to take in the whole set, the second finds it cached.
    for (const kRESULT_TYPE expected : {NeedToAll, None}) {
        EXPECT_EQ(LoadShippedBundles(), expected);
        // The downloaded scripts are still in the cache but no longer answer once the shipped set
        // is loaded.
        EXPECT_EQ(Rules(), "not loaded");
        EXPECT_NE(BundleText(510), "");
        EXPECT_EQ(Build(kGEM).GetComponent<Sprite>()->atlas,
                  m_Resources.LoadBundleAtlas(kBUNDLE::Atlas, "Atlas/Item", ".asset"));
    }
    EXPECT_EQ(Check(), None);  // an offline start has not cost the player what was downloaded
}

TEST_F(Bundles, AChecksumIsTestedWhenThereIsOne) {
    const std::string bundle = MakeBundle("rules.json", "rules");
    Serve("scripts", bundle);
    boost::crc_32_type crc;
    crc.process_bytes(bundle.data(), bundle.size());

    // First a wrong checksum, then the right one for the same bytes. There is no list here, so no
    // hash can decide the outcome.
    for (const std::uint32_t checksum : {crc.checksum() + 1, crc.checksum()}) {
        // Empty until the packet has answered, which keeps "no answer yet" apart from "no error".
        std::optional<bool> isError;
        const auto packet =
            std::make_shared<BundleLoadPacket>("scripts", [&](bool hasFailed, auto&, auto) { isError = hasFailed; });
        packet->SetPath(m_Address + "scripts");
        packet->SetCRC(checksum);
        PacketManager::Instance().AddPacket(packet);
        StepUntil([&] { return isError.has_value(); });
        EXPECT_EQ(isError, checksum != crc.checksum());
    }
}

TEST_F(Bundles, InitializersDressTheirWidgetsFromWhatIsLoaded) {
    LoadShippedBundles();
    // Both widgets start bare and "." binds them to their own node, so a size above zero must come
    // from the loaded bundle.
    const Node& node = Build(R"({"name": "icon", "Sprite": {}, "Picture": {},
        "BundleSpriteInitializer": {"m_Sprite": ".", "m_BundleName": "Atlas", "m_Path": "Atlas/",
                                    "m_AtlasName": "Item", "m_SpriteName": "510"},
        "BundleTextureInitializer": {"m_Texture": ".", "m_BundleName": "Atlas", "m_TexturePath": "Atlas/",
                                     "m_TextureName": "Item"}})");
    EXPECT_GT(node.GetComponent<Sprite>()->Size().x, 0);
    EXPECT_GT(node.GetComponent<Picture>()->Size().x, 0);
}

TEST_F(Bundles, TheShippedFolderCanBeReadButNotLeft) {
    std::vector<std::string> texts;
    for (const char* path : {"AOS/BundleData.json", "AOS/missing", "../resources/settings.json"}) {
        m_Resources.LoadStreamingAssetsToString(path, [&](const std::string& text) { texts.push_back(text); });
    }
    // A missing file and a path out of the folder are answered too, with a text that holds
    // nothing, so three answers are due.
    StepUntil([&] { return texts.size() == 3; });
    EXPECT_TRUE(AssetBundleData::ParseTo(texts[0]));
    EXPECT_EQ(texts[1] + texts[2], "");
}

using Packets = ServedContentTest;

TEST_F(Packets, RunInOrderPastAFailureAndDisconnectOnce) {
    Serve("first", "1");
    m_Server->Post("/form", [](const httplib::Request& request, httplib::Response& response) {
        response.set_content(request.get_param_value("a b") + request.get_header_value("X-Hero"), "text/plain");
    });
    std::string trace;
    const Object listener;
    // The listener has to live as long as the trace is written. "<" stands for a connection and
    // ">" for its end.
    PacketManager::OnConnect.Subscribe(listener, [&](bool connected) { trace += connected ? "<" : ">"; });

    std::shared_ptr<TextPacket> packet;
    for (const std::string& url : {m_Address + "first", m_Address + "missing", m_Server.Url("/form")}) {
        packet =
            std::make_shared<TextPacket>([&](auto& error, auto& text) { trace += error.empty() ? text : "!" + text; });
        packet->SetPath(url);
        PacketManager::Instance().AddPacket(packet);
    }
    // Still the last packet, the form. Two others are ahead of it, and what is added now must yet
    // be sent.
    packet->AddParameter("a b", "x&y=+");
    packet->AddHeader("X-Hero", "Blue");

    StepUntil([&] { return trace.ends_with('>'); });
    // Each packet connects, the failed one adds "!" and holds up nothing, and the one ">" follows
    // the last. The &, = and + come back intact, so they were encoded on the way.
    EXPECT_EQ(trace, "<1<!<x&y=+Blue>");
}

}  // namespace
}  // namespace Kelvarine
