/*
 * Rolls for talents in the lobby and checks when the gems are taken, which level rises and how the
 * button looks. Both tests reload at the end, so price and level are also confirmed from the
 * stored record.
 */
#include "battle/manager/in_game_manager.h"
#include "data/constants.h"
#include "lobby/talent/ui_talent.h"
#include "support/lobby_test.h"

namespace game {
namespace {

using namespace Constants;

class Talents : public LobbyTest {
protected:
    // Returns once the button can be tapped again, so calls can follow one another without
    // overlapping.
    void Roll() {
        Tap("UITalent.OnTouch");
        Until("UITalent.OnTouch", 5);
    }

    static int SumOfLevels() {
        int sum = 0;
        for (const auto& talent : Player().TALENT) sum += talent->LEVEL;
        return sum;
    }
    static std::string ButtonLook() { return SpriteOf<UITalent>("roll").sprite; }
};

TEST_F(Talents, ARollPaysOnceAtItsEndWhateverIsTouchedMeanwhile) {
    StartInLobby(R"({"ITEM": [{"ITEM_CODE": 510, "QTY": 100}]})");
    Tap("UILobbyButton.OnTouchTalent");
    EXPECT_EQ(ButtonLook(), "set_ui_btn_bagic");
    // Both places are noted before the roll, because the taps must still be sent while the buttons
    // do not respond.
    const Vec2 roll = Locate("UITalent.OnTouch"), shop = Locate("UILobbyButton.OnTouchShop");
    Tap(roll);
    Tap(roll);
    Tap(shop);
    Wait(2.8f);
    // Nearly at the end of the roll and still unpaid: the 100 gems go only when the result
    // appears.
    EXPECT_EQ(Owned(kITEM_GEM), 100);
    EXPECT_TRUE(GetState().Played("TalentSelect"));

    Until("UITalentEffect", 1);
    EXPECT_TRUE(ShowsText("Lv.1"));
    EXPECT_EQ(ButtonLook(), "set_ui_btn_unlock");
    Until([&] { return !IsActive("UITalentEffect"); }, 3);
    Tap(roll);
    EXPECT_TRUE(IsActive("UIShop"));

    Reload();
    EXPECT_EQ(Owned(kITEM_GEM), 0);
    EXPECT_EQ(SumOfLevels(), 1);
}

TEST_F(Talents, TheLastTalentRisesToItsMaximumAndThenNothingIsCharged) {
    StartInLobby(R"({"ITEM": [{"ITEM_CODE": 510, "QTY": 1000}]})");
    const Rows<TalentInfoData> talents = InGameManager::Instance().GetTalentList();
    const auto last = talents.back();
    for (const auto& talent : talents) {
        // With all the others at their maximum, each roll has to raise the last talent.
        if (talent != last) AddRow(Player().TALENT, UserSkillLevelData{talent->INDEX, talent->MAX_LEVEL});
    }
    Tap("UILobbyButton.OnTouchTalent");

    // True only if the text appears under the finger and goes away on release.
    const auto tellsOfItself = [&] {
        Press(Locate("UITalentSlot.OnPress", static_cast<int>(talents.size()) - 1));
        const bool isShown = ShowsText("Ability effects");
        Release();
        return isShown && !ShowsText("Ability effects");
    };
    EXPECT_FALSE(tellsOfItself());
    // Runs MAX_LEVEL + 1 times. With a maximum of 10 that is 11 rolls, of which the last must
    // neither raise the level nor cost gems.
    for (int roll = 0; roll <= last->MAX_LEVEL; ++roll) Roll();
    EXPECT_TRUE(tellsOfItself());
    EXPECT_FALSE(ShowsText("Lv." + std::to_string(last->MAX_LEVEL)));
    EXPECT_EQ(ButtonLook(), "set_ui_btn_unlock");

    Reload();
    EXPECT_EQ(Data().GetTalentLevel(last->INDEX), last->MAX_LEVEL);
    EXPECT_EQ(Owned(kITEM_GEM), 1000 - last->MAX_LEVEL * kVALUE_TALENT_LEVEL_UP_PRICE);
}

}  // namespace
}  // namespace game
