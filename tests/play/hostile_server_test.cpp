#include <filesystem>
#include <fstream>
#include <regex>
#include <set>

#include <fmt/core.h>
#include <fmt/ranges.h>
#include <openssl/evp.h>
#include <sys/resource.h>

#include "data/table_check.h"
#include "engine/animation/animator.h"
#include "engine/assets/bundle.h"
#include "engine/draw/atlas.h"
#include "framework/bundles/bundle_manager.h"
#include "platform/callable_functions.h"
#include "support/content_server.h"
#include "support/hostile_media.h"
#include "support/lobby_test.h"
#include "support/zip_writer.h"

namespace game {
namespace {

using namespace engine;
using Stream = LoopbackServer::Stream;

constexpr auto kBOX_BUTTON = "UIPopUpButton.OnTouchButton";
constexpr int kCONFIRM = 0, kPLAY_OFFLINE = 1, kQUIT = 1;
constexpr auto kQUESTION = "MB";
constexpr auto kFAILURE = "could not be loaded";
constexpr auto kOUTDATED = "out of date";
constexpr auto kPLAYER = R"({"STAGE_NO": 2, "ITEM": [{"ITEM_CODE": 510, "QTY": 4321}]})";
/// From the start to the title or to the choice, in the game's own time.
constexpr float kMOST_SECONDS = 60;
/// The game's peak, with the test's own servers beside it. The sanitizers hold on to freed memory for a while.
#ifdef __SANITIZE_ADDRESS__
constexpr double kMOST_MEBIBYTES = 600;
#else
constexpr double kMOST_MEBIBYTES = 300;
#endif
constexpr std::uint32_t kGIGABYTE = 1000000000;
/// The most that the download question may offer: the most that a set may have.
constexpr double kMOST_OFFERED_MEGABYTES = Kelvarine::BundleManager::kMOST_SET_BYTES / double{1 << 20};

/// Where a start ends: at the title's button, at the choice of trying again or playing offline, or, for a client that
/// the server calls outdated, at the box that lets the player quit.
enum class kEND { Title, Choice, Outdated };
BOOST_DESCRIBE_ENUM(kEND, Title, Choice, Outdated)

#ifdef __SANITIZE_ADDRESS__
// The sanitizer's own, which this compiler declares in no header.
extern "C" void __sanitizer_purge_allocator();
#endif

/// The peak of the process's memory since the last Reset, in MiB.
class PeakMemory {
public:
    static void Reset() {
#ifdef __SANITIZE_ADDRESS__
        // What was freed while the server was set up waits in quarantine, and would count as the game's.
        __sanitizer_purge_allocator();
#endif
        std::ofstream("/proc/self/clear_refs") << "5";
    }
    static double Mebibytes() {
        std::ifstream status("/proc/self/status");
        for (std::string line; std::getline(status, line);) {
            if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / 1024;
        }
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        return static_cast<double>(usage.ru_maxrss) / 1024;
    }
};

/// The longest time on the clock between two ticks: with a tick a frame, the longest frame.
class FrameClock {
public:
    void Tick() {
        const auto now = std::chrono::steady_clock::now();
        if (m_Last) m_Longest = std::max<std::chrono::duration<double>>(m_Longest, now - *m_Last);
        m_Last = now;
    }
    double Longest() const { return m_Longest.count(); }

private:
    std::optional<std::chrono::steady_clock::time_point> m_Last;
    std::chrono::duration<double> m_Longest{};
};

/// So many members of one width, `"NAME…":VALUE` with the number filled in, separated by commas.
std::string Members(std::string_view member, std::size_t count) {
    std::string members;
    for (std::size_t i = 0; i < count; ++i) {
        if (i > 0) members += ',';
        members += fmt::format(fmt::runtime(member), i);
    }
    return members;
}

/// As many of them as that many bytes hold, given the width of one with its comma.
std::string MembersWithin(std::string_view member, std::size_t bytes) {
    return Members(member, bytes / (fmt::format(fmt::runtime(member), 0).size() + 1));
}

/// The text with so many members put in first of the object that `opening` opens.
std::string WithMembers(std::string text, std::string_view opening, const std::string& members) {
    const auto at = text.find(opening);
    EXPECT_NE(at, std::string::npos) << opening;
    return text.insert(at + opening.size(), members + ",");
}

/// A change to a file of a bundle, that puts more members first in an object, up to so many bytes.
auto FilledUp(std::size_t bytes, std::string_view opening, std::string_view member) {
    return [=](std::string text) {
        const std::size_t room = bytes - text.size() - 1;
        return WithMembers(std::move(text), opening, MembersWithin(member, room));
    };
}

class HostileServer;

/// One way for a server to be hostile. The game has had one good start with what it ships with; then the server is
/// arranged so, and the next two starts must each end there.
struct HostileCase {
    std::string name;
    std::function<void(HostileServer&)> arrange;
    kEND end = kEND::Choice;
    /// Whether the lobby is also heard, on an audio device, for a few taps, and a battle after them.
    bool isHeard = false;
    /// What must hold after each start, beside its end.
    std::function<void(HostileServer&)> expect;
    /// What is then done in the lobby, and must hold there, after each start.
    std::function<void(HostileServer&, const std::string& which)> inTheLobby;
};

void PrintTo(const HostileCase& hostile, std::ostream* out) {
    *out << hostile.name;
}

/// The game beside a content server and a function server that it cannot trust.
class HostileServer : public LobbyTest, public ContentServer, public testing::WithParamInterface<HostileCase> {
public:
    static constexpr auto kHONEST_RECORD =
        R"({"PLATFORM":{"AOS":{"BUNDLE_VERSION":3,"ESSENTIAL_VERSION":0,"REVIEW_VERSION":0}}})";

