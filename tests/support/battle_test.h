#pragma once

#include "battle/manager/battle_pools.h"
#include "battle/manager/in_game_manager.h"
#include "battle/screens/ui_in_game.h"
#include "battle/units/enemy_unit.h"
#include "battle/units/hero_unit.h"
#include "framework/core/game_manager.h"
#include "support/lobby_test.h"

/// The whole game, taken straight to any wave, with the means to set up a fight by hand.
class BattleTest : public LobbyTest {
protected:
    using kSTATE = game::kUNIT_STATE;

    /// Past the tutorial, with all five heroes at their first level.
    static constexpr std::string_view kVETERAN = R"({"TUTORIAL": true, "STAGE_NO": 6})";
    /// More health than any test takes off by accident.
    static constexpr int kTOUGH = 1000000;

    /// Returns with the units placed and the wave not started yet.
    void StartBattle(int stage = 1, int wave = 1, std::string_view player = kVETERAN,
                     game::kRUN_BUFF buff = game::kRUN_BUFF::None) {
        StartInLobby(player);
        EnterBattle(stage, wave, buff);
    }

    /// The same from the lobby of a game that is running.
    static void EnterBattle(int stage, int wave, game::kRUN_BUFF buff = game::kRUN_BUFF::None) {
        Battle().InitInGameData(stage);
        for (int passed = 1; passed < wave; ++passed) Battle().MoveToNextWave();
        Battle().PlayGame(buff);
    }

    /// Starts the battle and at once its wave, without the ability that it may offer.
    void StartFight(int stage = 1, int wave = 1, std::string_view player = kVETERAN) {
        StartBattle(stage, wave, player);
        BeginWave();
    }

    /// In the middle of a wave, that hero alone and Ready on its home cell, with nobody else on the field.
    game::HeroUnit& StartAloneAtHome(game::kHERO kept) {
        StartFight();
        game::HeroUnit& hero = KeepOnly(kept);
        RemoveEnemies();
        Toughen(hero);
        BattleGrid().Clear();
        hero.Reposition();
        BattleGrid().SetMoveAble(hero.GetMatrixData(), false);
        return hero;
    }

    static void BeginWave() {
        Kelvarine::GameManager::Instance().Pop<game::UIAbility>();
        BattleScreen().WaveStart();
    }

    static game::InGameManager& Battle() { return game::InGameManager::Instance(); }
    static game::InGameData& RunRecord() { return *Battle().GetInGameData(); }
    static game::UIInGame& BattleScreen() { return Find<game::UIInGame>(); }
    static game::PathFinder& BattleGrid() { return game::PathFinder::Instance(); }

    static game::HeroUnit& Hero(game::kHERO hero) { return *Battle().GetHero(static_cast<int>(hero)); }
    /// Those that are not dead.
    static std::vector<game::HeroUnit*> Heroes() { return Battle().FindUnitOfNotState<game::HeroUnit>(kSTATE::Dead); }
    static std::vector<game::EnemyUnit*> Enemies() {
        return Battle().FindUnitOfNotState<game::EnemyUnit>(kSTATE::Dead);
    }

    /// Takes the wave's enemies off the field, which does not end the wave.
    static void RemoveEnemies() { Battle().DisposeUnit(game::kUNIT_TYPE::Enemy); }
    /// Takes every other hero off the field.
    static game::HeroUnit& KeepOnly(game::kHERO kept) {
        for (game::HeroUnit* hero : Heroes()) {
            if (hero != &Hero(kept)) Battle().DisposeUnit(hero);
        }
        return Hero(kept);
    }

    /// A knight that stands Ready until it is told to search. It is tough, harmless, and takes no critical hits.
    static game::EnemyUnit& PlaceDummy(int row, int col) {
        auto& dummy = *game::GetPoolObject<game::EnemyUnit>(game::Constants::kPREFAB_UNIT_ENEMY_KNIGHT,
                                                            BattleScreen().UnitParent());
        dummy.UpdateUnit(Battle().GetNewEnemyData(101), row, col);
        Battle().AddUnit(&dummy);
        Toughen(dummy);
        dummy.GetData()->Attack = 0;
        return dummy;
    }

    static void Toughen(game::BaseUnit& unit) {
        unit.GetData()->MaxHp = unit.GetData()->Hp = kTOUGH;
        unit.GetData()->CriticalRate = 0;
    }
    static int DamageTaken(const game::BaseUnit& unit) { return unit.GetData()->MaxHp - unit.GetData()->Hp; }

    /// Through any shield.
    static void Kill(game::BaseUnit& unit) {
        if (!unit.IsAlive()) return;
        unit.GetData()->ShieldTime = 0;
        unit.Damage(unit.GetData()->Hp);
    }
    static void KillEnemies() {
        for (game::EnemyUnit* enemy : Enemies()) Kill(*enemy);
    }
    static void KillHeroes() {
        for (game::HeroUnit* hero : Heroes()) Kill(*hero);
    }

    /// No cell is free under a living unit, so that no search hands one out again.
    static void ExpectEveryLivingUnitsCellTaken() {
        for (const game::BaseUnit* unit : Battle().GetUnits()) {
            if (!unit->IsAlive() || unit->GetMatrixData().ROW < 0) continue;
            const game::MatrixData cell = unit->GetMatrixData();
            EXPECT_FALSE(BattleGrid().IsMoveAble(cell))
                << typeid(*unit).name() << " on " << cell.ROW << ", " << cell.COL << " in state "
                << engine::EnumName(unit->GetState());
            EXPECT_NE(BattleGrid().FindEmptyTile(cell), cell);
        }
    }

    /// The shots or effects of that class that are in use.
    template <class T>
    static std::vector<T*> OnField() {
        std::vector<T*> objects = Battle().UIRoot()->GetComponentsInChildren<T>();
        std::erase_if(objects, [](const T* object) { return object->IsInPool(); });
        return objects;
    }

    /// Runs frames until the condition holds, and gives the seconds that took.
    float SecondsUntil(const std::function<bool()>& condition) {
        const std::int64_t start = engine::Time::Frame();
        Until(condition);
        return static_cast<float>(engine::Time::Frame() - start) * engine::Time::kFRAME;
    }
};
