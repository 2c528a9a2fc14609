/*
 * Carries the game's requests to the desktop: links, mail, clipboard, quitting and screenshots.
 * Web links and mail both end in OpenLink, which prefers the opener the game has set. An action to
 * run on return is kept in the manager and waits on the game's focus event.
 */
#include <fmt/format.h>
#include <sys/utsname.h>

#include "engine/core/environment.h"
#include "engine/core/log.h"
#include "engine/draw/screen.h"
#include "engine/window/desktop.h"
#include "framework/core/game_manager.h"
#include "framework/util/util_manager.h"

namespace Kelvarine {
namespace {

constexpr std::int64_t kMILLISECONDS_PER_DAY = 24 * 60 * 60 * 1000;
constexpr int kMAIL_RULE_LENGTH = 37;

}  // namespace

void UtilManager::OpenURL(const std::string& path, Action resumeCallback) {
    Event<bool>& onFocus = GameManager::OnApplicationFocusEvent;
    // The manager keeps one wait at a time: a new link replaces the earlier one, and an empty path
    // cancels it.
    onFocus.Unsubscribe(*this);
    // With no address the game never loses focus, and the action would run at some unrelated return.
    if (path.empty()) return;

    m_OpenURLCallback = std::move(resumeCallback);
    if (m_OpenURLCallback) {
        onFocus.Subscribe(*this, [this](bool hasFocus) {
            // Losing focus to the link raises the event too, with false, so the wait goes on until
            // the game is back.
            if (!hasFocus) return;
            // Unsubscribing comes before the action, which may open another link and subscribe
            // again; done afterwards, it would remove that new wait.
            GameManager::OnApplicationFocusEvent.Unsubscribe(*this);
            RunOnce(m_OpenURLCallback);
        });
    }
    OpenLink(path);
}

void UtilManager::SendToMail(std::string_view emailAddress, std::string_view subject, std::string_view body,
                             std::string_view uuid, std::string_view loginType, std::string_view bundleVer) const {
    utsname device{};
    uname(&device);
    const std::string rule(kMAIL_RULE_LENGTH, '=');
    const std::string text = fmt::format(
        "{0}\nID : {1}\nDEVICE MODEL : {2}\nVERSION : {3}\nBUNDLE VERSION : {4}\nPLATFORM : {5}\nLOGIN : {6}\n{0}\n{7}",
        rule, uuid, device.machine, GAME_VERSION, bundleVer, device.sysname, loginType, body);
    // Escaping keeps spaces, line breaks and "&" in the subject or body from breaking up the
    // address.
    OpenLink(fmt::format("mailto:{}?subject={}&body={}", emailAddress, EscapeURL(subject), EscapeURL(text)));
}

void UtilManager::OpenLink(const std::string& address) const {
    if (m_LinkOpener) return m_LinkOpener(address);
    Desktop::OpenLink(address);
}

std::string UtilManager::Clipboard() const {
    return Desktop::Clipboard();
}

void UtilManager::SetClipboard(const std::string& text) const {
    Desktop::SetClipboard(text);
}

void UtilManager::KillApp() const {
    Desktop::Quit();
}

void UtilManager::ScreenShot() const {
    // The remainder restarts every UTC day: 90,000,000 gives 3600000.png, so the same millisecond
    // of another day has the same name.
    const auto path = fmt::format("{}/{}.png", Environment::Get().dataFolder, Time::Date() % kMILLISECONDS_PER_DAY);
    if (!SaveScreenshot(path)) Log::Warning("cannot write " + path);
}

}  // namespace Kelvarine
