#pragma once

#include <string>
#include <vector>

#include "framework/resources/data_asset.h"

namespace Kelvarine {

/// One bundle of the set, by what it is made from.
struct CreateBundleData {
    enum class kBUNDLE_NAME_TYPE { DirectoryName, FileName };
    BOOST_DESCRIBE_NESTED_ENUM(kBUNDLE_NAME_TYPE, DirectoryName, FileName)

    std::string m_Object;
    kBUNDLE_NAME_TYPE m_BundleNameType = kBUNDLE_NAME_TYPE::DirectoryName;
};
BOOST_DESCRIBE_STRUCT(CreateBundleData, (), (m_Object, m_BundleNameType))

/// Describes the set of bundles. The game and the bake both read `BundleTargetDirectory`, and nothing else of it.
struct AssetBundleConstants : DataAsset<AssetBundleConstants> {
    bool UseBundle = true;
    /// The name of every asset in a bundle starts with this.
    std::string BundleTargetDirectory = "Assets/Editor Default Resources/BundleResources/";
    std::string BundleDirectory = "Assets/AssetBundles/";
    std::vector<CreateBundleData> m_List;
};
BOOST_DESCRIBE_STRUCT(AssetBundleConstants, (), (UseBundle, BundleTargetDirectory, BundleDirectory, m_List))

}  // namespace Kelvarine
