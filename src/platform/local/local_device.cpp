/*
 * Stands in for a phone's services on a computer: attribution events and activity calls become
 * lines in the local log, and the advertising id is worked out from the device id. Attribution
 * writes at once without asking the switchboard, while sharing and the advertising id wait for the
 * answer of the Device service. A share goes from Call to the post sheet, and its result comes
 * back as a message.
 */
#include <fmt/core.h>

#include "engine/core/encoding.h"
#include "engine/core/instances.h"
#include "engine/storage/preferences.h"
#include "platform/activity.h"
#include "platform/advertising_id.h"
#include "platform/attribution.h"
#include "platform/local/analytics_log.h"
#include "platform/local/stand_in.h"
#include "platform/sheets/sheets.h"

namespace platform {
namespace {

/// An attribution service that writes its events to the local log.
class LocalAttribution final : public Attribution {
public:
    void Start(const Configuration& configuration) override { Log("start app=" + configuration.appId); }
    std::string DeviceId() const override { return engine::Preferences::Get().DeviceId(); }
    void SetUninstallToken(const std::string&) override { Log("uninstall_tracking"); }

    void TrackRichEvent(const std::string& name, const std::map<std::string, std::string>& values) override {
        std::string line = name;
        // The map hands out its keys in sorted order, so equal events give equal lines: "buy" with
        // b=2 and a=1 becomes "buy a=1 b=2".
        for (const auto& [key, value] : values) line += fmt::format(" {}={}", key, value);
        Log(line);
    }

private:
    static void Log(std::string_view event) { LogLocally("attribution", event); }
};

/// An activity with no phone around it: it notes its calls, shares to nobody, and finds no other application.
class LocalActivity final : public Activity, StandIn<kSERVICE::Device> {
public:
    bool Call(const std::string& method, const Arguments&) override {
        if (method == "ShareWithFacebook") {
            // Call returns true before the player has decided anything. The outcome follows as an
            // "OnPostResult" message.
            Share();
        } else if (method != "InitFacebook" && method != "RegistLocalPush" && method != "UnregistLocalPush") {
            // An unknown method leaves before the log line, so the log holds just the calls that
            // were accepted.
            return false;
        }
        LogLocally("activity", method);
        return true;
    }
    bool HasLaunchIntent(const std::string&) const override { return false; }

private:
    void Share() {
        Later([this](bool isWorking) {
            if (!isWorking) return OnMessage("OnPostResult", "Error");
            // The empty text makes OpenPostSheet leave the template's own text in place.
            OpenPostSheet("", [this](bool isPosted) {
                // The flag of this second answer is ignored, because the player's choice is
                // already made and must be reported as it is.
                Later([this, isPosted](bool) { OnMessage("OnPostResult", isPosted ? "Success" : "Cancel"); });
            });
        });
    }
};

/// Always the same for one data folder, and no way back to its device id.
std::string LocalAdvertisingId() {
    std::string id = engine::Md5Hex("advertising " + engine::Preferences::Get().DeviceId());
    // Ascending order matters, since each position counts the dashes put in before it. The 32
    // digits of the hash become groups of 8, 4, 4, 4 and 12, 36 characters in all.
    for (const std::size_t position : {8, 13, 18, 23}) id.insert(position, 1, '-');
    return id;
}

}  // namespace

Attribution& Attribution::Get() {
    return engine::Instances::Of<LocalAttribution>();
}

Activity& Activity::Get() {
    return engine::Instances::Of<LocalActivity>();
}

void RequestAdvertisingId(std::function<void(const AdvertisingId&)> callback) {
    Switchboard::Get().Answer(kSERVICE::Device, [callback = std::move(callback)](bool isWorking) {
        callback(isWorking ? AdvertisingId{.id = LocalAdvertisingId()} : AdvertisingId{.error = "unavailable"});
    });
}

}  // namespace platform
