/*
 * Tests the heroes' helpers, which are pets, summoned warriors, evil allies and the player's
 * dragon, through one or more waves against a single dummy. Muster starts the battle and disarms
 * the heroes; StartWaveAgainstDummy begins a wave, swaps its enemies for the dummy and sends the
 * heroes home. WinWave kills the dummy and leaves the next wave waiting, so StartWaveAgainstDummy
 * has to be called again before damage is measured. Units are pooled and outlive a wave, so many
 * checks look for a stale cell, walk or clock.
 */
#include "battle/effects/appearance_effects.h"
#include "battle/effects/shots.h"
#include "battle/units/dragons.h"
#include "battle/units/evil_units.h"
#include "battle/units/hero_summon.h"
#include "battle/units/pets.h"
#include "support/battle_test.h"

namespace game {
namespace {

constexpr int kOWNER = static_cast<int>(kHERO::Red);

/// A wave in which the heroes neither deal nor take damage that matters, so that all of it is their allies' doing.
class AlliesTest : public BattleTest {
protected:
    void StartWithIdleHeroes(std::string_view player = kVETERAN) {
        Muster(player);
        StartWaveAgainstDummy();
    }

    // Kept apart from the start of the wave so that a test can call a pet while the heroes still
    // wait.
    void Muster(std::string_view player = kVETERAN) {
        StartBattle(1, 1, player);
        for (HeroUnit* hero : Heroes()) {
            Toughen(*hero);
            hero->GetData()->Attack = 0;
        }
    }

    /// The heroes stay at home, out of their allies' way.
    void StartWaveAgainstDummy() {
        BeginWave();
        RemoveEnemies();
        // A new dummy for each wave, because WinWave kills the last one; references to its damage
        // must go through m_Dummy again.
        m_Dummy = &PlaceDummy(2, 4);
        for (HeroUnit* hero : Heroes()) {
            // The cell a hero stands on is freed before its first cell is taken. The two may be
            // the same, and in the other order a hero already at home would leave its own cell
            // marked free.
            BattleGrid().SetMoveAble(hero->GetMatrixData(), true);
            BattleGrid().SetMoveAble(hero->GetFirstMatrixData(), false);
            hero->Reposition();
        }
    }

    void ExpectDummyGetsHurt() {
        Until([&] { return DamageTaken(*m_Dummy) > 0; }, 15);
    }

    /// Returns with the next wave built and not started.
    void WinWave() {
        // Read before the kill, as the wave number is what tells that the next wave has been
        // built.
        const int wave = Battle().GetCurrentWaveNo();
        KillEnemies();
        Until([&] { return Battle().GetCurrentWaveNo() > wave; });
    }

    template <class T>
    static T& Only() {
        // Units sent away are in state None and do not count. No match and several matches both
        // throw, since there would be no single unit to return a reference to.
        const std::vector<T*> units = Battle().FindUnitOfNotState<T>(kSTATE::None);
        if (units.size() != 1) throw playtest::Failure("not exactly one " + std::string(typeid(T).name()));
        return *units.front();
    }

    static HeroSummon& Summon(int level, MatrixData cell) {
        const Row<HeroInfoData> data = Battle().CreatePetData(kOWNER, level, 10, 1);
        data->MaxHp = data->Hp = 50;
        auto& summon = *Kelvarine::PoolManager::Instance().Pop<HeroSummon>(BattleScreen().UnitParent());
        summon.UpdateUnit(data, cell.ROW, cell.COL);
        // Without this the battle would not list the summon, and the tests that look for summons
        // through GetUnits would miss it.
        Battle().AddUnit(&summon);
        return summon;
    }

