/*
 * Runs the title screen from the first content check to the lobby. The title opens the client
 * check on top of itself and hides its buttons. When the check reports success, the title loads
 * what the bundles hold, starts achievements and the store, and shows the buttons. A failed
 * sign-in shows them as well, without loading anything.
 */
#include "lobby/boot/ui_title.h"

#include "battle/manager/in_game_manager.h"
#include "data/constants.h"
#include "data/data_manager.h"
#include "data/network_manager.h"
#include "data/tables.h"
#include "engine/scene/register.h"
#include "framework/core/game_manager.h"
#include "framework/text/text_manager.h"
#include "lobby/setting/ui_setting.h"
#include "services/achievement_manager.h"
#include "services/iap_manager.h"

namespace game {
namespace {

// Names follow the enumeration's order and ids the order of the table's rows. Reordering one
// without the other shifts the names against the ids.
void StartAchievements() {
    std::vector<std::string> names, ids;
    for (const auto& member : kMEMBERS_OF<kACHIEVEMENT>) names.emplace_back(member.name);
    Rows<AchievementData> rows;
    LoadTable(rows, "ACHIEVEMENT");
    for (const auto& row : rows) ids.push_back(row->AOS_ID);
    AchievementManager::Instance().Initialization(std::move(names), std::move(ids));
}

// The listeners subscribe before the product ids are handed over, so a report that follows at once
// finds them in place.
void StartStore() {
    InGameManager& battle = InGameManager::Instance();
    NetworkManager& network = NetworkManager::Instance();
    IAPManager::OnPurchaseReady.Subscribe(battle, std::bind_front(&InGameManager::PurchaseReady, &battle));
    IAPManager::OnRestore.Subscribe(network, std::bind_front(&NetworkManager::Restore, &network));
    IAPManager::OnPurchaseComplete.Subscribe(network, std::bind_front(&NetworkManager::Purchase, &network));
    IAPManager::Instance().InitProductIds(battle.GetShopPID());
}

}  // namespace

REGISTER_COMPONENT(UILogo);
REGISTER_COMPONENT(UITitle);

void UILogo::EndAnimation() {
    GameManager::Instance().Pop<UILogo>();
}

void UITitle::Initialization() {
    SLayer::Initialization();
    // Hidden until the content is ready; a touch before that would lead to a lobby without data.
    m_RootOfButtons->SetActive(false);
    GameManager::Instance().Push<UIValidClient>(Constants::kPREFAB_UI_VALID_CLIENT);
    ApplySoundSettings(DataManager::Instance().GetSettingData());
}

void UITitle::Notify(EnumValue value) {
    switch (value.As<kNOTIFY>()) {
        case kNOTIFY::SignInFailure: return SignInFailure();
        case kNOTIFY::BundleCheckCompelte: return BundleCheckCompelte();
    }
}

// Needs the bundles loaded, as the server texts and the achievement table come from them. Texts
// and data are read before achievements and the store, and the buttons come last, so the lobby
// can't be reached halfway through.
void UITitle::BundleCheckCompelte() {
    InGameManager& battle = InGameManager::Instance();
    battle.Initialization();
    // Both cameras belong to battle and stay off while the title and lobby are shown.
    battle.SetActiveCamera(kTAG::EffectCamera, false);
    battle.SetActiveCamera(kTAG::InGamePopupCamera, false);

    TextManager::Instance().LoadBundleTextFile(kBUNDLE::Scripts, "Scripts/STRING_SERVER", ".json");
    DataManager::Instance().Initialization();
    StartAchievements();
    StartStore();
    NetworkManager::Instance().ReqADID();
    ShowButtons();
}

void UITitle::OnTouchToStart() {
    GameManager::Instance().Pop<UITitle>();
    GameManager::Instance().Push<UILobby>(Constants::kPREFAB_UI_LOBBY);
}

}  // namespace game
