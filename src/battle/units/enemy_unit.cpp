/*
 * Gives enemies their common life: a search picks a foe and leads to walking or, for wizards,
 * straight to attacking, and death turns into a kill count, a tombstone and loot. The class
 * derived from the unit's index decides sprites, sounds and whether paths matter. Subclasses reuse
 * AcquireTarget and replace Search or Attack where they differ.
 */
#include "battle/units/enemy_unit.h"

#include "battle/manager/battle_pools.h"
#include "battle/manager/in_game_manager.h"
#include "battle/screens/hud/ui_drop.h"
#include "battle/units/enemy_tombstone.h"
#include "data/constants.h"
#include "data/notifications.h"
#include "engine/core/random.h"
#include "framework/core/game_manager.h"
#include "framework/sound/sound_manager.h"

namespace game {

using namespace Kelvarine;

namespace {

std::string_view SpritePrefixOf(kCLASS_TYPE classType) {
    switch (classType) {
        case kCLASS_TYPE::Knight: return "enemy_knight";
        case kCLASS_TYPE::Archer: return "enemy_archer";
        case kCLASS_TYPE::Wizard: return "enemy_wizard";
        default: return "boss";
    }
}

}  // namespace

void EnemyUnit::UpdateUnit(Row<EnemyInfoData> data, int row, int col) {
    // Read before data is moved into the base call, which leaves the pointer unusable here.
    m_ClassType = InGameManager::GetClassType(data->INDEX);
    BaseUnit::UpdateUnit(std::move(data), row, col, kUNIT_TYPE::Enemy);
    RandomIdleSpeed();
}

// The prefix passed in is ignored; the class behind the unit's index decides.
void EnemyUnit::UpdateSprites(std::string_view) {
    BaseUnit::UpdateSprites(SpritePrefixOf(InGameManager::GetClassType(GetUnitIndex())));
}

bool EnemyUnit::AcquireTarget(bool isIgnorePath) {
    m_Target = FindTarget(isIgnorePath);
    if (HasSolidTarget() && m_Target->IsNotState(kSTATE::Revive)) return true;
    SetState(kSTATE::ReSearch);
    return false;
}

void EnemyUnit::Search() {
    const bool isWizard = m_ClassType == kCLASS_TYPE::Wizard;
    if (!AcquireTarget(isWizard)) return;
    // Unlike a hero, an enemy looks for a fresh path at every cell.
    ClearPath();
    // StepMove ends in Search or Attack at each cell, so a walking enemy can change its target
    // between cells.
    SetState(isWizard ? kSTATE::Attack : kSTATE::Move);
}

void EnemyUnit::PlayAttackSound() {
    if (m_ClassType != kCLASS_TYPE::Knight) return PlayEffect(kSOUND_EFFECT::EnemyAttack3);
    PlayEffect(Random::Int(0, 1) == 0 ? kSOUND_EFFECT::EnemyAttack : kSOUND_EFFECT::EnemyAttack2);
}

void EnemyUnit::Dead() {
    // The base must run first: DropLoot counts the enemies not in the Dead state, and this one may
    // no longer be among them. CheckEnemy is notified last, when the loot is already out.
    BaseUnit::Dead();
    InGameManager::Instance().AddEnemyKill(GetUnitIndex());
    LeaveTombstone();
    DropLoot();
    PlayEffect(kSOUND_EFFECT::EnemyDead);
    GameManager::Instance().Notify<UIInGame>(kINGAME_NOTIFY::CheckEnemy);
}

void EnemyUnit::LeaveTombstone() {
    // One below the cell's own depth, so that whoever steps onto the cell while the stone stands is drawn over it.
    if (auto* tombstone = PoolManager::Instance().Pop<EnemyTombstone>(&GetNode())) {
        tombstone->SetPanelDepth(GetDepth() - 1);
    }
}

void EnemyUnit::DropLoot() {
    InGameManager& battle = InGameManager::Instance();
    for (const Row<InGameDropItemData>& due : battle.CheckDropItem()) {
        UIDropItem* item = PopOnField<UIDropItem>(GetNode());
        if (!item) continue;
        item->UpdateUI(due->ITEM_CODE);
        battle.AddDropItem(item);
        PlayEffect(kSOUND_EFFECT::ItemDrop);
    }

    InGameData& run = *battle.GetInGameData();
    // True once no enemy is left in a state other than Dead; TakeDropPiles is told so for both
    // gold and pieces.
    const bool isLast = battle.CheckUnitOfNotState(kUNIT_TYPE::Enemy, kSTATE::Dead) == 0;
    for (const int gold : InGameManager::TakeDropPiles(run.AVAILABLE_GOLD, isLast)) {
        ShowDropAsset<UIDropGold>(Constants::kITEM_GOLD, gold);
    }
    for (const int pieces : InGameManager::TakeDropPiles(run.AVAILABLE_PIECE, isLast)) {
        ShowDropAsset<UIDropPiece>(Constants::kITEM_PIECE, pieces);
    }
}

template <class Pile>
void EnemyUnit::ShowDropAsset(int itemCode, int qty) {
    // Both axes are drawn separately, so piles from one enemy spread out. With a scatter of 30, a
    // pile popped at (100, 50) lands between 70 and 130 across and 20 and 80 up.
    const Vec2 offset{Random::Float(-kDROP_SCATTER, kDROP_SCATTER), Random::Float(-kDROP_SCATTER, kDROP_SCATTER)};
    Pile* pile = PopOnField<Pile>(GetNode());
    if (!pile) return;
    pile->GetNode().SetLocalPosition(pile->GetNode().LocalPosition() + offset);
    pile->UpdateUI(itemCode, qty);
    InGameManager::Instance().AddDropObject(pile);
}

}  // namespace game
