/*
 * Calls a function on a local HTTP server through the real client and checks how the reply ends up
 * in the task. The server sends back whatever body and status the test passes in, so each case
 * writes its own reply. Tasks only make progress while the engine steps, which Await does.
 */
#include "platform/callable_functions.h"

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "platform/switchboard.h"
#include "support/loopback_server.h"

namespace platform {
namespace {

using engine::Json;
using enum FunctionTask::kSTATE;

class Functions : public testing::Test {
protected:
    Functions() {
        // Answers with the body and the status that it is sent.
        m_Server->Post("/api/mirror", [](const httplib::Request& request, httplib::Response& response) {
            const Json data = Json::Parse(request.body).value()["data"];
            response.status = std::stoi(data["status"].AsString());
            response.set_content(data["body"].AsString(), "application/json");
        });
    }

    static auto Call(const std::string& body, const std::string& status = "200") {
        return CallableFunctions::DefaultInstance()->Call("mirror", {{"body", body}, {"status", status}});
    }
    // Gives up after the given number of frames, so a task that never ends leaves its state at
    // Running for the caller to check.
    void Await(const FunctionTask& task, int frames = 600) {
        while (task.state == Running && frames-- > 0) m_Engine.Step();
    }

    // Declared before the engine, whose settings need the server's address, and therefore also
    // destroyed after it.
    LoopbackServer m_Server;
    engine::Engine m_Engine{{.settings = Json::Object{{"functions_url", m_Server.Url("/api/")}}}};
};

TEST_F(Functions, GiveTheResultAsTextAndFaultOnAnythingElse) {
    const struct {
        std::string body, status;
        // A text result arrives bare, while an object arrives as compact JSON. A good body with
        // status 500 still faults.
        FunctionTask expected;
    } kCASES[] = {{R"({"result": "done"})", "200", {Completed, "done"}},
                  {R"({"result": {"DT": 5}})", "200", {Completed, R"({"DT":5})"}},
                  {R"({"result": "done"})", "500", {Faulted}},
                  {R"({"error": "no"})", "200", {Faulted}},
                  {"<html>", "200", {Faulted}}};
    for (const auto& [body, status, expected] : kCASES) {
        const auto task = Call(body, status);
        Await(*task);
        EXPECT_EQ(task->state, expected.state) << body;
        EXPECT_EQ(task->result, expected.result) << body;
    }
}

TEST_F(Functions, WaitOutAStallAndFailOnDemand) {
    Switchboard::Get().SetAll(kCONDITION::Stalled);
    const auto task = Call(R"({"result": 1})");
    Await(*task);
    EXPECT_EQ(task->state, Running);
    Switchboard::Get().SetAll(kCONDITION::Failing);
    // One frame is enough here: the waiting call must notice the changed condition at once.
    Await(*task, 1);
    EXPECT_EQ(task->state, Faulted);
}

}  // namespace
}  // namespace platform
