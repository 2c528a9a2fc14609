/*
 * Checks who holds a grid cell when units share it, leave it, die on it or arrive without walking.
 * A unit's matrix cell changes as soon as it is given a path, and the grid has to mark that cell
 * as taken for as long as a living unit claims it. The plain tests follow the Blue hero and its
 * pet. The parameterized ones put a holder on the hero's home, bring a newcomer there, and then
 * watch the fight frame by frame for units that stay on one cell.
 */
#include <map>

#include "battle/units/evil_units.h"
#include "battle/units/hero_summon.h"
#include "battle/units/pets.h"
#include "support/battle_test.h"

namespace game {
namespace {

constexpr int kOWNER = static_cast<int>(kHERO::Blue);

/// The Blue hero alone and Ready on its home cell, in the middle of a wave with nobody else on the field.
class CellsTest : public BattleTest {
protected:
    void SetUp() override { m_Hero = &StartAloneAtHome(kHERO::Blue); }

    // The hero's first cell, which stays the same when the hero walks off or dies elsewhere.
    MatrixData Home() const { return m_Hero->GetFirstMatrixData(); }

    // Borrowed from the battle and set afresh for each test; the fixture does not delete it.
    HeroUnit* m_Hero = nullptr;
};

TEST_F(CellsTest, APetAndItsOwnerShareTheCellUntilTheLastOfThemHasLeft) {
    Battle().SummonPet<HeroSuperPetA>(10, kOWNER, 18);
    // With no living pet in the result, at(0) throws and the test fails here.
    BasePet& pet = *Battle().FindUnitOfNotState<BasePet>(kSTATE::Dead).at(0);
    const MatrixData cell = Home();
    ASSERT_EQ(pet.GetMatrixData(), cell);
    ExpectEveryLivingUnitsCellTaken();

    // The claim moves at once, before the pet has taken a step, so the cells are compared without
    // running a frame.
    pet.AddPath(cell.ROW - 1, cell.COL);
    ASSERT_EQ(pet.GetMatrixData(), (MatrixData{cell.ROW - 1, cell.COL}));
    EXPECT_FALSE(BattleGrid().IsMoveAble(cell)) << "freed under the owner, who stays";
    ExpectEveryLivingUnitsCellTaken();

    // The pet has already left, so the owner was the last on the cell and its death must free it.
    Kill(*m_Hero);
    EXPECT_TRUE(BattleGrid().IsMoveAble(cell)) << "no invisible wall once both have gone";
    EXPECT_FALSE(BattleGrid().IsMoveAble(pet.GetMatrixData()));
}

/// Who stands on the cell when another unit comes to it without walking there.
enum class kHOLDER { Warrior, Ally, Enemy };
/// How that other unit comes.
enum class kARRIVAL { RevivedHome, GhostOnGrave, PetAtOwnersHome, EnemyPlaced };

// One case of the suite, whose name becomes the suffix of the test's name.
struct Arrival {
    const char* name;
    kARRIVAL arrival;
    kHOLDER holder;
};

class HeldCellTest : public CellsTest, public testing::WithParamInterface<Arrival> {
protected:
    /// Puts the holder on the hero's home, has the other unit come there, and gives the newcomer and the holder.
    std::pair<BaseUnit*, BaseUnit*> Arrive() {
        const MatrixData home = Home();
        // Walled in from above, as in a crowd, a hero on its home row cannot march off.
        BattleGrid().SetMoveAble(home.ROW - 1, home.COL, false);
        // Each case keeps the same order: the hero gives up its home, the holder takes it, and
        // only then does the other unit arrive. With the last two swapped, the holder would be the
        // one to give way.
        switch (GetParam().arrival) {
            case kARRIVAL::RevivedHome: {
                Kill(*m_Hero);
                BaseUnit& holder = Hold(home);
                m_Hero->Revive();
                return {m_Hero, &holder};
            }
            case kARRIVAL::GhostOnGrave: {
                Kill(*m_Hero);
                BaseUnit& holder = Hold(home);
                // Sixty seconds outlast the whole test, so the ghost does not fade while it is
                // being watched.
                m_Hero->EnableGhostMode(60);
                return {m_Hero, &holder};
            }
            case kARRIVAL::PetAtOwnersHome: {
                // The hero steps aside alive, since the pet needs an owner. The pet still heads
                // for the hero's home, not for the cell beside it.
                m_Hero->AddPath(home.ROW, home.COL + 1);
                BaseUnit& holder = Hold(home);
                Battle().SummonPet<HeroSuperPetA>(10, kOWNER, 18);
                return {Battle().FindUnitOfNotState<BasePet>(kSTATE::Dead).at(0), &holder};
            }
            case kARRIVAL::EnemyPlaced: {
                m_Hero->AddPath(home.ROW, home.COL + 1);
                BaseUnit& holder = Hold(home);
                return {&PlaceDummy(home.ROW, home.COL), &holder};
            }
        }
        throw std::logic_error("no such arrival");
    }

