#include "battle/units/pets.h"
#include "support/battle_test.h"

namespace game {
namespace {

constexpr int kOWNER = static_cast<int>(kHERO::Blue);

/// The Blue hero alone and Ready on its home cell, in the middle of a wave with nobody else on the field.
class CellsTest : public BattleTest {
protected:
    void SetUp() override { m_Hero = &StartAloneAtHome(kHERO::Blue); }

    MatrixData Home() const { return m_Hero->GetFirstMatrixData(); }

    HeroUnit* m_Hero = nullptr;
};

/// Two living units on one cell, as the game allows it.
enum class kSHARING { RevivedHome, PetAtHome, GhostOnGrave };

struct Sharing {
    const char* name;
    kSHARING sharing;
};

class SharedCellTest : public CellsTest, public testing::WithParamInterface<Sharing> {
protected:
    /// The first of the two walks off, and the second stays.
    std::pair<BaseUnit*, BaseUnit*> Meet() {
        const MatrixData home = Home();
        switch (GetParam().sharing) {
            case kSHARING::RevivedHome: {
                Kill(*m_Hero);
                EnemyUnit& visitor = PlaceDummy(home.ROW, home.COL);
                m_Hero->Revive();
                return {&visitor, m_Hero};
            }
            case kSHARING::PetAtHome:
                Battle().SummonPet<HeroSuperPetA>(10, kOWNER, 18);
                return {Battle().FindUnitOfNotState<BasePet>(kSTATE::Dead).at(0), m_Hero};
            case kSHARING::GhostOnGrave: {
                Kill(*m_Hero);
                EnemyUnit& visitor = PlaceDummy(home.ROW, home.COL);
                m_Hero->EnableGhostMode(5);
                return {m_Hero, &visitor};
            }
        }
        return {};
    }
};

INSTANTIATE_TEST_SUITE_P(Cells, SharedCellTest,
                         testing::Values(Sharing{"ARevivedHeroAndWhoeverSteppedOntoItsHome", kSHARING::RevivedHome},
                                         Sharing{"APetAndItsOwnerAtHome", kSHARING::PetAtHome},
                                         Sharing{"AGhostAndWhoeverSteppedOntoItsGrave", kSHARING::GhostOnGrave}),
                         [](const auto& test) { return test.param.name; });

TEST_P(SharedCellTest, TheCellStaysTakenUntilTheLastOfThemHasLeft) {
    const auto [leaving, staying] = Meet();
    const MatrixData cell = staying->GetMatrixData();
    ASSERT_EQ(leaving->GetMatrixData(), cell);
    ASSERT_TRUE(leaving->IsAlive() && staying->IsAlive());
    ExpectEveryLivingUnitsCellTaken();

    leaving->AddPath(cell.ROW - 1, cell.COL);
    ASSERT_EQ(leaving->GetMatrixData(), (MatrixData{cell.ROW - 1, cell.COL}));
    EXPECT_FALSE(BattleGrid().IsMoveAble(cell)) << "freed under the one who stays";
    ExpectEveryLivingUnitsCellTaken();

    Kill(*staying);
    EXPECT_TRUE(BattleGrid().IsMoveAble(cell)) << "no invisible wall once both have gone";
    EXPECT_FALSE(BattleGrid().IsMoveAble(leaving->GetMatrixData()));
}

TEST_F(CellsTest, AHeroWhoRisesTakesItsCellAgain) {
    Kill(*m_Hero);
    m_Hero->Revive();
    EXPECT_EQ(m_Hero->GetMatrixData(), Home());
    ExpectEveryLivingUnitsCellTaken();

    m_Hero->AddPath(Home().ROW - 1, Home().COL);
    Kill(*m_Hero);
    m_Hero->EnableGhostMode(5);
    EXPECT_EQ(m_Hero->GetMatrixData(), (MatrixData{Home().ROW - 1, Home().COL}));
    ExpectEveryLivingUnitsCellTaken();
}

TEST_F(CellsTest, AHeroWhoFallsWhereItsPetStandsLeavesTheCellToThePet) {
    Battle().SummonPet<HeroSuperPetA>(10, kOWNER, 18);
    BasePet& pet = *Battle().FindUnitOfNotState<BasePet>(kSTATE::Dead).at(0);
    ASSERT_EQ(pet.GetMatrixData(), Home());

    Kill(*m_Hero);
    EXPECT_FALSE(BattleGrid().IsMoveAble(Home())) << "the pet is still there";
    ExpectEveryLivingUnitsCellTaken();
    // Its owner gone, the pet leaves at its next search.
    pet.Search();
    ASSERT_TRUE(pet.IsInPool());
    EXPECT_TRUE(BattleGrid().IsMoveAble(Home()));
}

}  // namespace
}  // namespace game
