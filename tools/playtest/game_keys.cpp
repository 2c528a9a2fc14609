/*
 * Holds the lookups that depend on the game's own classes and names. The functions that read take
 * what the scene and the managers hold now and return names or JSON copies, with null or an empty
 * list where there is nothing yet. StorePlayer and StoredPlayer are a pair over the preferences:
 * both use the UUID as the key, and one undoes the Base64 that the other asks for.
 */
#include "playtest/game_keys.h"

#include "battle/manager/in_game_manager.h"
#include "battle/units/base_unit.h"
#include "data/data_manager.h"
#include "data/network_manager.h"
#include "engine/core/encoding.h"
#include "engine/scene/scene.h"
#include "framework/core/s_layer.h"
#include "framework/resources/preference_manager.h"
#include "playtest/targets.h"

namespace playtest {

using namespace engine;

bool IsScreen(const Component& component) {
    // These derive from SLayer too, but are pooled parts that come in numbers.
    const std::string_view name = component.ClassName();
    return dynamic_cast<const Kelvarine::SLayer*>(&component) && name != "UIDamage" && name != "UIPopUpButton";
}

std::vector<std::string> ActiveLayers() {
    std::vector<std::string> names;
    for (const Component* component : Scene::Get().ActiveComponents()) {
        if (IsScreen(*component)) names.emplace_back(component->ClassName());
    }
    for (const Node* sheet : Scene::Get().Sheets()) {
        // An entry of the list may be null, so it is tested before use.
        if (sheet && sheet->IsActive()) names.push_back(sheet->Name());
    }
    return names;
}

Json PlayerRecord() {
    const auto& data = game::DataManager::Instance();
    return data.HasUserData() ? ToJson(data.GetUserData()) : Json();
}

Json RunRecord() {
    // Asking for the instance would make one, and looking must change nothing.
    const auto* battle = Scene::Get().FindActive<game::InGameManager>();
    return battle ? ToJson(battle->GetInGameData()) : Json();
}

std::vector<Json> RegisteredUnits() {
    // Found through the scene for the same reason as in RunRecord; without a battle there are no
    // units.
    const auto* battle = Scene::Get().FindActive<game::InGameManager>();
    if (!battle) return {};

    std::vector<Json> units;
    for (const game::BaseUnit* unit : battle->GetUnits()) {
        const game::BaseUnitData& data = *unit->GetData();
        // The unit's own origin, in the design units in which taps are given.
        const Vec2 place = PlaceOnScreen(unit->GetNode(), Vec2{0});
        units.emplace_back(Json::Object{{"class", std::string(unit->ClassName())},
                                        {"state", std::string(EnumName(unit->GetState()))},
                                        {"index", data.INDEX},
                                        {"row", data.MATRIX.ROW},
                                        {"col", data.MATRIX.COL},
                                        {"hp", data.Hp},
                                        {"max_hp", data.MaxHp},
                                        {"x", place.x},
                                        {"y", place.y}});
    }
    return units;
}

void StorePlayer(Json record) {
    const std::string key = game::NetworkManager::Instance().GetSecretUUID();
    // The record is a copy, so the caller's stays as it was. The UUID inside has to match the key
    // under which it is saved.
    record.Set("UUID", key);
    Kelvarine::PreferenceManager::Instance().Save(key, record.Dump(), Kelvarine::EncryptManager::kTYPE::Base64);
}

Json StoredPlayer() {
    const std::string key = game::NetworkManager::Instance().GetSecretUUID();
    const auto text = FromBase64(Kelvarine::PreferenceManager::Instance().LoadString(key));
    // Text that cannot be decoded or parsed ends up as null, not as an error.
    return Json::Parse(text.value_or("")).value_or(Json());
}

bool IsPressEffect(std::string_view className) {
    return className == "UIButtonScale";
}

}  // namespace playtest
