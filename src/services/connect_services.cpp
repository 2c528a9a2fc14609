#include "services/connect_services.h"

#include "data/enumerations.h"
#include "framework/popups/ui_network_progress.h"
#include "framework/text/text_manager.h"
#include "framework/util/util_manager.h"
#include "platform/sheets/sheets.h"
#include "services/firebase_manager.h"
#include "services/iap_manager.h"
#include "services/mopub_manager.h"
#include "services/tapjoy_manager.h"

namespace game {

using namespace Kelvarine;

void ConnectServices() {
    platform::SheetHost::Get() = {.rootTag = std::string(EnumName(kTAG::UIRoot)),
                                  .localText = [](int id) { return LocalText(id); }};
    UtilManager::Instance().SetLinkOpener(platform::OpenLinkSheet);

    UINetworkProgress::Follow(FirebaseManager::OnConnect);
    UINetworkProgress::Follow(IAPManager::OnConnect);
    UINetworkProgress::Follow(MopubManager::OnConnect);
    UINetworkProgress::Follow(TapjoyManager::OnConnect);

    // The ad service starts with its wrapper. Left to the first ad button, that button would find nothing loaded.
    MopubManager::Instance();
}

}  // namespace game