    EnemyUnit* m_Dummy = nullptr;
};

// ---- Pets

struct PetCase {
    const char* name;
    // A plain function pointer, so the pet's class and index have to be template arguments of Call
    // instead of parameters.
    void (*summon)();
};

template <class Pet, int kINDEX>
void Call() {
    InGameManager::Instance().SummonPet<Pet>(10, kOWNER, kINDEX);
}

// The fairy has tests of its own below, as it heals and deals no damage.
class FightingPetTest : public AlliesTest, public testing::WithParamInterface<PetCase> {};

INSTANTIATE_TEST_SUITE_P(Pets, FightingPetTest,
                         testing::Values(PetCase{"Cactus", Call<HeroCactusPet, 11>},
                                         PetCase{"BabyDragon", Call<HeroDragonTailPet, 12>},
                                         PetCase{"Wolf", Call<HeroSuperPetA, 18>},
                                         PetCase{"Golem", Call<HeroSuperPetB, 19>}),
                         [](const auto& test) { return test.param.name; });

TEST_P(FightingPetTest, FightsInThisWaveAndTheNextAndLeavesWithItsOwner) {
    Muster();
    GetParam().summon();
    BasePet& pet = Only<BasePet>();
    EXPECT_EQ(pet.GetNode().LocalPosition(), Hero(kHERO::Red).GetNode().LocalPosition());
    StartWaveAgainstDummy();
    ExpectDummyGetsHurt();
    // Until returns in the first frame with damage, so the total is exactly one blow.
    EXPECT_EQ(DamageTaken(*m_Dummy), pet.GetData()->Attack);

    WinWave();
    EXPECT_EQ(pet.GetState(), kSTATE::Ready);
    // Between waves the pet waits in row 7, one column east of its owner's first cell. An owner
    // whose first column is 4 has it in column 5.
    EXPECT_EQ(pet.GetMatrixData(), (MatrixData{7, Hero(kHERO::Red).GetFirstMatrixData().COL + 1}));
    StartWaveAgainstDummy();
    ExpectDummyGetsHurt();

    // Noted while the pet still stands there, to check afterwards that its cell was given up.
    const MatrixData cell = pet.GetMatrixData();
    Kill(Hero(kHERO::Red));
    // Called by hand, so that the pet notices its owner's death without waiting for its own next
    // search.
    pet.Search();
    EXPECT_TRUE(pet.IsInPool());
    EXPECT_TRUE(BattleGrid().IsMoveAble(cell)) << "no invisible wall";
    EXPECT_EQ(GetState().warnings, std::vector<std::string>{});
}

TEST_F(AlliesTest, TheFairyHealsTheWeakestHeroEveryFiveSecondsInEveryWave) {
    StartWithIdleHeroes();
    Call<HeroHealerPet, 15>();
    const int percent = Only<HeroHealerPet>().GetData()->Attack;
    // The assignment yields the Hp field itself, so the reference follows later healing. At 100
    // against 200 Green is the weakest, with Blue next.
    int& weakest = Hero(kHERO::Green).GetData()->Hp = 100;
    const int& next = Hero(kHERO::Blue).GetData()->Hp = 200;

    Until([&] { return weakest > 100; });
    // Healing is a percentage of full health. The division comes first, in whole numbers: a
    // toughness of 10000 and 5 percent give 100 + 500 = 600. That lifts Green above Blue, so the
    // next heal goes to Blue.
    EXPECT_EQ(weakest, 100 + kTOUGH / 100 * percent);
    EXPECT_NEAR(SecondsUntil([&] { return next > 200; }), 5, 0.05);

    WinWave();
    StartWaveAgainstDummy();
    weakest = 100;
    // Only an upper bound, because the healing clock may already be partly run down when the wave
    // starts.
    EXPECT_LE(SecondsUntil([&] { return weakest > 100; }), 5.05);
    EXPECT_EQ(DamageTaken(*m_Dummy), 0);
}

TEST_F(AlliesTest, TheFairyForgetsItsLastWalkBetweenWavesAndItsClockInThePool) {
    StartWithIdleHeroes();
    Call<HeroHealerPet, 15>();
    // Sends the owner up the field, so that the fairy has a walk behind it when the wave ends.
    Hero(kHERO::Red).Search();
    Wait(3);
    WinWave();
    const engine::Vec2 home = Only<HeroHealerPet>().GetNode().LocalPosition();
    StartWaveAgainstDummy();
    // Two frames are enough to expose a leftover walk, which would pull the fairy away from home
    // at once.
    Step(2);
    EXPECT_NEAR(Only<HeroHealerPet>().GetNode().LocalPosition().y, home.y, 10) << "it jumped back up the field";

    const int& weakest = Hero(kHERO::Green).GetData()->Hp = 100;
    Battle().DisposeUnit(kUNIT_TYPE::HeroPet);
    Call<HeroHealerPet, 15>();
    // A clock kept from its earlier use would bring the first heal in under five seconds.
    EXPECT_GE(SecondsUntil([&] { return weakest > 100; }), 5);
}

TEST_F(AlliesTest, TheFairyFollowsAnOwnerWhoWalksOutOfContact) {
    StartWithIdleHeroes();
    Call<HeroHealerPet, 15>();
    Wait(1);
    HeroUnit& owner = Hero(kHERO::Red);
    owner.Search();
    // Once the owner attacks it has stopped walking, and the two seconds after that let the fairy
    // catch up to a neighbouring cell.
    Until([&] { return owner.IsState(kSTATE::Attack); });
    Wait(2);
    EXPECT_EQ(PathFinder::GetDistance(Only<HeroHealerPet>().GetMatrixData(), owner.GetMatrixData()), 1);
}

TEST_F(AlliesTest, APetWithNoFreeCellStaysWhereItIs) {
    StartWithIdleHeroes();
    Call<HeroSuperPetA, 18>();
    BasePet& pet = Only<BasePet>();
    const MatrixData cell = pet.GetMatrixData();
    // Takes all 100 cells of the ten by ten grid, the pet's own included; i = 47 is row 4, column
    // 7.
    for (int i = 0; i < 100; ++i) BattleGrid().SetMoveAble(i / 10, i % 10, false);
    pet.Reposition();
    EXPECT_EQ(pet.GetMatrixData(), cell);
}

TEST_F(AlliesTest, APetSentAwayDuringItsArrivalStaysAway) {
    StartWithIdleHeroes();
    Call<HeroCactusPet, 11>();
    BasePet& pet = Only<BasePet>();
    Battle().DisposeUnit(&pet);
    // Time for a delayed step of the arrival to run, which would wake the pet again if it were not
    // cancelled.
    Wait(2);
    EXPECT_EQ(pet.GetState(), kSTATE::None);
    EXPECT_FALSE(pet.GetNode().IsActive());
}

// ---- Summons

TEST_F(AlliesTest, SummonsFightAndVanishWithTheRedHeroEvenAsTheyArrive) {
    StartWithIdleHeroes();
    for (int level = 1; level <= 5; ++level) Summon(level, {4, level + 1});
    ExpectDummyGetsHurt();
    // This summon is made last and is still arriving when its owner dies. The loop below lists its
    // cell a second time, which does no harm as the cells are only read.
    std::vector<MatrixData> cells{Summon(1, {0, 0}).GetMatrixData()};
    for (const BaseUnit* summon : Battle().GetUnits(kUNIT_TYPE::HeroSummon)) cells.push_back(summon->GetMatrixData());

    Kill(Hero(kHERO::Red));
    EXPECT_TRUE(Battle().GetUnits(kUNIT_TYPE::HeroSummon).empty());
    // Five summons from the loop and the late one, each leaving its own effect.
    EXPECT_EQ(OnField<DestroySummon>().size(), 6u);
    for (const MatrixData cell : cells) EXPECT_TRUE(BattleGrid().IsMoveAble(cell));
    Wait(1);
    EXPECT_TRUE(OnField<DestroySummon>().empty());
    EXPECT_EQ(GetState().warnings, std::vector<std::string>{});
}

TEST_F(AlliesTest, ASummonKilledAsItArrivesStaysDead) {
    StartWithIdleHeroes();
    HeroSummon& summon = Summon(1, {3, 4});
    Kill(summon);
    // Outlasts the arrival, whose end must not turn a dead summon into a fighting one.
    Wait(2);
    EXPECT_EQ(summon.GetState(), kSTATE::Dead);
    EXPECT_EQ(DamageTaken(*m_Dummy), 0);
}

// ---- Evil allies and the player's dragon

TEST_F(AlliesTest, EvilAlliesFightAndTheLivingReturnEastOfTheirFirstCell) {
    StartWithIdleHeroes(R"({"TUTORIAL": true, "QUEST": {"KILL": [{"ENEMY_INDEX": 101, "OBTAIN_LEVEL": 1},
                                                                 {"ENEMY_INDEX": 201, "OBTAIN_LEVEL": 1}]}})");
    EvilUnit& knight = Only<EvilKnightUnit>();
    EvilUnit& archer = Only<EvilArcherUnit>();
    // Two sizes of blow, so that the sum tells who struck.
    knight.GetData()->Attack = 1000;
    archer.GetData()->Attack = 1;
    // A total of 2003 means two blows of 1000 and three of 1. A total above 1000 with a remainder
    // therefore shows that both have struck.
    const auto bothHaveHit = [&] { return DamageTaken(*m_Dummy) > 1000 && DamageTaken(*m_Dummy) % 1000 > 0; };
    Until(bothHaveHit);
    EXPECT_GT(PathFinder::GetDistance(archer.GetMatrixData(), m_Dummy->GetMatrixData()), 2) << "it keeps its distance";

    WinWave();
    EXPECT_EQ(knight.GetMatrixData(), (MatrixData{9, 1}));
    EXPECT_EQ(archer.GetMatrixData(), (MatrixData{9, 3}));
    // The cell between the two allies stays taken.
    EXPECT_FALSE(BattleGrid().IsMoveAble(9, 2));
    StartWaveAgainstDummy();
    Until(bothHaveHit);

    Kill(knight);
    WinWave();
    // Winning the wave brings back the living only, so the knight remains dead and hidden while
    // the archer returns.
    EXPECT_EQ(knight.GetState(), kSTATE::Dead);
    EXPECT_FALSE(knight.GetNode().IsActive());
    EXPECT_TRUE(archer.GetNode().IsActive());
    EXPECT_EQ(GetState().warnings, std::vector<std::string>{});
}

