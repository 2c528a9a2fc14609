#pragma once

#include "engine/assets/asset_store.h"
#include "engine/core/record.h"
#include "framework/core/kelvarine.h"

namespace Kelvarine {

/// Makes the record T an asset: one file of content/assets, read by field name.
template <class T>
struct DataAsset {
    static constexpr std::string_view kEXTENSION = ".json";

    static std::shared_ptr<T> Decode(AssetStore&, const std::string& /*path*/, std::string bytes) {
        std::shared_ptr<T> asset;
        FromJson(Json::Parse(bytes).value_or(Json()), asset);
        return asset;
    }
};

}  // namespace Kelvarine