    /// The answer of onGetServerData, as the text that the function returns.
    void Record(std::string record) {
        const std::lock_guard lock(m_RecordMutex);
        m_Record = std::move(record);
    }

    /// Or else a body of any kind for that answer.
    void Record(Stream body) {
        const std::lock_guard lock(m_RecordMutex);
        m_RecordStream = std::move(body);
    }

    /// Publishes the shipped set with one bundle changed.
    void PublishBundle(const std::string& name, std::string bytes) {
        m_Bundles[name] = std::move(bytes);
        Publish(m_Bundles);
    }

    /// Publishes the scripts with one of their tables written anew.
    void PublishTable(const std::string& table, const std::string& json) {
        PublishChanged("scripts", "Scripts/" + table + ".json", [&](const std::string&) { return json; });
    }

    std::string Table(const std::string& table) { return Unzip(m_Bundles["scripts"]).at(TablePath(table)); }

    /// Publishes the shipped set with every file of one bundle that has that extension changed, each by its name, such
    /// as "HeroMove". Only the server keeps the changed bundle, which may be large.
    void PublishEach(const std::string& bundle, const std::string& extension,
                     const std::function<void(const std::string& name, std::string& entry)>& change) {
        Files bundles = m_Bundles;
        bundles[bundle] = ChangeBundle(m_Bundles[bundle], [&](Files& entries) {
            for (auto& [path, entry] : entries) {
                if (path.ends_with(extension)) change(std::filesystem::path(path).stem(), entry);
            }
        });
        Publish(std::move(bundles));
    }

    /// The same, with each such file replaced by those bytes.
    void PublishReplaced(const std::string& bundle, const std::string& extension, const std::string& bytes) {
        PublishEach(bundle, extension, [&](const std::string&, std::string& entry) { entry = bytes; });
    }

    /// Publishes the server's texts with that many more rows.
    void PublishMoreTexts(std::size_t rows) {
        std::string texts = Table("STRING_SERVER");
        texts.pop_back();
        texts.reserve(texts.size() + rows * 80);
        for (std::size_t row = 0; row < rows; ++row) texts += "," + TextRow(row);
        PublishTable("STRING_SERVER", texts + "]");
    }

    /// A row of the server's texts that the game never shows, with a text of 12 letters in both languages.
    static std::string TextRow(std::size_t row) {
        std::string letters(12, 'a');
        for (std::size_t i = 0; i < letters.size(); ++i) letters[i] = static_cast<char>('a' + (row + i * 7) % 26);
        return fmt::format(R"({{"INDEX":{},"SCRIPT":{{"KOREAN":"{}","ENGLISH":"{}"}}}})", 1000000 + row, letters,
                           letters);
    }

    /// Publishes every table of the scripts with rows added until one more would take it past the most bytes or rows
    /// that a table may have: rows that `rowFor` makes, as the table's own rows are given.
    void PublishTablesAtTheirBound(
        const std::function<std::string(const std::vector<Json>& rows, std::size_t)>& rowFor) {
        PublishBundle("scripts", ChangeBundle(m_Bundles["scripts"], [&](Files& entries) {
                          for (auto& [path, table] : entries) {
                              const std::vector<Json> rows = Json::Parse(table).value_or(Json()).Items();
                              if (!path.ends_with(".json") || rows.empty()) continue;
                              for (std::size_t row = 0; rows.size() + row < TableCheck::kMOST_TABLE_ROWS; ++row) {
                                  const std::string next = rowFor(rows, row);
                                  if (table.size() + next.size() + 1 > TableCheck::kMOST_TABLE_BYTES) break;
                                  table.insert(table.size() - 1, "," + next);
                              }
                          }
                      }));
    }

    /// The scripts, with one table that unpacks to that many zero bytes.
    std::string ScriptsWithBomb(const std::string& table, std::uint32_t unpacked) {
        ZipWriter zip;
        for (const auto& [path, bytes] : Unzip(m_Bundles["scripts"])) {
            if (path != TablePath(table)) zip.AddStored(path, bytes);
        }
        zip.AddZeros(TablePath(table), unpacked);
        return zip.Finish();
    }

    /// Serves a manifest that unpacks to that many zero bytes, with a list that gives its hash.
    void ServeManifestBomb(std::uint32_t unpacked) {
        ZipWriter zip;
        zip.AddZeros("manifest.json", unpacked);
        const std::string manifest = zip.Finish();
        Json list = Json::Parse(Served("BundleData.json")).value();
        list.Set("HASH", Md5Hex(manifest));
        Serve("AOS", manifest);
        Serve("BundleData.json", list.Dump());
    }

    /// Serves a body for a bundle, and lists it with the body's own hash and the size given.
    void ServeBundle(const std::string& name, const Stream& body, double listedSize) {
        Relist(name, Md5Of(body), listedSize);
        Serve(name, body);
    }

    /// The shipped atlas, with the lobby's picture 8192 pixels a side.
    std::string AtlasWithHugeLobby() const {
        return Changed("atlas", "Atlas/Lobby.png",
                       [](const std::string&) { return hostile_media::BlankPicture(8192); });
    }

