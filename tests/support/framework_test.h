#pragma once

#include "framework/bundles/asset_bundle_constants.h"
#include "framework/core/game_manager.h"
#include "framework/core/pool_manager.h"
#include "framework/resources/resource_manager.h"
#include "framework/text/text_manager.h"
#include "support/engine_test.h"
#include "support/local_content_check.h"

/// A bare engine with the framework set up as the game sets it up, and the local texts loaded.
class FrameworkTest : public EngineTest {
protected:
    using BundleManager = Kelvarine::BundleManager;
    using kRESULT_TYPE = BundleManager::kRESULT_TYPE;
    enum class kTAG { UIRoot };
    BOOST_DESCRIBE_NESTED_ENUM(kTAG, UIRoot)

    FrameworkTest() {
        m_Root.SetTag("UIRoot");
        m_Resources.Initialization(Kelvarine::AssetBundleConstants().BundleTargetDirectory, true);
        m_Layers.Initialization(kTAG::UIRoot, 720, 1280);
        m_Pools.Initialization(kTAG::UIRoot);
        m_Texts.LoadLocalTextFile("Scripts/STRING_LOCAL");
    }

    /// Runs frames until something holds, for a minute of game time at most.
    void StepUntil(const std::function<bool()>& holds) {
        for (int frames = 0; !holds(); ++frames) {
            if (frames > 60 * engine::Time::kFRAMES_PER_SECOND) throw std::runtime_error("waited in vain");
            Step();
        }
    }

    kRESULT_TYPE LoadShippedBundles() { return ::LoadShippedBundles(m_Engine); }

    Kelvarine::GameManager& m_Layers = Kelvarine::GameManager::Instance();
    Kelvarine::PoolManager& m_Pools = Kelvarine::PoolManager::Instance();
    Kelvarine::ResourceManager& m_Resources = Kelvarine::ResourceManager::Instance();
    Kelvarine::TextManager& m_Texts = Kelvarine::TextManager::Instance();
};
