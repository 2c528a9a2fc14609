/*
 * Sends each call as a JSON POST and reports back through a FunctionTask that the caller polls.
 * Call first asks the Switchboard whether the service works, then Watch looks at the request until
 * it is done and ReadAnswer turns it into the final state. The callbacks hold the task weakly, so
 * the caller's pointer alone keeps a call going.
 */
#include "platform/callable_functions.h"

#include "engine/core/environment.h"
#include "engine/core/mailbox.h"
#include "engine/web/web.h"
#include "platform/switchboard.h"

namespace platform {
namespace {

using namespace engine;

// An argument id of 7 becomes {"data":{"id":"7"}}: values are sent as strings.
std::string RequestBody(const FunctionArguments& arguments) {
    Json data;
    for (const auto& [name, value] : arguments) data.Set(name, value);
    return Json(Json::Object{{"data", data}}).Dump();
}

FunctionTask ReadAnswer(const WebRequest& request) {
    // A body that does not parse is replaced by an empty value, so it ends as Faulted, like an
    // answer without a result.
    const Json answer = Json::Parse(request.body).value_or(Json());
    const Json* result = answer.Find("result");
    if (!request.error.empty() || !result) return {FunctionTask::kSTATE::Faulted};
    const bool isText = result->IsString();
    // A string is handed over without its JSON quotes, while a number such as 12 arrives as the
    // text "12" with isText false.
    return {FunctionTask::kSTATE::Completed, isText ? result->AsString() : result->Dump(), isText};
}

/// Looks at the request once a frame. Letting go of the task lets go of the request, which cancels it.
void Watch(std::shared_ptr<const WebRequest> request, std::weak_ptr<FunctionTask> watched) {
    const auto task = watched.lock();
    if (!task) return;
    if (request->isDone) {
        *task = ReadAnswer(*request);
    } else {
        Mailbox::Get().Post([request, watched] { Watch(request, watched); });
    }
}

/// Calls a function as POST <address>/<name> with {"data": …}, and expects {"result": …}.
class WebFunctions final : public CallableFunctions {
public:
    explicit WebFunctions(std::string address) : m_Address(std::move(address)) {
        // Call puts its own slash before the name.
        if (m_Address.ends_with('/')) m_Address.pop_back();
    }

    std::shared_ptr<const FunctionTask> Call(const std::string& name, const FunctionArguments& arguments) override {
        if (m_Address.empty()) return std::make_shared<FunctionTask>(FunctionTask{FunctionTask::kSTATE::Faulted});

        const auto task = std::make_shared<FunctionTask>();
        const WebQuery query{m_Address + "/" + EscapeUrl(name),
                             RequestBody(arguments),
                             {"Content-Type: application/json"},
                             kMOST_ANSWER_BYTES};
        // The query is captured by copy because the answer may come after Call has returned.
        Switchboard::Get().Answer(kSERVICE::Functions, [query, watched = std::weak_ptr(task)](bool isWorking) {
            const auto wanted = watched.lock();
            if (!wanted) return;
            if (isWorking) return Watch(Web::Get().Send(query), wanted);
            wanted->state = FunctionTask::kSTATE::Faulted;
        });
        return task;
    }

private:
    std::string m_Address;
};

}  // namespace

std::shared_ptr<CallableFunctions> CallableFunctions::DefaultInstance() {
    return std::make_shared<WebFunctions>(Environment::Get().settings["functions_url"].AsString());
}

}  // namespace platform
