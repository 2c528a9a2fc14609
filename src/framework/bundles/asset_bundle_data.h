#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/bundle_cache.h"
#include "framework/core/kelvarine.h"

namespace engine {
class AssetStore;
}

namespace Kelvarine {

/// The bundle list, "BundleData.json". It names the manifest, and tells how much there is to download.
struct AssetBundleData {
    /// The most that a bundle's file may have, whatever the list says.
    static constexpr std::size_t kMOST_BUNDLE_BYTES = 64 << 20;

    /// Nothing unless the text is a list with a plain file name and a proper hash for its manifest, and every size that
    /// it gives is a whole number of bytes from 0 to kMOST_BUNDLE_BYTES.
    static std::optional<AssetBundleData> ParseTo(std::string_view json);

    std::string MANIFEST_NAME;
    BundleHash HASH;
    std::map<std::string, double> BUNDLE_SIZE;  // bytes
    double TOTAL_SIZE = 0;
};

/// The one asset of the manifest bundle: every bundle of the set with its hash.
struct AssetBundleManifest {
    static constexpr const char* kFILE_NAME = "manifest.json";

    /// Null unless every entry has a plain file name and a proper hash.
    static std::shared_ptr<AssetBundleManifest> Decode(AssetStore&, const std::string& path, std::string bytes);

    struct Entry {
        std::string name;
        BundleHash hash;
    };
    std::vector<Entry> bundles;
};

}  // namespace Kelvarine
