#include "framework/bundles/asset_bundle_data.h"

#include <cmath>

#include "engine/core/json.h"

namespace Kelvarine {
namespace {

/// Both come from a server. The name becomes part of a path, and the zero hash would let any bytes pass.
std::optional<AssetBundleManifest::Entry> ReadEntry(const Json& name, const Json& hash) {
    const auto version = BundleHash::Parse(hash.AsString());
    if (!IsPlainFileName(name.AsString()) || !version || version->IsZero()) return std::nullopt;
    return AssetBundleManifest::Entry{name.AsString(), *version};
}

}  // namespace

std::optional<AssetBundleData> AssetBundleData::ParseTo(std::string_view json) {
    const Json list = Json::Parse(json).value_or(Json());
    const auto manifest = ReadEntry(list["MANIFEST_NAME"], list["HASH"]);
    if (!manifest) return std::nullopt;

    AssetBundleData data{manifest->name, manifest->hash, {}, list["TOTAL_SIZE"].AsDouble()};
    double setBytes = 0;
    for (const auto& [name, size] : list["BUNDLE_SIZE"].Members()) {
        // The player is asked about the sum, and a download may bring no more than its size.
        const double bytes = size.AsDouble();
        const bool isSize = size.IsNumber() && bytes >= 0 && bytes <= kMOST_BUNDLE_BYTES && bytes == std::floor(bytes);
        if (!isSize) return std::nullopt;
        data.BUNDLE_SIZE[name] = bytes;
        setBytes += bytes;
    }
    // Whole numbers of bytes that are no larger than a bundle add up exactly.
    if (data.BUNDLE_SIZE.size() > kMOST_BUNDLES || setBytes > kMOST_SET_BYTES) return std::nullopt;
    return data;
}

std::shared_ptr<AssetBundleManifest> AssetBundleManifest::Decode(AssetStore&, const std::string&, std::string bytes) {
    const Json json = Json::Parse(bytes).value_or(Json());
    if (!json["bundles"].IsArray()) return nullptr;

    auto manifest = std::make_shared<AssetBundleManifest>();
    if (json["bundles"].Items().size() > AssetBundleData::kMOST_BUNDLES) return nullptr;
    for (const Json& bundle : json["bundles"].Items()) {
        const auto entry = ReadEntry(bundle["name"], bundle["hash"]);
        if (!entry) return nullptr;
        manifest->bundles.push_back(*entry);
    }
    return manifest;
}

}  // namespace Kelvarine