    // Each kind of holder is given its cell before it is returned, so the grid shows the cell as
    // taken when the newcomer looks for a place.
    BaseUnit& Hold(MatrixData cell) const {
        switch (GetParam().holder) {
            case kHOLDER::Warrior: {
                const Row<HeroInfoData> data = Battle().CreatePetData(static_cast<int>(kHERO::Red), 1, 10, 1);
                auto& warrior = *Kelvarine::PoolManager::Instance().Pop<HeroSummon>(BattleScreen().UnitParent());
                warrior.UpdateUnit(data, cell.ROW, cell.COL);
                return Enlist(warrior);
            }
            case kHOLDER::Ally: {
                auto& ally = *Kelvarine::PoolManager::Instance().Pop<EvilKnightUnit>(BattleScreen().UnitParent());
                ally.UpdateUnit(Battle().GetNewEvilData(101), cell.ROW, cell.COL);
                return Enlist(ally);
            }
            case kHOLDER::Enemy: return PlaceDummy(cell.ROW, cell.COL);
        }
        throw std::logic_error("no such holder");
    }

    // Joins the battle's list of units, which is where LongestShare finds those it compares, and
    // is toughened to outlast the watch.
    static BaseUnit& Enlist(BaseUnit& unit) {
        Battle().AddUnit(&unit);
        Toughen(unit);
        return unit;
    }

    /// Runs the fight for that long, and gives the longest time for which two living units stood on one cell, but for
    /// a pet on its owner's.
    float LongestShare(float seconds) {
        std::map<std::pair<const BaseUnit*, const BaseUnit*>, float> since;  // for how long the two have shared
        float longest = 0;
        for (float time = 0; time < seconds; time += engine::Time::kFRAME) {
            Step();
            std::vector<const BaseUnit*> living;
            for (const BaseUnit* unit : Battle().GetUnits()) {
                if (unit->IsAlive()) living.push_back(unit);
            }
            // Rebuilt in every frame from the pairs that share a cell now. A pair that parts for a
            // single frame drops out: three seconds together, a gap and two more give 3, not 5.
            decltype(since) sharing;
            for (auto one = living.begin(); one != living.end(); ++one) {
                // Starting after the first unit meets each pair once. Its key follows the order of
                // the list, so a count carries over as long as GetUnits names the two in the same
                // order.
                for (auto other = std::next(one); other != living.end(); ++other) {
                    if ((*one)->GetMatrixData() != (*other)->GetMatrixData() || IsPetBeside(**one, **other)) continue;
                    const std::pair two{*one, *other};
                    // A pair that is new to the map starts from zero, so its first shared frame
                    // counts as one frame.
                    longest = std::max(longest, sharing[two] = since[two] + engine::Time::kFRAME);
                }
            }
            since = std::move(sharing);
        }
        return longest;
    }

