#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/assets/asset_store.h"
#include "framework/bundles/bundle_manager.h"
#include "framework/util/text_or_member.h"

namespace engine {
class Atlas;
}

namespace Kelvarine {

/// Loads assets from the application's own resources, or by name from the bundles that BundleManager has loaded.
/// Whatever is not there is null.
class ResourceManager final : public SingletonGameObject<ResourceManager> {
public:
    /// From here on templates, too, find in the bundles what the resources lack.
    void Initialization(std::string_view bundlePath, bool useBundle);
    void DisposeObject() override;

    /// The path has no extension.
    template <Asset T>
    std::shared_ptr<T> LoadResource(std::string_view path) const {
        return Resources::Load<T>(path);
    }

    template <class T>
    std::shared_ptr<T> LoadBundle(TextOrMember bundleName, std::string_view filePath,
                                  std::string_view extension) const {
        if (!m_IsBundle) return nullptr;
        return BundleManager::Instance().LoadBundleObject<T>(ToBundleName(bundleName), AssetName(filePath, extension));
    }

    std::shared_ptr<Atlas> LoadBundleAtlas(TextOrMember bundleName, std::string_view filePath,
                                           std::string_view extension) const;

    /// Answers in a later frame with the text of a file in the shipped folder: an empty one when there is no such file.
    void LoadStreamingAssetsToString(std::string_view path, std::function<void(const std::string&)> callback);

    /// The name of that asset within a bundle.
    std::string AssetName(std::string_view filePath, std::string_view extension) const;

private:
    bool m_IsBundle = false;
    std::string m_BundleTargetDirectory;
};

}  // namespace Kelvarine