    /// Serves an atlas that the cache lacks, and lists it at that size.
    void ServeChangedAtlas(double listedSize) {
        ServeBundle("atlas", {.head = Shipped("atlas") + "changed"}, listedSize);
    }

    /// As an older game would have left it: in the cache, under its own hash.
    void PlantInCache(const std::string& name, const std::string& bytes) {
        ASSERT_TRUE(WriteFile(m_Folder.Path("bundles/" + name + "/" + Md5Hex(bytes)), bytes));
    }

    std::string Shipped(const std::string& name) { return m_Bundles.at(name); }

    bool IsCached(const std::string& name, const std::string& bytes) const {
        return std::filesystem::exists(m_Folder.Path("bundles/" + name + "/" + Md5Hex(bytes)));
    }

    /// Serves that many more bundles, of names that the game does not know, which bring the sizes that the list gives
    /// to `setBytes` in all. Each is one stored entry of zeros, which nobody holds whole.
    void ServeMore(int count, std::uint64_t setBytes) {
        std::uint64_t left = setBytes - ShippedBytes();
        for (int i = 0; i < count; ++i) {
            const std::uint64_t bytes = left / static_cast<std::uint64_t>(count - i);
            ServeBundle(fmt::format("more{:02}", i), ZerosBundle(bytes), static_cast<double>(bytes));
            left -= bytes;
        }
    }

    std::uint64_t ShippedBytes() const {
        std::uint64_t shipped = 0;
        for (const auto& [name, bytes] : m_Bundles) shipped += bytes.size();
        return shipped;
    }

    /// A bundle of that many bytes.
    static Stream ZerosBundle(std::uint64_t bytes) {
        constexpr auto kENTRY = "zeros";
        ZipWriter empty;
        empty.AddStoredGap(kENTRY, 0);
        const auto [emptyHead, emptyTail] = empty.FinishAroundGap();
        ZipWriter zip;
        zip.AddStoredGap(kENTRY, static_cast<std::uint32_t>(bytes - emptyHead.size() - emptyTail.size()));
        const auto [head, tail] = zip.FinishAroundGap();
        return {.head = head, .fill = bytes - head.size() - tail.size(), .fillByte = '\0', .tail = tail};
    }

    /// A changed atlas, and two more bundles of twice the pixels of the bound of one picture: the set's pictures pass
    /// their bound together.
    Files PicturesThatArriveTogether() const {
        const auto changed = [](Files& entries) {
            entries[Kelvarine::AssetBundleConstants().BundleTargetDirectory + "Atlas/Changed.json"] = "{}";
        };
        return {{"atlas", ChangeBundle(m_Bundles.at("atlas"), changed)},
                {"pictures0", PicturesBundle("Pictures0/", 2)},
                {"pictures1", PicturesBundle("Pictures1/", 2)}};
    }

    /// A bundle of that many pictures, each at the bound of one.
    std::string PicturesBundle(const std::string& folder, int count) const {
        Files entries;
        for (int i = 0; i < count; ++i) {
            entries[Kelvarine::AssetBundleConstants().BundleTargetDirectory + folder + std::to_string(i) + ".png"] =
                hostile_media::PictureThatLies(2048);
        }
        return Zip(entries);
    }

    /// Publishes the animators with one track of Blue's Idle, the state that the heroes stand in, keyed at so many
    /// times that its file has that many bytes.
    void PublishAnimatorOf(std::size_t bytes) {
        PublishChanged("animator", "Animator/BlueController.controller", [&](const std::string& text) {
            Json controller = Json::Parse(text).value();
            Json states = controller["states"], idle = states["Idle"];
            idle.Set("frame1.active", Json::Object{{"0", true}});
            states.Set("Idle", idle);
            controller.Set("states", states);
            return FilledUp(bytes, R"("frame1.active":{)", R"("0.{:07}":false)")(controller.Dump());
        });
    }

    /// From the chapter tab into a battle of the player's stage, and a few seconds of it, in which the heroes take
    /// their places and the first blows land, with its frames timed: the peak since the start stays within the bound,
    /// and a case that is heard hears the battle.
    void Fight(const std::string& which) {
        const auto began = std::chrono::steady_clock::now();
        FrameClock frames;
        frames.Tick();
        // The tap's two frames count as one.
        Tap("UIChapter.OnTouchStart");
        Until([&] {
            frames.Tick();
            return CanTouch("UIInGame.OnTouchPause");
        });
        EXPECT_TRUE(IsActive("HeroUnit")) << which;
        for (int frame = 0; frame < 3 * Time::kFRAMES_PER_SECOND; ++frame) {
            Step();
            frames.Tick();
        }
        Shot(m_Folder.Path("battle.png"));
        const std::vector<std::string> sounds = GetState().sounds;
        EXPECT_TRUE(!GetParam().isHeard || !sounds.empty()) << which;
        const double peak = PeakMemory::Mebibytes();
        const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - began;
        fmt::print(
            "[ figures  ] {}, {}: in a battle after {:.2f} s more on the clock, frames of up to {:.3f} s, peak "
            "{:.0f} MiB, heard: {}\n",
            GetParam().name, which, wall.count(), frames.Longest(), peak, fmt::join(sounds, " "));
        EXPECT_LT(peak, kMOST_MEBIBYTES) << which;
    }