TEST_F(AlliesTest, ThePlayersDragonFliesInForEveryWaveAndBreathesSevenBallsEveryThreeSeconds) {
    StartWithIdleHeroes(R"({"TUTORIAL": true, "ITEM": [{"ITEM_CODE": 1503, "QTY": 1}]})");
    const auto isBreathing = [] { return OnField<EvilDragonBall>().size() == 7; };
    // The second pass shows that the dragon flies in afresh and does not go on breathing from
    // where the last wave left it.
    for (int wave = 1; wave <= 2; ++wave) {
        EXPECT_GT(SecondsUntil(isBreathing), 1) << "not before it has flown in";
        const float toHit = SecondsUntil([&] { return DamageTaken(*m_Dummy) > 0; });
        EXPECT_NEAR(toHit + SecondsUntil([] { return OnField<EvilDragonBall>().empty(); }) + SecondsUntil(isBreathing),
                    3, 0.05);

        WinWave();
        EXPECT_EQ(Only<EvilDragon>().GetState(), kSTATE::Ready);
        // Balls still in flight when the wave is won must be gone too, or they could strike the
        // next dummy.
        EXPECT_TRUE(OnField<EvilDragonBall>().empty());
        StartWaveAgainstDummy();
    }
    EXPECT_EQ(GetState().warnings, std::vector<std::string>{});
}

}  // namespace
}  // namespace game
