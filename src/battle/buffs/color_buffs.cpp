/*
 * Turns a hero index and a buff index into an object on the field. StartColorBuff looks the pair
 * up in kBUFF_OBJECTS, and the row's start mode picks the place and the way in: StartAt for a
 * ColorBuff that is placed once, StartAura for an Aura that is bound to a unit. DropHarmlessRock
 * reads the same table, but always places its object at the given position.
 */
#include "battle/buffs/color_buffs.h"

#include <algorithm>

#include "battle/buffs/auras.h"
#include "battle/manager/battle_pools.h"
#include "battle/manager/in_game_manager.h"
#include "battle/units/enemy_unit.h"
#include "data/constants.h"

namespace game {
namespace {

using namespace Constants;
using engine::Vec2;

// A row with one of the Follow modes needs a template whose component is an Aura, since StartAura
// asks the pool for that type.
enum class kSTART { AtPosition, AtHero, FollowHero, FollowEnemy };

struct BuffObject {
    kHERO hero;
    int index;
    const char* path;
    kSTART start;
};

// Each hero in the table has a row with this index, and all five are FallingBuff kinds, which
// ignore contacts when their damage is 0.
constexpr int kROCK_INDEX = 5;

// A pair may appear once, as the first match wins. A pair with no row, such as Blue 4 or Red 1,
// puts nothing on the field.
constexpr BuffObject kBUFF_OBJECTS[] = {
    {kHERO::Blue, 1, kPREFAB_BUFF_BLUE_LEVEL_1, kSTART::AtPosition},
    {kHERO::Blue, 2, kPREFAB_BUFF_BLUE_LEVEL_2, kSTART::FollowHero},
    {kHERO::Blue, 3, kPREFAB_BUFF_BLUE_LEVEL_3, kSTART::AtHero},
    {kHERO::Blue, 5, kPREFAB_BUFF_BLUE_LEVEL_5, kSTART::AtPosition},
    {kHERO::Red, 3, kPREFAB_BUFF_RED_LEVEL_3, kSTART::AtHero},
    {kHERO::Red, 5, kPREFAB_BUFF_RED_LEVEL_5, kSTART::AtPosition},
    {kHERO::Purple, 2, kPREFAB_BUFF_PURPLE_LEVEL_2, kSTART::AtHero},
    {kHERO::Purple, 5, kPREFAB_BUFF_PURPLE_LEVEL_5, kSTART::AtPosition},
    {kHERO::Green, 1, kPREFAB_BUFF_GREEN_LEVEL_1, kSTART::AtPosition},
    {kHERO::Green, 2, kPREFAB_BUFF_GREEN_LEVEL_2, kSTART::AtHero},
    {kHERO::Green, 5, kPREFAB_BUFF_GREEN_LEVEL_5, kSTART::AtPosition},
    {kHERO::Yellow, 1, kPREFAB_BUFF_YELLOW_LEVEL_1, kSTART::AtHero},
    {kHERO::Yellow, 2, kPREFAB_BUFF_YELLOW_LEVEL_2, kSTART::AtPosition},
    {kHERO::Yellow, 3, kPREFAB_BUFF_YELLOW_LEVEL_3, kSTART::FollowEnemy},
    {kHERO::Yellow, 5, kPREFAB_BUFF_YELLOW_LEVEL_5, kSTART::AtPosition},
};

const BuffObject* FindBuffObject(int heroIndex, int buffIndex) {
    const auto found = std::ranges::find_if(kBUFF_OBJECTS, [&](const BuffObject& object) {
        return static_cast<int>(object.hero) == heroIndex && object.index == buffIndex;
    });
    return found == std::end(kBUFF_OBJECTS) ? nullptr : found;
}

void StartAt(const char* path, int damage, engine::Node& place, Vec2 offset) {
    if (auto* buff = PopOnField<ColorBuff>(path, place, offset)) buff->UpdateData(damage);
}

void StartAura(const char* path, int damage, BaseUnit* bearer) {
    // Meant for FollowEnemy, whose bearer comes from a lookup by id; a hero is passed by address
    // and is never null.
    if (!bearer) return;
    // It hangs on the UI root and not on its bearer, because Follow carries it along by world
    // position.
    if (auto* aura = GetPoolObject<Aura>(path, InGameManager::Instance().UIRoot())) {
        aura->UpdateData(bearer, damage, kVALUE_LASTING_MAGIC_DURATION);
    }
}

}  // namespace

void StartColorBuff(BaseUnit& hero, int buffIndex, int damage, int targetId, Vec2 position) {
    const BuffObject* object = FindBuffObject(hero.GetUnitIndex(), buffIndex);
    if (!object) return;

    auto& manager = InGameManager::Instance();
    switch (object->start) {
        case kSTART::AtPosition: return StartAt(object->path, damage, *manager.UIRoot(), position);
        case kSTART::AtHero: return StartAt(object->path, damage, hero.GetNode(), {0, 0});
        case kSTART::FollowHero: return StartAura(object->path, damage, &hero);
        case kSTART::FollowEnemy: return StartAura(object->path, damage, manager.GetUnit<EnemyUnit>(targetId));
    }
}

void DropHarmlessRock(int heroIndex, Vec2 position) {
    if (const BuffObject* rock = FindBuffObject(heroIndex, kROCK_INDEX)) {
        StartAt(rock->path, 0, *InGameManager::Instance().UIRoot(), position);
    }
}

}  // namespace game