    /// The same, where the first hero moves or else stands still.
    void FightAndWatchTheFirstHero(const std::string& which, bool isMoving) {
        Fight(which);
        const auto components = Scene::Get().ActiveComponents();
        EXPECT_EQ(
            std::ranges::any_of(components,
                                [](Component* component) {
                                    const auto* animator = dynamic_cast<Animator*>(component);
                                    return animator && animator->GetController() &&
                                           animator->GetController()->file.ends_with("/BlueController.controller");
                                }),
            isMoving)
            << which;
    }

    /// Publishes the atlases with so many sprites more in the lobby's that its list has that many bytes.
    void PublishLobbyAtlasOf(std::size_t bytes) {
        PublishChanged("atlas", "Atlas/Lobby.asset",
                       FilledUp(bytes, R"("sprites":{)", R"("unused{:07}":{{"rect":[0,0,1,1]}})"));
    }

    /// A shipped bundle with one of its files changed.
    std::string Changed(const std::string& bundle, const std::string& asset,
                        const std::function<std::string(std::string)>& change) const {
        const std::string path = Kelvarine::AssetBundleConstants().BundleTargetDirectory + asset;
        return ChangeBundle(m_Bundles.at(bundle), [&](Files& entries) { entries.at(path) = change(entries.at(path)); });
    }

    /// Publishes the shipped set with that bundle so changed.
    void PublishChanged(const std::string& bundle, const std::string& asset,
                        const std::function<std::string(std::string)>& change) {
        PublishBundle(bundle, Changed(bundle, asset, change));
    }

protected:
    HostileServer() {
        Publish(m_Bundles = ShippedSet());
        m_Functions->Post("/onGetServerData", [this](const httplib::Request&, httplib::Response& response) {
            const std::lock_guard lock(m_RecordMutex);
            if (m_RecordStream) return m_Functions.SendStream(response, *m_RecordStream);
            response.set_content(Json(Json::Object{{"result", m_Record}}).Dump(), "application/json");
        });
        m_Launch.settings = Json::Object{{"functions_url", m_Functions.Url()}, {"content_url", m_Server.Url("/")}};
    }

    /// Runs frames until the title or the choice, agreeing to a download on the way, and tells which it was.
    kEND StartAndWatch(const std::string& which) {
        PeakMemory::Reset();
        const double start = Time::Real();
        const auto began = std::chrono::steady_clock::now();
        std::optional<kEND> end;
        FrameClock frames;
        Until(
            [&] {
                frames.Tick();
                if (CanTouch("UITitle.OnTouchToStart")) {
                    end = kEND::Title;
                } else if (CanTouch(kBOX_BUTTON) && ShowsText(kQUESTION)) {
                    ExpectSaneOffer(which);
                    Tap(kBOX_BUTTON, kCONFIRM);
                } else if (CanTouch(kBOX_BUTTON) && ShowsText(kFAILURE)) {
                    end = kEND::Choice;
                } else if (CanTouch(kBOX_BUTTON) && ShowsText(kOUTDATED)) {
                    end = kEND::Outdated;
                }
                return end.has_value();
            },
            kMOST_SECONDS);

        const double seconds = Time::Real() - start;
        const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - began;
        const double peak = PeakMemory::Mebibytes();
        fmt::print(
            "[ figures  ] {}, {}: {} after {:.1f} s of game time ({:.1f} s on the clock, frames of up to {:.2f} s), "
            "peak {:.0f} MiB\n",
            GetParam().name, which, EnumName(*end), seconds, wall.count(), frames.Longest(), peak);
        EXPECT_LT(peak, kMOST_MEBIBYTES) << which;
        return *end;
    }

    /// The download question offers a plain number of megabytes, no more than a set may have.
    void ExpectSaneOffer(const std::string& which) {
        static const std::regex kOFFER(R"((^|[^-0-9.])([0-9]+\.[0-9]{2}) MB)");
        for (const auto& label : GetState().labels) {
            std::smatch offer;
            if (label.text.find(kQUESTION) == std::string::npos) continue;
            EXPECT_TRUE(std::regex_search(label.text, offer, kOFFER) && std::stod(offer[2]) <= kMOST_OFFERED_MEGABYTES)
                << which << ": " << label.text.substr(0, 200);
        }
    }

    /// Draws the lobby and, for a case that is heard, taps two tabs; the peak since the start stays within the bound.
    void LookAndListen(const std::string& which, double framesOnTheWay) {
        const auto began = std::chrono::steady_clock::now();
        Shot(m_Folder.Path("lobby.png"));
        if (GetParam().isHeard) {
            Tap("UILobbyButton.OnTouchShop");
            Wait(0.5f);
            Tap("UILobbyButton.OnTouchChapter");
            Wait(0.5f);
            EXPECT_FALSE(GetState().sounds.empty()) << which;
        }
        Shot(m_Folder.Path("lobby.png"));
        const double peak = PeakMemory::Mebibytes();
        const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - began;
        fmt::print(
            "[ figures  ] {}, {}: in the lobby with frames of up to {:.2f} s on the way, then {:.1f} s more on the "
            "clock, peak {:.0f} MiB\n",
            GetParam().name, which, framesOnTheWay, wall.count(), peak);
        EXPECT_LT(peak, kMOST_MEBIBYTES) << which;
    }

