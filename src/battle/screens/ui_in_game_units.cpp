/*
 * Places the units of a battle, finds targets for them and moves the party between waves.
 * InitBattleObject sets up the first wave: enemies, heroes, evil allies and the dragon are taken
 * from their pools, given their data and registered with InGameManager. Later queries go through
 * that register, filtered by unit state, while PathFinder answers for cells and paths. Creating a
 * unit may fail for want of a cell, data or a pooled object, and that unit is then skipped.
 */
#include <algorithm>

#include "battle/manager/battle_pools.h"
#include "battle/manager/in_game_manager.h"
#include "battle/screens/hud/ui_in_game_skill.h"
#include "battle/screens/ui_in_game.h"
#include "battle/units/dragons.h"
#include "battle/units/enemy_unit.h"
#include "battle/units/evil_units.h"
#include "battle/units/hero_unit.h"
#include "data/constants.h"
#include "data/data_manager.h"
#include "engine/core/random.h"
#include "framework/core/game_manager.h"

namespace game {

using namespace Kelvarine;

namespace {

// With ten rows counted from 0, heroes stand in row 10 - 3 = 7, while evil allies ask for the last
// row, 9.
constexpr int kHERO_ROW_FROM_BOTTOM = 3;
constexpr int kPARTY_SPACING = 2;  // columns from one hero, or one evil ally, to the next

/// By kind, from 1.
constexpr const char* kBOSS_TEMPLATES[] = {Constants::kPREFAB_UNIT_ENEMY_BOSS_1, Constants::kPREFAB_UNIT_ENEMY_BOSS_2,
                                           Constants::kPREFAB_UNIT_ENEMY_BOSS_3, Constants::kPREFAB_UNIT_ENEMY_BOSS_4,
                                           Constants::kPREFAB_UNIT_DRAGON_ENEMY};

/// Enemies take no notice of summons, pets and ghosts.
bool IsFoeOf(kUNIT_TYPE searcher, const BaseUnit& unit) {
    // Searchers of the other types, evil allies included, have enemies alone as foes.
    if (searcher != kUNIT_TYPE::Enemy) return unit.IsUnitType(kUNIT_TYPE::Enemy);
    return (unit.IsUnitType(kUNIT_TYPE::Hero) || unit.IsUnitType(kUNIT_TYPE::Evil)) && !unit.IsGhost();
}

int PickHeroIndex(const std::vector<HeroUnit*>& heroes) {
    // A pick needs at least one entry, so an empty list is answered with 0 beforehand.
    return heroes.empty() ? 0 : Random::Pick(heroes)->GetUnitIndex();
}

/// Null for a class that never changes sides.
EvilUnit* PopEvil(int enemyIndex, Node* parent) {
    switch (InGameManager::GetClassType(enemyIndex)) {
        case kCLASS_TYPE::Knight: return PoolManager::Instance().Pop<EvilKnightUnit>(parent);
        case kCLASS_TYPE::Archer: return PoolManager::Instance().Pop<EvilArcherUnit>(parent);
        default: return nullptr;
    }
}

// Living means any state but Dead, and T narrows the search to one kind of unit, as with HeroUnit
// or BasePet.
template <class T>
std::vector<T*> Living() {
    return InGameManager::Instance().FindUnitOfNotState<T>(kUNIT_STATE::Dead);
}

}  // namespace

BaseUnit* UIInGame::FindCloseTarget(MatrixData matrix, kUNIT_TYPE currentType, bool isIgnorePath) {
    // This makes the search more than a query: in a fight without heroes it can open the game-over
    // screen or the result, so callers must be ready for null.
    if (CheckDefeat()) return nullptr;

    std::vector<BaseUnit*> foes = Living<BaseUnit>();
    std::erase_if(foes, [&](const BaseUnit* unit) { return !IsFoeOf(currentType, *unit); });
    // The sort is stable to keep units at equal distance in the order of the register; an ordinary
    // sort could swap them and change the target.
    std::ranges::stable_sort(
        foes, {}, [&](const BaseUnit* foe) { return PathFinder::GetDistance(matrix, foe->GetMatrixData()); });
    // Paths are tested from the nearest foe outwards and only until one is found. If the foe at
    // distance 2 is walled off and one at 5 can be reached, the farther one is returned; with
    // isIgnorePath it is the one at 2.
    for (BaseUnit* foe : foes) {
        if (isIgnorePath || PathFinder::Instance().IsPath(matrix, foe->GetMatrixData())) return foe;
    }
    return nullptr;
}

int UIInGame::GetRandomAliveHero() const {
    return PickHeroIndex(Living<HeroUnit>());
}

int UIInGame::GetRandomDeadHero() const {
    return PickHeroIndex(InGameManager::Instance().FindUnitOfState<HeroUnit>(kUNIT_STATE::Dead));
}

void UIInGame::InitBattleObject() {
    PathFinder::Instance().Clear();
    // The skill bar has to be open before CreateHero, which looks it up to hand over the party.
    GameManager::Instance().Push<UIInGameSkill>(Constants::kPREFAB_UI_INGAME_SKILL);
    // Enemies come first and claim their tiles, so the evil allies, who also ask for empty tiles,
    // are placed around them.
    CreateEnemy(0);
    CreateHero();
    CreateEvil();
    CreateEvilDragon();
    AnnounceWave();
}

void UIInGame::CreateEnemy(int patternNo) {
    InGameManager& battle = InGameManager::Instance();
    for (const Row<EnemyPositionData>& place : battle.GetEnemyPositionList(patternNo)) {
        // Checked before each enemy, so that none is added to a run that has ended in the
        // meantime.
        if (m_Phase == kPHASE::Over) return;
        // The data counts rows and columns from 1 and the grid from 0, so place 3, 5 asks for cell
        // 2, 4. The unit is put on the cell that comes back, not on the one asked for.
        const auto cell = PathFinder::Instance().FindEmptyTile({place->MATRIX.ROW - 1, place->MATRIX.COL - 1});
        Row<EnemyInfoData> data = battle.GetNewEnemyData(place->ENEMY_INDEX);
        // The pool is asked only once both the cell and the data are there, so no unit is taken
        // out and then left unused.
        EnemyUnit* enemy = cell && data ? PopEnemy(place->ENEMY_INDEX) : nullptr;
        if (!enemy) continue;

        enemy->UpdateUnit(std::move(data), cell->ROW, cell->COL);
        battle.AddUnit(enemy);
        if (patternNo != 0) enemy->Search();
    }
}

EnemyUnit* UIInGame::PopEnemy(int enemyIndex) const {
    switch (InGameManager::GetClassType(enemyIndex)) {
        case kCLASS_TYPE::Knight: return GetPoolObject<EnemyUnit>(Constants::kPREFAB_UNIT_ENEMY_KNIGHT, m_RootOfUnit);
        case kCLASS_TYPE::Archer: return GetPoolObject<EnemyUnit>(Constants::kPREFAB_UNIT_ENEMY_ARCHER, m_RootOfUnit);
        case kCLASS_TYPE::Wizard: return GetPoolObject<EnemyUnit>(Constants::kPREFAB_UNIT_ENEMY_WIZARD, m_RootOfUnit);
        // The last digit of the index is the kind of boss: an index ending in 3 gives the third
        // template. Endings of 0 or 6 to 9 give null, and CreateEnemy skips the place.
        case kCLASS_TYPE::Boss: return GetBossUnit(enemyIndex % 10);
    }
    return nullptr;
}

EnemyUnit* UIInGame::GetBossUnit(int index) const {
    if (index < 1 || index > std::ssize(kBOSS_TEMPLATES)) return nullptr;
    return GetPoolObject<EnemyUnit>(kBOSS_TEMPLATES[index - 1], m_RootOfUnit);
}

void UIInGame::CreateHero() {
    InGameManager& battle = InGameManager::Instance();
    const DataManager& player = DataManager::Instance();

    // A locked hero keeps its slot in the skill bar, and its column stays empty.
    std::vector<int> heroIndexList;
    for (const Rows<HeroInfoData> party = battle.GetHeroList(1); const Row<HeroInfoData>& info : party) {
        // The column comes from the number of heroes listed so far, locked ones included. The
        // third of the party stands in column 4 even if the second is locked.
        const int col = kPARTY_SPACING * static_cast<int>(heroIndexList.size());
        heroIndexList.push_back(info->INDEX);
        HeroUnit* hero =
            player.IsHeroLocked(info->INDEX) ? nullptr : PoolManager::Instance().Pop<HeroUnit>(m_RootOfUnit);
        if (!hero) continue;

        const int row = kBATTLE_MAX_MATRIX_ROW - kHERO_ROW_FROM_BOTTOM;
        hero->UpdateUnit(info->Clone(player.GetHeroLevel(info->INDEX)), row, col);
        battle.AddUnit(hero);
    }
    // Done after the loop, when the list holds the whole party. The bar receives the locked heroes
    // as well, which were never popped or registered.
    if (auto* skillBar = GameManager::Instance().GetObject<UIInGameSkill>()) skillBar->UpdateUI(heroIndexList);
}

void UIInGame::CreateEvil() {
    InGameManager& battle = InGameManager::Instance();
    for (int i = 0; const Row<UserQuestKillData>& hunt : DataManager::Instance().GetEvilDatas()) {
        // Columns run 0, 2, 4, 6, 8 and then wrap, so the sixth ally asks for column 0 again and
        // FindEmptyTile has to settle the clash. The counter also advances for an entry that is
        // skipped, which leaves a gap.
        const MatrixData wanted{kBATTLE_MAX_MATRIX_ROW - 1, kPARTY_SPACING * i++ % kBATTLE_MAX_MATRIX_COL};
        const auto cell = PathFinder::Instance().FindEmptyTile(wanted);
        Row<EnemyInfoData> data = battle.GetNewEvilData(hunt->ENEMY_INDEX);
        EvilUnit* ally = cell && data ? PopEvil(hunt->ENEMY_INDEX, m_RootOfUnit) : nullptr;
        if (!ally) continue;

        ally->UpdateUnit(std::move(data), cell->ROW, cell->COL);
        battle.AddUnit(ally);
    }
}

void UIInGame::CreateEvilDragon() {
    // The dragon joins only a player who holds this relic. It is given no cell here, unlike the
    // other units.
    if (!DataManager::Instance().HasItem(Constants::kRELIC_EVIL_BOSS, 1)) return;
    if (auto* dragon = PoolManager::Instance().Pop<EvilDragon>(m_RootOfUnit)) {
        dragon->UpdateUnit();
        InGameManager::Instance().AddUnit(dragon);
    }
}

// Heroes are sent through InGameManager and evil allies one by one, all to the same end point.
// Dead allies stay where they are.
void UIInGame::WalkOut() {
    const Vec2 door = m_TransOfEndPoint->LocalPosition();
    InGameManager::Instance().MoveToHero(door);
    for (EvilUnit* ally : Living<EvilUnit>()) ally->SetMoveEndPoint(door);
}

void UIInGame::RepositionHero() {
    for (HeroUnit* hero : Living<HeroUnit>()) {
        // The starting cell is marked as closed to movement before its hero is sent back, so that
        // paths do not lead through it. Dead heroes are left out, and their cells are not marked
        // here.
        PathFinder::Instance().SetMoveAble(hero->GetFirstMatrixData(), false);
        hero->Reposition();
    }
}

void UIInGame::RepositionHeroPet() {
    // Pets are only repositioned; no cell is closed for them as it is for heroes and evil allies.
    for (BasePet* pet : Living<BasePet>()) pet->Reposition();
}

void UIInGame::RepositionEvil() {
    for (EvilUnit* ally : Living<EvilUnit>()) {
        PathFinder::Instance().SetMoveAble(ally->GetFirstMatrixData(), false);
        ally->Reposition();
    }
}

}  // namespace game
