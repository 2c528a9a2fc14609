#pragma once

#include <map>
#include <string>

namespace platform {

/// The attribution service, which ties installs and revenue to where they came from.
class Attribution {
public:
    struct Configuration {
        std::string developerKey;
        std::string appId;
        bool collectsAndroidId = true;
        bool collectsImei = true;
    };

    static Attribution& Get();
    virtual ~Attribution() = default;

    virtual void Start(const Configuration& configuration) = 0;
    virtual std::string DeviceId() const = 0;
    virtual void TrackRichEvent(const std::string& name, const std::map<std::string, std::string>& values) = 0;
    virtual void SetUninstallToken(const std::string& pushToken) = 0;
};

}  // namespace platform
