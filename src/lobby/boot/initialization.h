#pragma once

#include <memory>

#include "framework/bundles/asset_bundle_constants.h"
#include "framework/core/s_object.h"

namespace game {
using namespace Kelvarine;

/// Starts the game. Its first half runs once, when the first scene is made, and leads to the logo; the second leads on
/// to the title, and runs again for every change of language.
class Initialization final : public SObject {
public:
    void ReadyToStart();
    /// Closes every screen, lets go of the content and starts again from the title.
    void Restart();
    void DisposeObject() override {}

private:
    void OnCreate() override;
    static void StartServices();

    std::shared_ptr<AssetBundleConstants> m_AssetBundleConstants;

    BOOST_DESCRIBE_CLASS(Initialization, (SObject), (), (), (m_AssetBundleConstants))
};

}  // namespace game
