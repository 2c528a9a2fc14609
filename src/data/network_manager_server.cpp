#include <cmath>

#include "data/arithmetic.h"
#include "data/data_manager.h"
#include "data/network_manager.h"
#include "engine/core/time.h"
#include "framework/core/game_manager.h"
#include "platform/advertising_id.h"
#include "services/apps_flyer_manager.h"

namespace Kelvarine {
class UINetworkProgress;
}

namespace game {
namespace {

using Kelvarine::GameManager;
using Kelvarine::UINetworkProgress;
using platform::FunctionTask;

constexpr double kFUNCTION_TIME_OUT = 10;  // seconds

}  // namespace

void NetworkManager::ReqGetServerData(std::function<void(bool isError)> callback) {
    GameManager::Instance().Show<UINetworkProgress>();
    const auto answer = [callback](const std::string& result, bool isError) {
        GameManager::Instance().Hide<UINetworkProgress>();
        const bool isAccepted = !isError && DataManager::Instance().SetServerData(result);
        if (callback) callback(!isAccepted);
    };
    // The record comes as a text; anything else in its place is not the record.
    StartRoutine(RequestFunction("onGetServerData", {}, answer, kANSWER::Text));
}

void NetworkManager::ReqADID() {
    platform::RequestAdvertisingId(Guard([this](const platform::AdvertisingId& answer) {
        const std::string& id = answer.id;
        if (!answer.error.empty() || id == kEMPTY_ID || id == DataManager::Instance().GetUserData().ADID) return;

        const platform::FunctionArguments arguments{{"UUID", AppsFlyerManager::Instance().GetDeviceId()}, {"ADID", id}};
        StartRoutine(RequestFunction("onUpdateADID", arguments, [id](const std::string&, bool isError) {
            if (!isError) DataManager::Instance().GetUserData().ADID = id;
        }));
    }));
}

engine::Routine NetworkManager::RequestFunction(std::string function, platform::FunctionArguments dic,
                                                FunctionCallback callback, kANSWER expected) {
    const auto task = FunctionsInstance().Call(function, dic);
    const double deadline = engine::Time::Real() + kFUNCTION_TIME_OUT;
    // Even a call that fails at once answers in a later frame, when its caller has finished setting itself up.
    do {
        co_await engine::NextFrame{};
    } while (task->state == FunctionTask::kSTATE::Running && engine::Time::Real() < deadline);

    const bool isError = IsError(*task) || task->result.empty() || (expected == kANSWER::Text && !task->isText);
    if (callback) callback(isError ? std::string() : task->result, isError);
}

bool NetworkManager::IsError(const FunctionTask& task) {
    return task.state != FunctionTask::kSTATE::Completed;
}

platform::CallableFunctions& NetworkManager::FunctionsInstance() {
    if (!m_Functions) m_Functions = platform::CallableFunctions::DefaultInstance();
    return *m_Functions;
}

std::int64_t NetworkManager::GetCurrentUTCTime() const {
    const DataManager& data = DataManager::Instance();
    return ClampedAdd(data.GetServerDT(), std::llround(data.GetSecondsSinceServerDT() * 1000));
}

}  // namespace game
