/*
 * Sends requests to a server on this machine and checks what comes back, which addresses are
 * refused and when a request gives up. Send starts a request, and each Poll moves it on and adds
 * one frame to its time, so limits given in seconds are counted in frames. SetPatience sets how
 * long a Poll may really wait for the network: short waits let a long time-out pass quickly. Tests
 * either poll until the request is done or stop after a fixed number of frames.
 */
#include "engine/web/web.h"

#include <gtest/gtest.h>

#include "engine/core/files.h"
#include "engine/core/temp_folder.h"
#include "support/loopback_server.h"

namespace engine {
namespace {

constexpr float kFRAME = 1.0f / 60;

class WebTest : public testing::Test {
protected:
    WebTest() {
        EXPECT_TRUE(WriteFile(m_Folder.Path("shipped/list.json"), "shipped"));
        // Its path begins with the whole path of the shipped folder, so comparing the two without
        // a closing slash would let it through.
        EXPECT_TRUE(WriteFile(m_Folder.Path("shipped-secret"), "secret"));
        m_Web.SetPatience(kFRAME);
    }

    WebRequest Fetch(WebQuery query) {
        // The loop has no bound of its own and relies on the request to finish or fail.
        const auto request = m_Web.Send(std::move(query));
        while (!request->isDone) m_Web.Poll(kFRAME);
        return *request;
    }

    /// Polls for a minute of frames at most.
    WebRequest FetchForAMinute(WebQuery query) {
        const auto request = m_Web.Send(std::move(query));
        // 3600 frames of 1/60 second.
        for (int frames = 0; !request->isDone && frames < 60 * 60; ++frames) m_Web.Poll(kFRAME);
        return *request;
    }

    /// Frame time that passes before the request gives up.
    float SecondsToFail(const WebRequest& request) {
        // Without real waiting, twenty seconds of frames pass almost at once. The setting stays
        // for the rest of the test.
        m_Web.SetPatience(0);
        int frames = 0;
        for (; !request.isDone; ++frames) m_Web.Poll(kFRAME);
        EXPECT_NE(request.error, "");
        // 1200 polls, for example, make 20 seconds.
        return frames * kFRAME;
    }

