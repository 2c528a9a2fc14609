#pragma once

#include <climits>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "battle/manager/in_game_manager.h"
#include "data/constants.h"
#include "data/data_manager.h"
#include "data/network_manager.h"
#include "engine/core/temp_folder.h"
#include "framework/core/game_manager.h"
#include "framework/resources/preference_manager.h"

namespace engine {
class Engine;
}

namespace game {

/// Stands in the layer stack for any screen, and notes the names of what it is told.
class Listener final : public Kelvarine::SLayer {
public:
    void Notify(Kelvarine::EnumValue value) override { heard.append(value.Name()).append(" "); }

    std::string heard;

    BOOST_DESCRIBE_CLASS(Listener, (SLayer), (), (), ())
};

/// A game without screens, with the small tables of tests/data/content loaded and a blank player in memory.
class DataFixture : public testing::Test {
protected:
    static constexpr auto kSTORE_URL = "https://store.example/five-banners";

    DataFixture();
    ~DataFixture() override;

    void SetUp() override { Restart(); }
    /// Ends the game and starts another on the same data folder.
    void Restart();
    void RunSeconds(float seconds);
    /// A preference as another program would find it in the file at this moment.
    std::string ReadFromDisk(const std::string& key) const;

    /// Here they are also the ids that the game services know.
    static std::vector<std::string> AchievementNames();

    static InGameManager& Battle() { return InGameManager::Instance(); }
    static DataManager& Data() { return DataManager::Instance(); }
    static NetworkManager& Network() { return NetworkManager::Instance(); }
    static UserData& User() { return Data().GetUserData(); }

    /// Sets a count behind the managers' backs.
    static void Give(int itemCode, int qty) { FindOrAddRow(User().ITEM, &ItemData::ITEM_CODE, itemCode)->QTY = qty; }
    static void SetTalent(TalentInfoData::kTYPE type, int percent) {
        FindOrAddRow(User().TALENT, &UserSkillLevelData::INDEX, static_cast<int>(type))->LEVEL = percent;
    }

    /// Opens a Listener in the place of a screen.
    template <class Screen>
    static Listener& Listen() {
        auto& screens = Kelvarine::GameManager::Instance();
        screens.Push<Screen>("Prefabs/Listener");
        return *screens.GetUIRoot()->Children().back()->GetComponent<Listener>();
    }

private:
    engine::TempFolder m_Folder;
    std::unique_ptr<engine::Engine> m_Engine;
};

}  // namespace game
