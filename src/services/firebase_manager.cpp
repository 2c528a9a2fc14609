/*
 * Starts the cloud back end and carries its answers to the main thread. The dependency check
 * stores the auth object and moves the state from None to Ing; a later FrameStep turns Ing into
 * Complete and answers the waiting callback. OnMainThread wraps what is handed to the cloud as a
 * callback and reduces the finished task to a bool, which is true when GetErrorMessage has nothing
 * to report.
 */
#include "services/firebase_manager.h"

#include "engine/core/mailbox.h"
#include "platform/game_services.h"

namespace game {

using platform::Cloud;
using platform::CloudTask;

void FirebaseManager::Initialization() {
    platform::GameServices::Get().Activate({.requestsServerAuthCode = true,
                                            .forcesTokenRefresh = false,
                                            .requestsIdToken = true,
                                            .requestsEmail = true,
                                            .hasDebugLog = true});
}

void FirebaseManager::DisposeObject() {
    OnConnect.Clear();
    m_FirebaseAuth = nullptr;
    SingletonGameObject::DisposeObject();
}

void FirebaseManager::CheckAndFixDependenciesAsync(Callback callback) {
    if (m_InitState == kINIT_STATE::Complete) return callback(true);

    m_ActionOfInitFirebase = std::move(callback);
    Cloud::Get().CheckAndFixDependencies(OnMainThread([this](bool isAvailable) {
        if (!isAvailable) return AnswerCheck(false);
        m_FirebaseAuth = &Cloud::Get().DefaultAuth();
        // Only None moves on, so a check that answers after the start is done cannot take Complete
        // back to Ing.
        if (m_InitState == kINIT_STATE::None) m_InitState = kINIT_STATE::Ing;
    }));
}

void FirebaseManager::FrameStep() {
    if (m_InitState != kINIT_STATE::Ing) return;
    m_InitState = kINIT_STATE::Complete;
    AnswerCheck(true);
}

void FirebaseManager::AnswerCheck(bool isUsable) {
    // The callback leaves the member before it runs, so it answers once and may itself start
    // another check.
    if (const Callback callback = std::exchange(m_ActionOfInitFirebase, nullptr)) callback(isUsable);
}

platform::CloudCallback FirebaseManager::OnMainThread(Callback callback) const {
    // The mailbox is fetched here, by the caller, and not inside the lambda, which runs on a cloud
    // thread.
    return [mailbox = engine::Mailbox::Get(), guarded = Callback(Guard(std::move(callback)))](const CloudTask& task) {
        mailbox.Post(std::bind_front(guarded, GetErrorMessage(task).empty()));
    };
}

std::string FirebaseManager::GetErrorMessage(const CloudTask& task) {
    if (task.state == CloudTask::kSTATE::Completed) return {};
    if (task.state == CloudTask::kSTATE::Cancelled) return "cancelled";
    return task.error.empty() ? "unknown error" : task.error;
}

void FirebaseManager::SetPushable(bool enable) {
    // exchange yields the old setting, so repeating the current one returns here and never
    // subscribes twice.
    if (std::exchange(m_IsPush, enable) == enable) return;
    Cloud& cloud = Cloud::Get();
    if (enable) {
        cloud.OnPushToken.Subscribe(*this, std::bind_front(&FirebaseManager::OnTokenReceived, this));
        cloud.OnPushMessage.Subscribe(*this, std::bind_front(&FirebaseManager::OnMessageReceived, this));
    } else {
        cloud.OnPushToken.Unsubscribe(*this);
        cloud.OnPushMessage.Unsubscribe(*this);
    }
}

}  // namespace game
