#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "framework/core/singleton.h"
#include "platform/activity.h"

namespace game {

/// Calls the methods of the application's activity and receives their answers. Until Initialization there is no
/// activity, and every call fails quietly.
class AndroidManager final : public Kelvarine::SingletonGameObject<AndroidManager> {
public:
    using Arguments = platform::Activity::Arguments;
    /// Classes rather than aliases, because a lambda that takes a bool would fit more than one overload.
    struct BooleanCallback : std::function<void(bool)> {};
    struct StringCallback : std::function<void(const std::string&)> {};

    void Initialization();
    void DisposeObject() override;

    void CallMethod(const std::string& methodName, const Arguments& args = {});
    /// A callback replaces the pending one of its kind. It gets false, or an empty text, at once if the call fails.
    void CallMethod(const std::string& methodName, BooleanCallback callback);
    void CallMethod(const std::string& methodName, StringCallback callback);
    void CallMethod(const std::string& methodName, const Arguments& args, BooleanCallback callback);
    void CallMethod(const std::string& methodName, const Arguments& args, StringCallback callback);

    void RegistLocalPush(int uid, const std::string& title, const std::string& content, std::int64_t addSec);
    void UnregistLocalPush(int uid);
    bool IsInstalled(const std::string& bundleID) const;

    void ReceiveBooleanCallback(const std::string& result);
    void ReceiveStringCallback(const std::string& result);

private:
    bool TryCall(const std::string& methodName, const Arguments& args);

    platform::Activity* m_JavaObject = nullptr;
    BooleanCallback m_ResultBoolean;
    StringCallback m_ResultString;
};

}  // namespace game
