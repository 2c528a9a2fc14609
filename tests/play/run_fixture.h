#pragma once

#include <string>

#include "battle/screens/hud/ui_in_game_skill.h"
#include "data/constants.h"
#include "data/template_paths.h"
#include "platform/switchboard.h"
#include "support/battle_test.h"

/// A battle whose screens are played with the finger. Any warning along the way fails the test.
class RunScreensTest : public BattleTest {
protected:
    static constexpr int kGOLD = game::Constants::kITEM_GOLD;
    static constexpr int kGEM = game::Constants::kITEM_GEM;
    static constexpr int kFORTUNE = 10000;
    /// A veteran with kFORTUNE of both.
    static constexpr std::string_view kRICH = R"({"TUTORIAL": true, "STAGE_NO": 6,
        "ITEM": [{"ITEM_CODE": 510, "QTY": 10000}, {"ITEM_CODE": 520, "QTY": 10000}]})";

    // Waves of the first stage.
    static constexpr int kABILITY_WAVE = 3;
    static constexpr int kBONUS_WAVE = 5;
    static constexpr int kDEALER_WAVE = 8;
    static constexpr int kVIDEO_REVIVE_WAVE = 10;
    static constexpr int kLAST_WAVE = 12;

    void TearDown() override {
        if (IsStarted()) Look();
    }

    playtest::State Look() {
        playtest::State state = GetState();
        EXPECT_EQ(state.warnings, std::vector<std::string>{});
        return state;
    }

    static Kelvarine::GameManager& Screens() { return Kelvarine::GameManager::Instance(); }

    /// Leaves the present run, if there is one, for a new one on the first stage.
    static void RestartAt(int wave) {
        Screens().Pop<game::UIInGame>();
        EnterBattle(1, wave);
    }

    /// Starts the wave against one harmless enemy who cannot be beaten.
    static game::EnemyUnit& Spar() {
        RemoveEnemies();
        game::EnemyUnit& dummy = PlaceDummy(2, 4);
        BeginWave();
        return dummy;
    }

    static void WinWave() {
        BeginWave();
        KillEnemies();
    }

    void LoseUntilTheCountdown() {
        KillHeroes();
        Until("UIGameOver.OnTouchSpendGem");
        Wait(0.3f);
    }

    static game::UIInGameSkillSlot& Button(game::kHERO hero) {
        const auto buttons = Find<game::UIInGameSkill>().GetNode().GetComponentsInChildren<game::UIInGameSkillSlot>();
        return *buttons.at(static_cast<int>(hero) - 1);
    }

    engine::Vec2 ButtonPlace(game::kHERO hero) const {
        return Locate("UIInGameSkillSlot.OnPress", static_cast<int>(hero) - 1);
    }

    void CastAt(game::kHERO hero, const game::BaseUnit& target) {
        Drag(ButtonPlace(hero), target.GetNode().LocalPosition());
    }

    void WatchTheAd() {
        TapWhenReady("AdSheet.OnAccept");
        Step(3);
    }

    void SkipTheAd() {
        TapWhenReady("AdSheet.OnDecline");
        Step(3);
    }

    static void SetAds(platform::kCONDITION condition) {
        platform::Switchboard::Get().Set(platform::kSERVICE::Ads, condition);
    }

    /// The shop is over the battle and has hidden `screen`; stays there a while, and leaves.
    void BrowseTheShopOver(std::string_view screen) {
        Until("UIShop.OnEscapeEvent", 1);
        EXPECT_FALSE(IsActive(screen));
        EXPECT_FALSE(IsActive("HeroUnit"));
        Wait(12);
        EXPECT_FALSE(CanTouch("UIInGame.OnTouchPause"));
        Tap("UIShop.OnEscapeEvent");
        EXPECT_FALSE(IsActive("UIShop"));
        EXPECT_TRUE(IsActive(screen));
    }
};
