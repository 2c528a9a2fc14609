#pragma once

#include "battle/skills/skill_mark.h"
#include "support/battle_test.h"

/// A battle in which nobody moves, so that all damage is a spell's.
class SpellTest : public BattleTest {
protected:
    void StartEmptyField(std::string_view player = kVETERAN) {
        StartBattle(1, 1, player);
        BattleScreen().CancelInvoke();
        RemoveEnemies();
    }

    /// A dummy at a point of the field, whatever its cell.
    static game::EnemyUnit& PlaceDummyAt(engine::Vec2 position) {
        game::EnemyUnit& dummy = PlaceDummy(0, 0);
        dummy.GetNode().SetLocalPosition(position);
        return dummy;
    }

    static game::SkillMark& Aim(game::kHERO hero, int level, engine::Vec2 position) {
        auto& mark = *Kelvarine::PoolManager::Instance().Pop<game::SkillMark>(Battle().UIRoot());
        mark.UpdateSkill(Battle().GetActiveSkillData(static_cast<int>(hero), level));
        mark.GetNode().SetLocalPosition(position);
        return mark;
    }

    static bool Cast(game::SkillMark& mark) {
        const bool isCast = mark.Actuation();
        mark.DisposeObject();
        return isCast;
    }

    /// Screens, and whatever has not gone back to its pool.
    static std::size_t CountObjectsOnField() { return Battle().UIRoot()->Children().size(); }
};