    TempFolder m_Folder;
    LoopbackServer m_Server;
    // Takes its folder from m_Folder, so it comes after it, and is destroyed before the server and
    // the folder.
    Web m_Web{m_Folder.Path("shipped")};
};

TEST_F(WebTest, PostsItsBodyAndHeadersAndFollowsARedirect) {
    m_Server->Post("/echo", [](const auto& request, auto& response) {
        response.set_content(request.get_header_value("X-Hero") + request.body, "text/plain");
    });
    m_Server->Get("/old", [](const auto&, auto& response) { response.set_redirect("/new"); });
    m_Server->Get("/new", [](const auto&, auto& response) { response.set_content("moved", "text/plain"); });

    // The length is given because the text would otherwise end at the zero byte.
    const std::string binary("a\0b", 3);
    EXPECT_EQ(Fetch({m_Server.Url("/echo"), binary, {"X-Hero: Blue"}}).body, "Blue" + binary);
    EXPECT_EQ(Fetch({m_Server.Url("/old")}).body, "moved");
    EXPECT_EQ(Fetch({m_Server.Url("/none")}).status, 404);
}

TEST_F(WebTest, ReadsNoLocalFileOutsideTheShippedFolder) {
    const std::string shipped = m_Web.ShippedUrl("list.json");
    // The very address that may be fetched directly is refused when a server redirects to it.
    m_Server->Get("/trap", [&](const auto&, auto& response) { response.set_redirect(shipped); });
    EXPECT_EQ(Fetch({shipped}).body, "shipped");

    const std::string secret = m_Folder.Path("shipped-secret");
    // A climb out of the folder, the scheme in either case, a bare path, a redirect and another
    // protocol: each has to end in an error with no body.
    for (const std::string& url : {m_Web.ShippedUrl("../shipped-secret"), "file://" + secret, "FILE://" + secret,
                                   secret, m_Server.Url("/trap"), std::string("ftp://127.0.0.1/list.json")}) {
        const WebRequest answer = Fetch({url});
        EXPECT_NE(answer.error, "") << url;
        EXPECT_EQ(answer.body, "") << url;
    }
}

TEST_F(WebTest, ShowsProgressAndGivesUpAfterTwentySilentSeconds) {
    m_Server->Get("/big",
                  [&](const auto&, auto& response) { m_Server.SendHalf(response, std::string(100, 'x'), true); });
    const auto request = m_Web.Send({m_Server.Url("/big")});
    while (request->progress == 0 && !request->isDone) m_Web.Poll(kFRAME);
    // Half of the body has come and the rest never will, so the silence is counted from here.
    EXPECT_EQ(request->progress, 0.5f);
    EXPECT_NEAR(SecondsToFail(*request), 20, 0.1);
}

TEST_F(WebTest, AnAnswerFailsAsSoonAsItPassesItsCeilingAndNothingOfItIsKept) {
    using Stream = LoopbackServer::Stream;
    // One body fits its ceiling to the byte, one announces 200 MiB, and one has neither an end nor
    // an announced length, so the bytes must be counted as they arrive.
    const std::pair<std::string, Stream> bodies[] = {
        {"/exact", {.fill = 1000}},
        {"/announced", {.fill = 200 << 20}},
        {"/endless", {.fill = Stream::kENDLESS, .announcesLength = false}},
    };
    for (const auto& [path, body] : bodies) {
        m_Server->Get(path, [&, body](const auto&, auto& response) { m_Server.SendStream(response, body); });
    }

    // A ceiling of 1000 admits 1000 bytes. The same body fails below with 999.
    EXPECT_EQ(FetchForAMinute({m_Server.Url("/exact"), {}, {}, 1000}).body.size(), 1000);
    for (const std::string path : {"/exact", "/announced", "/endless"}) {
        const WebRequest answer = FetchForAMinute({m_Server.Url(path), {}, {}, 999});
        // Tells a request that failed from one that was still running when the minute was over.
        EXPECT_TRUE(answer.isDone) << path;
        EXPECT_EQ(answer.error, "The answer is longer than 999 bytes") << path;
        EXPECT_EQ(answer.body, "") << path;
    }
}

TEST_F(WebTest, GivesUpOnAServerThatTricklesItsAnswer) {
    m_Server->Get("/trickle", [&](const auto&, auto& response) {
        // At a byte per millisecond the whole mebibyte would take more than 17 minutes.
        m_Server.SendStream(response, {.fill = 1 << 20, .piece = 1, .pause = std::chrono::milliseconds(1)});
    });
    // Each frame waits a millisecond for the server, which is enough for a byte: never quiet, always too slow.
    m_Web.SetPatience(0.001f);
    const auto request = m_Web.Send({m_Server.Url("/trickle")});
    int frames = 0;
    for (; !request->isDone && frames < 60 * 60; ++frames) m_Web.Poll(kFRAME);
    EXPECT_EQ(request->error, "The server is too slow");
    // The bytes keep coming, so a time-out for silence alone would not end this request.
    EXPECT_NEAR(frames * kFRAME, Web::kSTALL_SECONDS, 0.1);
}

TEST_F(WebTest, GivesUpAfterTenSecondsWithoutAConnection) {
    // A port that is open but never answers the TLS greeting.
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    // The port is left at zero, which lets the system choose a free one; getsockname reads it back
    // below.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), size), 0);
    // The system completes TCP connections to a listening socket by itself. Nothing accepts them
    // here, so the client waits for TLS.
    listen(listener, 1);
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);

    const auto request = m_Web.Send({"https://127.0.0.1:" + std::to_string(ntohs(address.sin_port))});
    EXPECT_NEAR(SecondsToFail(*request), 10, 0.1);
    close(listener);
}

}  // namespace
}  // namespace engine