    // Looks only at ownership, as the caller has already compared the cells. Either unit may be
    // the pet, so both ways round are tried; a pet on another hero's cell is not excused.
    static bool IsPetBeside(const BaseUnit& one, const BaseUnit& other) {
        const auto isOwnPet = [](const BaseUnit& pet, const BaseUnit& owner) {
            const auto* asPet = dynamic_cast<const BasePet*>(&pet);
            return asPet && asPet->GetOwnerHero() == &owner;
        };
        return isOwnPet(one, other) || isOwnPet(other, one);
    }
};

// Seven of the twelve possible pairings of arrival and holder.
INSTANTIATE_TEST_SUITE_P(
    Cells, HeldCellTest,
    testing::Values(Arrival{"AHeroRevivedWhereAWarriorStands", kARRIVAL::RevivedHome, kHOLDER::Warrior},
                    Arrival{"AHeroRevivedWhereAnAllyStands", kARRIVAL::RevivedHome, kHOLDER::Ally},
                    Arrival{"AHeroRevivedWhereAnEnemyStands", kARRIVAL::RevivedHome, kHOLDER::Enemy},
                    Arrival{"AGhostRisingWhereAnEnemyStands", kARRIVAL::GhostOnGrave, kHOLDER::Enemy},
                    Arrival{"AGhostRisingWhereAnAllyStands", kARRIVAL::GhostOnGrave, kHOLDER::Ally},
                    Arrival{"APetSummonedWhereAWarriorStands", kARRIVAL::PetAtOwnersHome, kHOLDER::Warrior},
                    Arrival{"AnEnemyPlacedWhereAnAllyStands", kARRIVAL::EnemyPlaced, kHOLDER::Ally}),
    [](const auto& test) { return test.param.name; });

TEST_P(HeldCellTest, TheNewcomerTakesTheNearestFreeCellAndNobodySharesOne) {
    const auto [newcomer, holder] = Arrive();
    const MatrixData held = holder->GetMatrixData();
    ASSERT_TRUE(newcomer->IsAlive() && holder->IsAlive());
    const MatrixData cell = newcomer->GetMatrixData();
    // The larger of the two offsets counts a diagonal neighbour as one away: from 6, 3 to 7, 4 is
    // 1. A 0 would mean a shared cell, and a 2 that a nearer free one was passed over.
    EXPECT_EQ(std::max(std::abs(cell.ROW - held.ROW), std::abs(cell.COL - held.COL)), 1)
        << "on " << cell.ROW << ", " << cell.COL << " beside " << held.ROW << ", " << held.COL;
    ExpectEveryLivingUnitsCellTaken();
    // The hero and the ghost walk into that cell, and the pet stands on it at once.
    const engine::Vec2 place = BattleGrid().GetPosition(cell);
    Until([&] { return engine::Distance(newcomer->GetNode().LocalPosition(), place) < 0.5f; }, 2);

    // Passing through a cell together is allowed; what must not happen is a pair that stays on one
    // for more than five of the eight seconds.
    EXPECT_LE(LongestShare(8), 5);
    ExpectEveryLivingUnitsCellTaken();
}

TEST_F(CellsTest, AHeroWhoRisesTakesItsCellAgain) {
    Kill(*m_Hero);
    m_Hero->Revive();
    EXPECT_EQ(m_Hero->GetMatrixData(), Home());
    ExpectEveryLivingUnitsCellTaken();

    m_Hero->AddPath(Home().ROW - 1, Home().COL);
    Kill(*m_Hero);
    m_Hero->EnableGhostMode(5);
    // A ghost rises where the hero fell, one row above home, whereas a revived hero starts from
    // its home cell.
    EXPECT_EQ(m_Hero->GetMatrixData(), (MatrixData{Home().ROW - 1, Home().COL}));
    ExpectEveryLivingUnitsCellTaken();
}

TEST_F(CellsTest, AHeroWhoFallsWhereItsPetStandsLeavesTheCellToThePet) {
    Battle().SummonPet<HeroSuperPetA>(10, kOWNER, 18);
    BasePet& pet = *Battle().FindUnitOfNotState<BasePet>(kSTATE::Dead).at(0);
    ASSERT_EQ(pet.GetMatrixData(), Home());

    Kill(*m_Hero);
    EXPECT_FALSE(BattleGrid().IsMoveAble(Home())) << "the pet is still there";
    // The dead hero no longer counts, so it is the pet's claim alone that keeps the cell taken.
    ExpectEveryLivingUnitsCellTaken();
    // Its owner gone, the pet leaves at its next search.
    pet.Search();
    ASSERT_TRUE(pet.IsInPool());
    EXPECT_TRUE(BattleGrid().IsMoveAble(Home()));
}

}  // namespace
}  // namespace game
