/*
 * Builds the names of bundle assets and reads shipped texts over several frames. Initialization
 * keeps the prefix and the switch and registers a fallback with the resources; the fallback reads
 * both through Instance() at each lookup, so a later Initialization takes effect there too.
 */
#include "framework/resources/resource_manager.h"

#include "engine/draw/atlas.h"
#include "engine/web/web.h"

namespace Kelvarine {
namespace {

// The path is taken by value because the coroutine outlives the call that started it.
Routine ReadShippedText(std::string path, std::function<void(const std::string&)> callback) {
    const auto request = Web::Get().Send({Web::Get().ShippedUrl(path)});
    while (!request->isDone) co_await NextFrame{};
    callback(request->body);
}

}  // namespace

void ResourceManager::Initialization(std::string_view bundlePath, bool useBundle) {
    m_BundleTargetDirectory = bundlePath;
    m_IsBundle = useBundle;

    Resources::Get().SetFallback([](const std::string& path) -> Resources::Location {
        // With bundles off, the empty location tells the resources that there is nowhere else to
        // look.
        if (!Instance().m_IsBundle) return {};
        const std::string assetName = Instance().AssetName(path, "");
        return {BundleManager::Instance().FindBundleWith(assetName), assetName};
    });
}

void ResourceManager::DisposeObject() {
    StopAllRoutines();
    SingletonGameObject::DisposeObject();
}

std::shared_ptr<Atlas> ResourceManager::LoadBundleAtlas(TextOrMember bundleName, std::string_view filePath,
                                                        std::string_view extension) const {
    return LoadBundle<Atlas>(bundleName, filePath, extension);
}

void ResourceManager::LoadStreamingAssetsToString(std::string_view path,
                                                  std::function<void(const std::string&)> callback) {
    // The check comes first because calling an empty std::function would throw.
    if (callback) StartRoutine(ReadShippedText(std::string(path), std::move(callback)));
}

std::string ResourceManager::AssetName(std::string_view filePath, std::string_view extension) const {
    // Plain joining, with no slash added: "Data/" + "Hero" + ".json" gives "Data/Hero.json", so
    // the prefix must bring its own slash.
    return std::string(m_BundleTargetDirectory).append(filePath).append(extension);
}

}  // namespace Kelvarine
