/*
 * Ties a pet to its hero through a lease, from set-up on the hero's home cell to removal at a
 * search that finds the hero dead or gone. A conjured pet is set up the same way but kept hidden
 * until its ring of light calls ShowBody, which starts its first search.
 */
#include "battle/units/base_pet.h"

#include "battle/effects/appearance_effects.h"
#include "battle/manager/battle_pools.h"
#include "battle/manager/in_game_manager.h"
#include "battle/units/ally_unit.h"
#include "battle/units/hero_unit.h"
#include "framework/sound/sound_manager.h"

namespace game {

void BasePet::UpdateUnit(Row<HeroInfoData> data, MatrixData matrix, int heroIndex) {
    m_OwnerHero = InGameManager::Instance().GetHero(heroIndex);
    const MatrixData home = m_OwnerHero ? m_OwnerHero->GetFirstMatrixData() : matrix;
    m_TransOfBody->SetActive(true);
    BaseUnit::UpdateUnit(std::move(data), home.ROW, home.COL, kUNIT_TYPE::HeroPet);
    Kelvarine::PlayEffect("HERO2_SKILL_1");
}

void BasePet::Reposition() {
    if (!IsAlive() || !m_OwnerHero) return;
    ClaimCell(PathFinder::Instance().FindEmptyTile(m_OwnerHero->GetFirstMatrixData()));
    SetState(kSTATE::Ready);
    Show();
}

void BasePet::Search() {
    // The pet may have been disposed of in this call, and must not search after that.
    if (!StayWithOwner()) return;
    // Unlike the base search, this one goes after whatever is found, without asking for a solid
    // target.
    m_Target = FindTarget();
    SetState(m_Target ? kSTATE::Move : kSTATE::ReSearch);
}

void BasePet::PlayAttackSound() {
    PlayAllyAttackSound();
}

bool BasePet::MayShareCellWith(const BaseUnit& other) const {
    return &other == m_OwnerHero.Get();
}

bool BasePet::StayWithOwner() {
    // A pet that is no longer alive is not disposed of a second time.
    if (IsAlive() && !(m_OwnerHero && m_OwnerHero->IsAlive())) InGameManager::Instance().DisposeUnit(this);
    return IsAlive();
}

void ConjuredPet::UpdateUnit(Row<HeroInfoData> data, MatrixData matrix, int heroIndex) {
    BasePet::UpdateUnit(std::move(data), matrix, heroIndex);
    // This has to follow the base set-up, which shows the body.
    m_TransOfBody->SetActive(false);
    m_Target = m_OwnerHero.Get();

    if (auto* ring = PopOnField<PetSummonEffect>(GetNode())) {
        // The ring may finish after the pet has gone back to its pool; the lease is null by then.
        ring->UpdateUI(GetDepth(), [pet = Kelvarine::Lease(this)] {
            if (pet) pet->ShowBody();
        });
    }
}

void ConjuredPet::ShowBody() {
    m_TransOfBody->SetActive(true);
    SetState(kSTATE::Search);
}

}  // namespace game