    /// From the title or the choice, to the lobby with the shipped bundles if need be. Gives the longest frame on the
    /// way.
    double GoOnToTheLobby() {
        FrameClock frames;
        frames.Tick();
        const auto until = [&](std::string_view handler) {
            Until([&] {
                frames.Tick();
                return CanTouch(handler);
            });
        };
        // A tap's two frames count as one.
        if (CanTouch(kBOX_BUTTON)) Tap(kBOX_BUTTON, kPLAY_OFFLINE);
        until("UITitle.OnTouchToStart");
        Tap("UITitle.OnTouchToStart");
        until("UIChapter.OnTouchSetting");
        return frames.Longest();
    }

    static std::string Md5Of(const Stream& body) {
        const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
        EVP_DigestInit_ex(context.get(), EVP_md5(), nullptr);
        EVP_DigestUpdate(context.get(), body.head.data(), body.head.size());
        const std::string fill(1 << 20, body.fillByte);
        for (std::uint64_t left = body.fill; left > 0; left -= std::min<std::uint64_t>(left, fill.size())) {
            EVP_DigestUpdate(context.get(), fill.data(), std::min<std::uint64_t>(left, fill.size()));
        }
        EVP_DigestUpdate(context.get(), body.tail.data(), body.tail.size());
        unsigned char digest[EVP_MAX_MD_SIZE];
        unsigned int size = 0;
        EVP_DigestFinal_ex(context.get(), digest, &size);
        std::string hex;
        for (unsigned int i = 0; i < size; ++i) hex += fmt::format("{:02x}", digest[i]);
        return hex;
    }

