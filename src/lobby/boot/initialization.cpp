/*
 * Brings the game up in two halves and can repeat the second. OnCreate prepares the managers and
 * services, then shows the logo, whose closing leads to ReadyToStart. That one sets up sound,
 * local texts and pools before it shows the title. Restart tears the same things down and calls
 * ReadyToStart again, so services are not started twice.
 */
#include "lobby/boot/initialization.h"

#include "data/constants.h"
#include "data/notifications.h"
#include "engine/scene/register.h"
#include "engine/scene/scene.h"
#include "framework/core/game_manager.h"
#include "framework/core/pool_manager.h"
#include "framework/popups/ui_network_progress.h"
#include "framework/popups/ui_toast.h"
#include "framework/resources/resource_manager.h"
#include "framework/sound/sound_manager.h"
#include "framework/text/text_manager.h"
#include "lobby/display/ui_asset_direction.h"
#include "lobby/popups/ui_pop_up.h"
#include "services/analytics_manager.h"
#include "services/apps_flyer_manager.h"
#include "services/facebook_manager.h"
#include "services/firebase_manager.h"
#include "services/iap_manager.h"
#include "services/service_settings.h"
#include "services/tapjoy_manager.h"

namespace game {
namespace {

using namespace Constants;

constexpr Vec2 kDESIGN_SIZE{720, 1280};

/// Toasts, message boxes and flying coins come from pools and are no screens, so closing the screens leaves them up.
/// They go back before their pools go, or they would outlive the language they speak.
void PutBackWhatIsUp() {
    for (Component* component : Scene::Get().ActiveComponents()) {
        // For a component that is no layer this is null, and the three casts below then give null
        // as well.
        auto* layer = dynamic_cast<SLayer*>(component);
        if (dynamic_cast<UIToast*>(layer) || dynamic_cast<UIPopUp*>(layer) || dynamic_cast<UIAssetDirection*>(layer)) {
            layer->DisposeObject();
        }
    }
}

}  // namespace

REGISTER_COMPONENT(Initialization);

void Initialization::OnCreate() {
    // Resources, the screen root and the pools are set up before the services and the first
    // screen, since pushing the logo already needs its prefab and the root.
    ResourceManager::Instance().Initialization(m_AssetBundleConstants->BundleTargetDirectory, true);
    GameManager::Instance().Initialization(kTAG::UIRoot, kDESIGN_SIZE.x, kDESIGN_SIZE.y);
    PoolManager::Instance().Initialization(kTAG::UIRoot);
    StartServices();

    // The game starts whatever the check finds: it can do without the cloud.
    FirebaseManager::Instance().CheckAndFixDependenciesAsync(Guard([this](bool) {
        AnalyticsManager::Instance().AppImplement();
        GameManager::Instance().Push<UILogo>(kPREFAB_UI_LOGO, [this] { ReadyToStart(); });
    }));
}

void Initialization::StartServices() {
    FacebookManager::Instance().Initialization(ServiceSetting(kSETTING_SOCIAL_APP_ID));
    AppsFlyerManager::Instance().Initialization(ServiceSetting(kSETTING_ATTRIBUTION_KEY),
                                                ServiceSetting(kSETTING_PACKAGE_ID));
    FirebaseManager::Instance().Initialization();
}

// Runs after the logo and again after each Restart, so whatever it sets up must either be torn
// down there or bear being set twice.
void Initialization::ReadyToStart() {
    SoundManager& sound = SoundManager::Instance();
    sound.SetAudioSourceForBGMTag(kTAG::AudioSourceForBGM);
    sound.SetAudioSourceForEffectTag(kTAG::AudioSourceForEffect);
    sound.SetAudioSourceForTempTag(kTAG::AudioSourceForHeroMove);
    sound.SetBGMRootPath("Sound/BGM/");
    sound.SetEffectRootPath("Sound/Effect/");

    // Comes before the title, because the client check that the title opens reads its captions
    // from these texts.
    TextManager::Instance().LoadLocalTextFile("Scripts/STRING_LOCAL");

    // The pools are filled before any screen that could ask for a message box is pushed. Restart
    // empties them, which is why they are created here and not in OnCreate.
    PoolManager& pools = PoolManager::Instance();
    pools.Create<UIToast>(kPREFAB_UI_TOAST, 1);
    pools.Create<UIPopUp>(kPREFAB_UI_POPUP, 1);
    pools.Create<UIPopUpButton>(kPREFAB_UI_POPUP_BUTTON, 1);
    pools.Create<UIAssetDirection>(kPREFAB_UI_ASSET_DIRECTION, 1);
    pools.Create<UIAssetSlot>(kPREFAB_UI_ASSET_SLOT, 1);

    GameManager::Instance().Push<UINetworkProgress>(kPREFAB_UI_NETWORK_PROGRESS);
    GameManager::Instance().Push<UITitle>(kPREFAB_UI_TITLE);
    TapjoyManager::Instance().initialization("Offerwall");
}

void Initialization::Restart() {
    // The teardown runs as the callback of Clear, which is given the screens to close first; the
    // content they use is let go after that.
    GameManager::Instance().Clear([this] {
        SoundManager::Instance().DisposeObject();
        IAPManager::Instance().DisposeObject();
        // Drops the loaded bundles, so the title's client check fetches and loads them anew.
        BundleManager::Instance().DisposeObject();
        PutBackWhatIsUp();
        PoolManager::Instance().Clear();
        ReadyToStart();
    });
}

}  // namespace game
