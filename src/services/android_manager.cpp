/*
 * Calls the activity's methods by name and routes its answers, which come back as messages, to the
 * waiting callback. There is one slot for a boolean answer and one for a text, and each CallMethod
 * that takes a callback fills its slot before calling. A message or a failed call then empties the
 * slot through the matching Receive method.
 */
#include "services/android_manager.h"

namespace game {

void AndroidManager::Initialization() {
    m_JavaObject = &platform::Activity::Get();
    // Dropping the earlier subscription first lets Initialization run again without leaving two
    // handlers.
    m_JavaObject->OnMessage.Unsubscribe(*this);
    m_JavaObject->OnMessage.Subscribe(*this, [this](const std::string& method, const std::string& text) {
        if (method == "ReceiveBooleanCallback") ReceiveBooleanCallback(text);
        if (method == "ReceiveStringCallback") ReceiveStringCallback(text);
    });
}

void AndroidManager::DisposeObject() {
    // From here on TryCall fails, so a later callback gets its failure value at once. Callbacks
    // still pending are dropped without an answer.
    m_JavaObject = nullptr;
    m_ResultBoolean = {};
    m_ResultString = {};
    SingletonGameObject::DisposeObject();
}

bool AndroidManager::TryCall(const std::string& methodName, const Arguments& args) {
    return m_JavaObject && m_JavaObject->Call(methodName, args);
}

void AndroidManager::CallMethod(const std::string& methodName, const Arguments& args) {
    TryCall(methodName, args);
}

void AndroidManager::CallMethod(const std::string& methodName, BooleanCallback callback) {
    CallMethod(methodName, {}, std::move(callback));
}

void AndroidManager::CallMethod(const std::string& methodName, StringCallback callback) {
    CallMethod(methodName, {}, std::move(callback));
}

void AndroidManager::CallMethod(const std::string& methodName, const Arguments& args, BooleanCallback callback) {
    // Stored before the call, because the failure path below takes the callback from this slot,
    // and an answer might arrive during the call itself.
    m_ResultBoolean = std::move(callback);
    if (!TryCall(methodName, args)) ReceiveBooleanCallback("false");
}

void AndroidManager::CallMethod(const std::string& methodName, const Arguments& args, StringCallback callback) {
    m_ResultString = std::move(callback);
    if (!TryCall(methodName, args)) ReceiveStringCallback("");
}

void AndroidManager::RegistLocalPush(int uid, const std::string& title, const std::string& content,
                                     std::int64_t addSec) {
    TryCall("RegistLocalPush", {uid, title, content, addSec});
}

void AndroidManager::UnregistLocalPush(int uid) {
    TryCall("UnregistLocalPush", {engine::Json(uid)});
}

bool AndroidManager::IsInstalled(const std::string& bundleID) const {
    return m_JavaObject && m_JavaObject->HasLaunchIntent(bundleID);
}

void AndroidManager::ReceiveBooleanCallback(const std::string& result) {
    // The slot is emptied before the callback runs, so the callback can itself make a call that
    // fills it again. Only the exact text "true" counts as true.
    if (const auto callback = std::exchange(m_ResultBoolean, {})) callback(result == "true");
}

void AndroidManager::ReceiveStringCallback(const std::string& result) {
    if (const auto callback = std::exchange(m_ResultString, {})) callback(result);
}

}  // namespace game
