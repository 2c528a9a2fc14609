#pragma once

#include <filesystem>

#include "engine/assets/bundle.h"
#include "engine/core/files.h"

/// Lets templates find what is in the shipped bundles, without the game's content check, for as long as it lives.
class ShippedBundles {
public:
    /// `assets` is a folder beside the program.
    explicit ShippedBundles(const std::string& assets) {
        using namespace engine;
        const std::string folder = ProgramFolder() + "/" + assets;
        for (const auto& file : std::filesystem::directory_iterator(folder + "/shipped/AOS")) {
            if (auto bundle = Bundle::Open(ReadFile(file.path()).value())) m_Bundles.push_back(std::move(bundle));
        }
        const Json constants = Json::Parse(Resources::Load<TextAsset>("AssetBundleConstants")->text).value();
        Resources::Get().SetFallback([this, prefix = constants["BundleTargetDirectory"].AsString()](const auto& path) {
            for (const auto& bundle : m_Bundles) {
                if (bundle->Contains(prefix + path)) return Resources::Location{bundle.get(), prefix + path};
            }
            return Resources::Location{};
        });
    }
    ShippedBundles(const ShippedBundles&) = delete;
    ~ShippedBundles() { engine::Resources::Get().SetFallback(nullptr); }

private:
    std::vector<std::shared_ptr<engine::Bundle>> m_Bundles;
};
