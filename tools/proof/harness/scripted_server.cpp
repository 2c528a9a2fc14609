/*
 * Stands in for the back end: a call hands back a task, which the switchboard's answer completes
 * with one fixed text or marks as faulted. Install puts such a server into a launch.
 */
#include "proof/harness/scripted_server.h"

#include "data/constants.h"
#include "data/network_manager.h"
#include "platform/switchboard.h"

namespace proof {

using engine::Json;
using namespace platform;

Json ScriptedServer::UsualRecord() {
    constexpr int kCLIENT = game::Constants::kVERSION_CODE;
    const Json client = Json::Object{{"VERSION_CODE", kCLIENT}, {"BUNDLE_VERSION", 6}};
    // The client's version lies between the two: one above the essential, one below the review
    // version.
    const Json platform = Json::Object{{"ESSENTIAL_VERSION", kCLIENT - 1},
                                       {"REVIEW_VERSION", kCLIENT + 1},
                                       {"URL", "https://store.example/five-banners"},
                                       {"BUNDLE_VERSION", 5},
                                       {"VERSION", Json::Array{client}}};
    return Json::Object{{"DT", 1800000000000}, {"PLATFORM", Json::Object{{"AOS", platform}}}};
}

void ScriptedServer::Install(playtest::Launch& launch, std::string answer) {
    // The earlier callback is kept and runs first, since this one takes its place.
    launch.beforeStart = [earlier = launch.beforeStart, server = std::make_shared<ScriptedServer>(std::move(answer))] {
        if (earlier) earlier();
        game::NetworkManager::Instance().SetFunctionsInstance(server);
    };
}

std::shared_ptr<const FunctionTask> ScriptedServer::Call(const std::string&, const FunctionArguments&) {
    const auto task = std::make_shared<FunctionTask>();
    // The lambda shares the task and has its own copy of the answer, so it does not depend on this
    // server.
    Switchboard::Get().Answer(kSERVICE::Functions, [task, answer = m_Answer](bool isWorking) {
        using enum FunctionTask::kSTATE;
        *task = isWorking ? FunctionTask{Completed, answer} : FunctionTask{Faulted};
    });
    return task;
}

}  // namespace proof