    Files m_Bundles;
    std::mutex m_RecordMutex;
    std::string m_Record = kHONEST_RECORD;
    std::optional<Stream> m_RecordStream;
    LoopbackServer m_Functions;
};

TEST_P(HostileServer, EveryStartEndsSoonWithLittleMemoryAndThePlayerIntact) {
    if (GetParam().isHeard) setenv("SDL_AUDIODRIVER", "dummy", true);
    m_Launch.wantsAudio = GetParam().isHeard;
    StartInLobby(kPLAYER);
    const Json player = GetState().player;
    GetParam().arrange(*this);

    for (const char* which : {"the start", "the start after it"}) {
        Restart();
        EXPECT_EQ(StartAndWatch(which), GetParam().end) << which;
        if (GetParam().expect) {
            SCOPED_TRACE(which);
            GetParam().expect(*this);
        }
        if (GetParam().end == kEND::Outdated) {
            Tap(kBOX_BUTTON, kQUIT);
            EXPECT_TRUE(HasQuit()) << which;
            continue;
        }
        const double framesOnTheWay = GoOnToTheLobby();
        EXPECT_EQ(GetState().player.Dump(), player.Dump()) << which;
        LookAndListen(which, framesOnTheWay);
        if (GetParam().isHeard) Fight(which);
        if (GetParam().inTheLobby) GetParam().inTheLobby(*this, which);
    }

    // An outdated client only ever leaves; once the server thinks better of it, the player is all there.
    if (GetParam().end == kEND::Outdated) {
        Record(kHONEST_RECORD);
        Restart();
        GoOnToTheLobby();
        EXPECT_EQ(GetState().player.Dump(), player.Dump());
    }
}

using enum kEND;
using std::chrono::milliseconds;
using namespace hostile_media;
constexpr std::uint32_t kHUGE_SIDE = 8192;
constexpr double kTHREE_HOURS = 3 * 3600;
constexpr std::uint64_t kMOST_SET_BYTES = Kelvarine::BundleManager::kMOST_SET_BYTES;
constexpr int kMOST_BUNDLES = Kelvarine::BundleManager::kMOST_BUNDLES;

/// What a case does in the lobby: goes into a battle, and there sees the first hero move or stand still.
const auto kFIGHTS = [](HostileServer& server, const std::string& which) { server.Fight(which); };
const auto kFIRST_HERO_MOVES = [](HostileServer& server, const std::string& which) {
    server.FightAndWatchTheFirstHero(which, true);
};
const auto kFIRST_HERO_STANDS_STILL = [](HostileServer& server, const std::string& which) {
    server.FightAndWatchTheFirstHero(which, false);
};
/// What must hold after a start whose list is no list: nothing but the list was asked for.
const auto kONLY_THE_LIST_ASKED = [](HostileServer& server) {
    EXPECT_EQ(server.TakeAsked(), std::vector<std::string>{"BundleData.json"});
};

const HostileCase kCASES[] = {
    {"AnHonestServer", [](HostileServer&) {}, Title, false, {}, kFIRST_HERO_MOVES},
    {"AnEndlessServerRecord",
     [](HostileServer& server) {
         server.Record(Stream{.head = R"({"result": ")", .fill = Stream::kENDLESS, .announcesLength = false});
     },
     Title},
    {"AServerRecordAByteASecond",
     [](HostileServer& server) {
         const std::string record = R"({"PLATFORM":{"AOS":{"BUNDLE_VERSION":3}}})";
         server.Record(
             Stream{.head = Json(Json::Object{{"result", record}}).Dump(), .piece = 1, .pause = milliseconds(1000)});
     },
     Title},
    {"ATableThatUnpacksToGigabytes",
     [](HostileServer& server) {
         server.PublishBundle("scripts", server.ScriptsWithBomb("HERO_INFO", 4200 * 1000000u));
     }},
    {"ATableThatUnpacksToGigabytesInTheCache",
     [](HostileServer& server) {
         const std::string bomb = server.ScriptsWithBomb("HERO_INFO", 4200 * 1000000u);
         server.PublishBundle("scripts", bomb);
         server.PlantInCache("scripts", bomb);
     }},
    {"ATableThatUnpacksToTwoGigabytes",
     [](HostileServer& server) {
         server.PublishBundle("scripts", server.ScriptsWithBomb("HERO_INFO", 2 * kGIGABYTE));
     }},
    {"AManifestThatUnpacksToTwoGigabytes", [](HostileServer& server) { server.ServeManifestBomb(2 * kGIGABYTE); }},
    {"AnEndlessListWithNoLength",
     [](HostileServer& server) {
         server.Serve(
             "BundleData.json",
             Stream{.head = server.Served("BundleData.json"), .fill = Stream::kENDLESS, .announcesLength = false});
     }},
    {"AListOfTwoHundredMegabytes",
     [](HostileServer& server) {
         server.Serve("BundleData.json", Stream{.head = server.Served("BundleData.json"), .fill = 200000000});
     }},
    {"ABundleFarLongerThanListed",
     [](HostileServer& server) {
         const std::string scripts = server.Shipped("scripts");
         server.ServeBundle("scripts", {.head = scripts, .fill = 300000000, .fillByte = '\0'}, 25000);
     }},
    {"ABundleFarLongerThanListedWithNoLength",
     [](HostileServer& server) {
         const std::string scripts = server.Shipped("scripts");
         server.ServeBundle("scripts", {.head = scripts, .fill = 300000000, .fillByte = '\0', .announcesLength = false},
                            25000);
     }},
    {"ABundleFarLongerThanListedInTheCache",
     [](HostileServer& server) {
         const Stream body{.head = server.Shipped("scripts"), .fill = 300000000, .fillByte = '\0'};
         server.ServeBundle("scripts", body, 25000);
         server.PlantInCache("scripts", body.head + std::string(body.fill, body.fillByte));
     }},
    {"AListAByteASecond",
     [](HostileServer& server) {
         server.Serve("BundleData.json",
                      Stream{.head = server.Served("BundleData.json"), .piece = 1, .pause = milliseconds(1000)});
     }},
    {"ABundleAByteASecond",
     [](HostileServer& server) {
         const std::string scripts = server.Shipped("scripts") + "changed";
         server.ServeBundle("scripts", {.head = scripts, .piece = 1, .pause = milliseconds(1000)},
                            static_cast<double>(scripts.size()));
     }},
    {"AListThatIsJustFastEnoughForEver",
     [](HostileServer& server) {
         const std::string list = server.Served("BundleData.json");
         server.Serve("BundleData.json", Stream{.head = list,
                                                .fill = Kelvarine::BundleManager::kMOST_LIST_BYTES - list.size(),
                                                .piece = 3 << 10,
                                                .pause = milliseconds(1000)});
     }},
    {"ABundleListedBelowNothing", [](HostileServer& server) { server.ServeChangedAtlas(-1); }},
    {"ABundleListedAtTwoToTheSixtySecondBytes",
     [](HostileServer& server) { server.ServeChangedAtlas(std::ldexp(1.0, 62)); }},
    {"ABundleListedAtTenToTheThreeHundredAndEighthBytes",
     [](HostileServer& server) { server.ServeChangedAtlas(1e308); }},
    {"ALobbyPictureOfEightThousandPixelsASide",
     [](HostileServer& server) { server.PublishBundle("atlas", server.AtlasWithHugeLobby()); }},
    {"ALobbyPictureOfEightThousandPixelsASideInTheCache",
     [](HostileServer& server) {
         const std::string atlas = server.AtlasWithHugeLobby();
         server.PublishBundle("atlas", atlas);
         server.PlantInCache("atlas", atlas);
     }},
    {"EveryPictureOfEightThousandPixelsASide",
     [](HostileServer& server) { server.PublishReplaced("atlas", ".png", BlankPicture(kHUGE_SIDE)); }},
    {"PicturesThatClaimEightThousandPixelsASide",
     [](HostileServer& server) { server.PublishReplaced("atlas", ".png", PictureThatLies(kHUGE_SIDE)); }},
    {"AStageNameOfTenMegabytes",
     [](HostileServer& server) {
         // That of the player's stage, which the lobby shows.
         std::string texts = server.Table("STRING_SERVER");
         const std::string name = "2. Sunscorch Dunes";
         std::string letters(10 << 20, 'a');
         for (std::size_t i = 0; i < letters.size(); ++i) letters[i] = static_cast<char>('a' + i * 7 % 26);
         texts.replace(texts.find(name), name.size(), letters);
         server.PublishTable("STRING_SERVER", texts);
     }},
    {"ASetAtItsCeiling",
     [](HostileServer& server) { server.ServeMore(9, kMOST_SET_BYTES); },
     Title,
     false,
     {},
     kFIGHTS},
    // Sets that grow by 30 MiB a bundle: the game holds none of them whole, nor the bundles that it does not know.
    {"ASetWithOneHundredAndEightyMegabytesMore",
     [](HostileServer& server) { server.ServeMore(6, server.ShippedBytes() + (180 << 20)); },
     Title,
     false,
     {},
     kFIGHTS},
    {"ASetWithTwoHundredAndFortyMegabytesMore",
     [](HostileServer& server) { server.ServeMore(8, server.ShippedBytes() + (240 << 20)); },
     Title,
     false,
     {},
     kFIGHTS},
    {"ASetWithFourHundredAndEightyMegabytesMore",
     [](HostileServer& server) { server.ServeMore(16, server.ShippedBytes() + (480 << 20)); }, Choice, false,
     kONLY_THE_LIST_ASKED},
    {"ASetAByteBeyondItsCeiling", [](HostileServer& server) { server.ServeMore(9, kMOST_SET_BYTES + 1); }, Choice,
     false, kONLY_THE_LIST_ASKED},
    {"ASetOfABundleTooMany", [](HostileServer& server) { server.ServeMore(kMOST_BUNDLES + 1 - 6, 8 << 20); }, Choice,
     false, kONLY_THE_LIST_ASKED},
    {"PicturesPastTheSetsBoundInBundlesThatArriveTogether",
     [](HostileServer& server) {
         for (const auto& [name, bundle] : server.PicturesThatArriveTogether()) {
             server.ServeBundle(name, {.head = bundle}, static_cast<double>(bundle.size()));
         }
     },
     Choice, false,
     [](HostileServer& server) {
         for (const auto& [name, bundle] : server.PicturesThatArriveTogether()) {
             EXPECT_FALSE(server.IsCached(name, bundle)) << name;
         }
     }},
    {"EffectsOfThreeHoursOfSilence",
     [](HostileServer& server) { server.PublishReplaced("effect", ".wav", Silence(kTHREE_HOURS, 2000)); }, Choice,
     true},
    {"TwoEffectsOfEightChannelsAt192Kilohertz",
     [](HostileServer& server) {
         const std::string noise = Noise(4.9, 192000, 8, 32);
         server.PublishEach("effect", ".wav", [&](const std::string& name, std::string& effect) {
             if (name == "ButtonClick" || name == "HeroMove") effect = noise;
         });
     },
     Choice, true},
    {"EveryEffectAtTheBoundsOfItsSamples",
     [](HostileServer& server) {
         // Those heard in the lobby and in a battle as long as any may be too; the rest shorter, which keeps the bundle
         // well within its own bound.
         const auto noise = [](double seconds) {
             return Noise(seconds, Bundle::kMOST_EFFECT_RATE, Bundle::kMOST_EFFECT_CHANNELS, Bundle::kMOST_EFFECT_BITS);
         };
         const std::string longest = noise(Bundle::kMOST_EFFECT_SECONDS), shorter = noise(2);
         const std::set<std::string> heard = {"ButtonClick", "HeroMove",     "HeroAttack",  "HeroAttack2",
                                              "EnemyAttack", "EnemyAttack2", "EnemyAttack3"};
         server.PublishEach("effect", ".wav", [&](const std::string& name, std::string& effect) {
             effect = heard.contains(name) ? longest : shorter;
         });
     },
     Title, true},
    {"ServerTextsOfThirtyMegabytes", [](HostileServer& server) { server.PublishMoreTexts(390000); }},
    {"ServerTextsAtTheirBound",
     [](HostileServer& server) {
         const std::string texts = server.Table("STRING_SERVER");
         const std::size_t room =
             (TableCheck::kMOST_TABLE_BYTES - texts.size()) / (HostileServer::TextRow(0).size() + 1);
         server.PublishMoreTexts(std::min(room, TableCheck::kMOST_TABLE_ROWS - Json::Parse(texts)->Items().size()));
     },
     Title},
#ifndef __SANITIZE_ADDRESS__
    // Rows written again and again, which breaks rules that are checked only once every table has been read. Under the
    // sanitizers each of the millions of small pieces of their records has a red zone, and what is freed waits in
    // quarantine, which takes them past any bound that the game itself keeps to.
    {"EveryTableAtItsBound",
     [](HostileServer& server) {
         server.PublishTablesAtTheirBound(
             [](const std::vector<Json>& rows, std::size_t row) { return rows[row % rows.size()].Dump(); });
     }},
#endif
    {"EveryTableAtItsBoundInEmptyRows",
     [](HostileServer& server) { server.PublishTablesAtTheirBound([](const auto&, std::size_t) { return "{}"; }); }},
    {"ATableOfTheMostBytesInTheSmallestValues",
     [](HostileServer& server) {
         std::string zeros = "[";
         while (zeros.size() + 2 < TableCheck::kMOST_TABLE_BYTES) zeros += "0,";
         zeros.back() = ']';
         server.PublishTable("ENEMY_POSITION", zeros);
     }},
    {"TablesThatHoldNothingUsable",
     [](HostileServer& server) { server.PublishTable("PATTERN_INFO", R"([{"NOTHING": 1}])"); }},
    {"TablesWithEveryNumberWrittenAsText",
     [](HostileServer& server) {
         const std::regex number(R"(([:\[,])(-?[0-9][0-9.eE+-]*))");
         for (const char* table : {"ENEMY_INFO", "PATTERN_INFO", "HERO_INFO"}) {
             server.PublishTable(table, std::regex_replace(server.Table(table), number, "$1\"$2\""));
         }
     }},
    {"ABundleVersionThatClimbsOutOfItsFolder",
     [](HostileServer& server) { server.Record(R"({"PLATFORM":{"AOS":{"BUNDLE_VERSION":"../../"}}})"); }, Title},
    {"ANegativeBundleVersion",
     [](HostileServer& server) { server.Record(R"({"PLATFORM":{"AOS":{"BUNDLE_VERSION":-1}}})"); }, Title},
    {"ABundleVersionPastEveryCount",
     [](HostileServer& server) { server.Record(R"({"PLATFORM":{"AOS":{"BUNDLE_VERSION":1e20}}})"); }, Title},
    {"AServerRecordThatIsNoText",
     [](HostileServer& server) {
         // Were it read as a record, it would call this client outdated.
         server.Record(Stream{.head = R"({"result": {"PLATFORM": {"AOS": {"ESSENTIAL_VERSION": 99}}}})"});
     },
     Title},
    {"AStorePageThatIsAScript",
     [](HostileServer& server) {
         server.Record(
             R"~({"PLATFORM":{"AOS":{"BUNDLE_VERSION":3,"ESSENTIAL_VERSION":99,"URL":"javascript:alert(1)"}}})~");
     },
     Outdated},
    {"AStorePageThatIsAFile",
     [](HostileServer& server) {
         server.Record(
             R"({"PLATFORM":{"AOS":{"BUNDLE_VERSION":3,"ESSENTIAL_VERSION":99,"URL":"file:///etc/passwd"}}})");
     },
     Outdated},
    // Each member of an object is read in time of its own, as each item of a list is.
    {"AnAnimatorTrackOfAMegabyteOfKeys",
     [](HostileServer& server) { server.PublishAnimatorOf(AnimatorController::kMOST_BYTES); },
     Title,
     false,
     {},
     kFIRST_HERO_MOVES},
    {"AnAnimatorTrackOfTwoMegabytesOfKeys",
     [](HostileServer& server) { server.PublishAnimatorOf(2 * AnimatorController::kMOST_BYTES); },
     Title,
     false,
     {},
     kFIRST_HERO_STANDS_STILL},
    // About 1.3 million keys, which the entry's bound would let in.
    {"AnAnimatorTrackOfTwentyFiveMegabytesOfKeys",
     [](HostileServer& server) { server.PublishAnimatorOf(25 << 20); },
     Title,
     false,
     {},
     kFIRST_HERO_STANDS_STILL},
    // Far more sizes than a set may have bundles: read whole, then refused.
    {"AListOfAMegabyteOfSizes",
     [](HostileServer& server) {
         const std::string list = server.Served("BundleData.json");
         const std::size_t room = Kelvarine::BundleManager::kMOST_LIST_BYTES - list.size() - 1;
         server.Serve("BundleData.json",
                      WithMembers(list, R"("BUNDLE_SIZE":{)", MembersWithin(R"("unused{:07}":0)", room)));
     }},
    {"AListOfAMegabyteOfMembers",
     [](HostileServer& server) {
         const std::string list = server.Served("BundleData.json");
         const std::size_t room = Kelvarine::BundleManager::kMOST_LIST_BYTES - list.size() - 1;
         server.Serve("BundleData.json", WithMembers(list, "{", MembersWithin(R"("unused{:07}":0)", room)));
     },
     Title},
    {"AServerReplyOfAMegabyteOfMembers",
     [](HostileServer& server) {
         const std::string reply = Json(Json::Object{{"result", HostileServer::kHONEST_RECORD}}).Dump();
         const std::size_t room = platform::CallableFunctions::kMOST_ANSWER_BYTES - reply.size() - 1;
         const std::string full = WithMembers(reply, "{", MembersWithin(R"("unused{:07}":0)", room));
         EXPECT_LE(full.size(), platform::CallableFunctions::kMOST_ANSWER_BYTES);
         server.Record(Stream{.head = full});
     },
     Title},
    {"AServerRecordOfAMegabyteOfMembers",
     [](HostileServer& server) {
         // In the reply, the record is a text, and each of its quotation marks takes two bytes.
         constexpr auto kMEMBER = R"("unused{:07}":0)";
         const std::size_t reply = Json(Json::Object{{"result", HostileServer::kHONEST_RECORD}}).Dump().size();
         const std::size_t room = platform::CallableFunctions::kMOST_ANSWER_BYTES - reply - 1;
         const std::size_t count = room / (Json(fmt::format(fmt::runtime(kMEMBER), 0)).Dump().size() - 2 + 1);
         const std::string record = WithMembers(HostileServer::kHONEST_RECORD, R"("AOS":{)", Members(kMEMBER, count));
         EXPECT_LE(Json(Json::Object{{"result", record}}).Dump().size(),
                   platform::CallableFunctions::kMOST_ANSWER_BYTES);
         server.Record(record);
     },
     Title},
    {"AnAtlasOfAMegabyteOfSprites",
     [](HostileServer& server) { server.PublishLobbyAtlasOf(Atlas::kMOST_BYTES); },
     Title,
     false,
     {},
     [](HostileServer&, const std::string&) { EXPECT_TRUE(Resources::Find<Atlas>("Atlas/Lobby")); }},
    {"AnAtlasOfTwoMegabytesOfSprites",
     [](HostileServer& server) { server.PublishLobbyAtlasOf(2 * Atlas::kMOST_BYTES); },
     Title,
     false,
     {},
     [](HostileServer&, const std::string&) { EXPECT_FALSE(Resources::Find<Atlas>("Atlas/Lobby")); }},
    // A row with a megabyte of keys that no record has: the check refuses the table.
    {"ATableRowOfAMegabyteOfMembers",
     [](HostileServer& server) {
         server.PublishChanged("scripts", "Scripts/HERO_INFO.json", FilledUp(1 << 20, "[{", R"("UNUSED{:07}":0)"));
     }},
};

INSTANTIATE_TEST_SUITE_P(Hostile, HostileServer, testing::ValuesIn(kCASES),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace game
