/*
 * Plays a social network and a microblog on one computer, with sheets in place of their log-in and
 * compose windows. Both keep their log-in in memory, as made-up ids, and each answers under its
 * own switchboard service. A request first waits for the switchboard, then for the player at the
 * sheet, and then goes through Later again before the caller hears of it. App events are logged
 * directly, whatever the switchboard says.
 */
#include <fmt/core.h>

#include "engine/core/instances.h"
#include "platform/local/analytics_log.h"
#include "platform/local/stand_in.h"
#include "platform/microblog.h"
#include "platform/sheets/sheets.h"
#include "platform/social_network.h"

namespace platform {
namespace {

/// A social network that writes its events to the local log. A log-in lasts until the game ends.
class LocalSocialNetwork final : public SocialNetwork, StandIn<kSERVICE::Social> {
public:
    void Initialize(const std::string&, std::function<void()> onDone) override {
        Later([this, onDone](bool isWorking) {
            // Once set, the flag stays: a later attempt that fails does not undo it. Since onDone
            // is called either way, the caller has to ask IsInitialized for the result.
            m_IsInitialized |= isWorking;
            onDone();
        });
    }
    bool IsInitialized() const override { return m_IsInitialized; }

    void ActivateApp() override { LogLocally("social", "activate"); }
    void LogAppEvent(const std::string& name, float valueToSum) override {
        // A value of 0 counts as no value and is left out of the line.
        LogLocally("social", valueToSum == 0 ? name : fmt::format("{} value={}", name, valueToSum));
    }
    void LogPurchase(float amount, const std::string& currency) override {
        LogLocally("social", fmt::format("purchase amount={} currency={}", amount, currency));
    }

    void LogIn(const std::vector<std::string>&, std::function<void(bool isError)> callback) override {
        Later([this, callback](bool isWorking) {
            // True means an error here, the reverse of the microblog's callback.
            if (!isWorking) return callback(true);
            OpenSignInSheet([this, callback](bool isAccepted) {
                if (isAccepted) m_Token = MakeUniqueId();
                // Turning the sheet down is not an error, so the callback gets false in both
                // cases. The caller tells them apart by AccessToken, which is left as it was after
                // a refusal.
                Later([callback](bool) { callback(false); });
            });
        });
    }
    void LogOut() override { m_Token.clear(); }
    std::string AccessToken() const override { return m_Token; }

private:
    bool m_IsInitialized = false;
    std::string m_Token;
};

/// A microblog that nobody reads: a post is a line in the local log.
class LocalMicroblog final : public Microblog, StandIn<kSERVICE::Microblog> {
public:
    std::optional<Session> CurrentSession() const override { return m_Session; }
    void LogOut() override { m_Session.reset(); }

    void LogIn(Callback callback) override {
        Later([this, callback](bool isWorking) {
            if (!isWorking) return callback(false);
            OpenSignInSheet([this, callback](bool isAccepted) {
                // A refusal leaves an earlier session in place.
                if (isAccepted) m_Session = {MakeUniqueId(), MakeUniqueId()};
                Later([callback, isAccepted](bool) { callback(isAccepted); });
            });
        });
    }

    void Compose(const Post& post, Callback callback) override {
        std::string text = post.message;
        // The message "Hi" with the tags a and b becomes "Hi #a #b". The text is put together
        // before Later, so the answer does not depend on the caller's post still existing.
        for (const std::string& tag : post.hashtags) text += " #" + tag;
        Later([text, callback](bool isWorking) {
            if (!isWorking) return callback(false);
            OpenPostSheet(text, [text, callback](bool isPosted) {
                // Dumping the text as JSON quotes it and escapes its line breaks, so that a post
                // of several lines stays one line in the log.
                if (isPosted) LogLocally("microblog", "post " + engine::Json(text).Dump());
                Later([callback, isPosted](bool) { callback(isPosted); });
            });
        });
    }

private:
    std::optional<Session> m_Session;
};

}  // namespace

SocialNetwork& SocialNetwork::Get() {
    return engine::Instances::Of<LocalSocialNetwork>();
}

Microblog& Microblog::Get() {
    return engine::Instances::Of<LocalMicroblog>();
}

}  // namespace platform
