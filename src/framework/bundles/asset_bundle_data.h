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
    /// The most that the sizes of a set may come to together, and the most bundles that it may have, the manifest
    /// aside. What ships is 6 bundles of 4.8 MiB in all.
    static constexpr std::size_t kMOST_SET_BYTES = 256 << 20;
    static constexpr std::size_t kMOST_BUNDLES = 32;

    /// Nothing unless the text is a list with a plain file name and a proper hash for its manifest, every size that it
    /// gives is a whole number of bytes from 0 to kMOST_BUNDLE_BYTES, and it gives no more than kMOST_BUNDLES sizes of
    /// no more than kMOST_SET_BYTES together.
    static std::optional<AssetBundleData> ParseTo(std::string_view json);

    std::string MANIFEST_NAME;
    BundleHash HASH;
    std::map<std::string, double> BUNDLE_SIZE;  // bytes
    double TOTAL_SIZE = 0;
};

/// The one asset of the manifest bundle: every bundle of the set with its hash.
struct AssetBundleManifest {
    static constexpr const char* kFILE_NAME = "manifest.json";

    /// Null unless every entry has a plain file name and a proper hash, and there are no more than
    /// AssetBundleData::kMOST_BUNDLES.
    static std::shared_ptr<AssetBundleManifest> Decode(AssetStore&, const std::string& path, std::string bytes);

    struct Entry {
        std::string name;
        BundleHash hash;
    };
    std::vector<Entry> bundles;
};

}  // namespace Kelvarine
