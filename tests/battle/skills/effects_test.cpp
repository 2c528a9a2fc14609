/*
 * Fires auras, field spells, probes, shields and status marks on an emptied field and checks when
 * dummies are hurt, by how much, and that no object is left over. SetUp clears the field and
 * records how many objects rest on it, and ExpectFieldClears later compares with that number.
 * Objects come from pools and are used again, so several tests run an effect twice to catch state
 * carried over from its first use. Blows are timed by stepping single frames, so listening has to
 * start right after the effect does.
 */
#include "battle/buffs/auras.h"
#include "battle/buffs/color_buffs.h"
#include "battle/effects/field_spells.h"
#include "battle/effects/probes.h"
#include "battle/effects/status_marks.h"
#include "battle/skills/spell_test.h"
#include "engine/scene/collider.h"

namespace {

using namespace game;
using engine::Time;
using engine::Vec2;

class EffectsTest : public SpellTest {
protected:
    void SetUp() override {
        StartEmptyField();
        m_AtRest = CountObjectsOnField();
    }

    /// The times, to a tenth of a second, at which the unit is hurt in the next few seconds.
    std::vector<int> TenthsOfBlows(const BaseUnit& unit, int seconds) {
        std::vector<int> tenths;
        for (int frame = 1; frame <= seconds * Time::kFRAMES_PER_SECOND; ++frame) {
            const int before = DamageTaken(unit);
            Step();
            // Six frames count as a tenth of a second, and the added 2 rounds to the nearest
            // tenth: frames 58 to 63 all give 10. Several hits within one frame make a single
            // entry, because only the growing total is watched.
            if (DamageTaken(unit) > before) tenths.push_back((frame + 2) / 6);
        }
        return tenths;
    }

    void ExpectFieldClears() {
        Wait(3);
        EXPECT_EQ(CountObjectsOnField(), m_AtRest);
    }

    template <class T>
    static T& Pop(engine::Node* parent = nullptr) {
        return *Kelvarine::PoolManager::Instance().Pop<T>(parent);
    }

    std::size_t m_AtRest = 0;
};

TEST_F(EffectsTest, TheHerosAuraPulsesTwiceAndTheEnemysThreeTimesAlsoWhenReused) {
    const EnemyUnit& enemy = PlaceDummyAt(Hero(kHERO::Blue).GetNode().LocalPosition() + Vec2{0, 60});
    // The second pass runs on objects the first one gave back, so a counter or timer left unreset
    // would change the list of blows.
    for (int use = 0; use < 2; ++use) {
        StartColorBuff(Hero(kHERO::Blue), 2, 10, 0, {});
        EXPECT_EQ(TenthsOfBlows(enemy, 4), (std::vector{10, 20}));
        StartColorBuff(Hero(kHERO::Yellow), 3, 10, enemy.GetInstanceID(), {});
        EXPECT_EQ(TenthsOfBlows(enemy, 4), (std::vector{10, 20, 30}));
    }
    ExpectFieldClears();
}

TEST_F(EffectsTest, AnAuraTakenAwayInTheMidstOfAPulseStartsAgainWithoutOne) {
    const EnemyUnit& enemy = PlaceDummy(3, 3);
    StartColorBuff(Hero(kHERO::Yellow), 3, 10, enemy.GetInstanceID(), {});
    const auto auras = OnField<YellowBuffSkill3>();
    ASSERT_EQ(auras.size(), 1u);
    YellowBuffSkill3& aura = *auras.front();
    // An enabled collider marks the middle of a pulse. Left enabled in the pool, it would show up
    // below as a blow before the first tenth, 10.
    Until([&] { return aura.GetComponent<engine::Collider>()->IsEnabled(); });
    aura.DisposeObject();  // as the end of a run takes it back

    StartColorBuff(Hero(kHERO::Yellow), 3, 10, enemy.GetInstanceID(), {});
    EXPECT_EQ(TenthsOfBlows(enemy, 4), (std::vector{10, 20, 30}));
}

TEST_F(EffectsTest, WhatFollowsAnEnemyDoesNotPassToTheNextOneFromThePool) {
    const int first = PlaceDummy(3, 3).GetInstanceID();
    StartColorBuff(Hero(kHERO::Yellow), 3, 10, first, {});
    Battle().PoisonMagic(500, static_cast<int>(kHERO::Green), 0, {first});
    Battle().ActuationGroggy(10, {first});
    RemoveEnemies();

    // The pool may hand out other enemies first, so dummies are placed until the same instance
    // returns. Only that one could inherit the old aura, poison or groggy mark.
    EnemyUnit* reused = &PlaceDummy(3, 3);
    while (reused->GetInstanceID() != first) reused = &PlaceDummy(3, 3);
    ExpectFieldClears();
    EXPECT_EQ(DamageTaken(*reused), 0);
    EXPECT_FALSE(IsActive("GroggyDebuff"));
}

TEST_F(EffectsTest, EveryColourBuffGoesBackToItsPool) {
    const int enemy = PlaceDummy(3, 3).GetInstanceID();
    for (HeroUnit* hero : Heroes()) {
        for (int index = 1; index <= 5; ++index) StartColorBuff(*hero, index, 1, enemy, {0, 100});
    }
    // With five heroes the loops make 25 calls, yet the count is to rise by 15, so a call does not
    // always add an object directly under the UI root.
    EXPECT_EQ(CountObjectsOnField(), m_AtRest + 15);
    Wait(2);
    ExpectFieldClears();
    EXPECT_EQ(GetState().warnings, std::vector<std::string>{});
}

TEST_F(EffectsTest, TheFieldSpellsTakeTheirShareOfEveryEnemyOnce) {
    const EnemyUnit& corner = PlaceDummy(0, 9);
    const EnemyUnit& opposite = PlaceDummy(9, 0);

    Pop<Meteor>().UpdateUI(static_cast<int>(kHERO::Red), 25);
    EXPECT_EQ(TenthsOfBlows(corner, 3), std::vector{10});
    Pop<BigPoison>().UpdateUI(50);
    EXPECT_EQ(TenthsOfBlows(corner, 3), std::vector{10});

    // Both shares are of full health: 25 and 50 percent make three quarters. Taken from what the
    // meteor had left, the second would bring the sum to only 62.5 percent.
    EXPECT_EQ(DamageTaken(corner), kTOUGH * 3 / 4);
    EXPECT_EQ(DamageTaken(opposite), kTOUGH * 3 / 4);
    ExpectFieldClears();
}

TEST_F(EffectsTest, APauseAtTheWorstMomentCostsNeitherTheMeteorNorAProbeItsContacts) {
    const EnemyUnit& enemy = PlaceDummyAt(Hero(kHERO::Blue).GetNode().LocalPosition() + Vec2{0, 60});
    Meteor& meteor = Pop<Meteor>();
    meteor.UpdateUI(static_cast<int>(kHERO::Blue), 25);
    Until([&] { return meteor.GetComponent<engine::Collider>()->IsEnabled(); });

    // The hero is hidden too, as one is whose death fires a buff.
    Hero(kHERO::Blue).Hide();
    std::vector<int> reported;
    const auto report = [&](int id) { reported.push_back(id); };
    Pop<EnemyAroundHeroArea>(&Hero(kHERO::Blue).GetNode()).SetCallback(report);
    Pop<CheckHeroAheadArea>(&Hero(kHERO::Blue).GetNode()).SetCallback(report);
    // Ten frames pass while game time stands still, so contacts have to outlast frames in which no
    // timer advances.
    Time::SetScale(0);
    Step(10);
    Time::SetScale(1);

    ExpectFieldClears();
    EXPECT_EQ(DamageTaken(enemy), kTOUGH / 4);
    // Round brackets make two copies of the id, one report from each probe. Braces would make a
    // list of the number 2 and the id.
    EXPECT_EQ(reported, std::vector(2, enemy.GetInstanceID()));
}

TEST_F(EffectsTest, AShieldBurstsWhenItsTimeIsUpAndVanishesWithItsHero) {
    HeroUnit& hero = Hero(kHERO::Blue);
    for (int use = 0; use < 2; ++use) {
        Battle().HeroTemporaryShield(2, {hero.GetInstanceID()});
        EXPECT_NEAR(SecondsUntil([&] { return !IsActive("Shield"); }), 2.25f, 0.1f);
    }
    Battle().HeroTemporaryShield(2, {hero.GetInstanceID()});
    Kill(hero);
    Step(2);
    EXPECT_FALSE(IsActive("Shield"));
}

TEST_F(EffectsTest, WhatFollowsAUnitGoesWhenThatUnitIsHiddenItself) {
    HeroUnit& hero = Hero(kHERO::Blue);
    EnemyUnit& enemy = PlaceDummy(3, 3);
    Battle().HeroTemporaryShield(5, {hero.GetInstanceID()});
    StartColorBuff(hero, 2, 10, 0, {});
    Battle().PoisonMagic(100, static_cast<int>(kHERO::Green), 0, {enemy.GetInstanceID()});
    StartColorBuff(Hero(kHERO::Yellow), 3, 10, enemy.GetInstanceID(), {});
    Battle().ActuationGroggy(5, {enemy.GetInstanceID()});

    // As a hero is who walks out at the end of a wave, and a boss that teleports.
    hero.Hide();
    enemy.Hide();
    // Long enough for the aura's first pulse, due after one second. The enemy is then shown again,
    // so that a follower merely hidden along with it would come back into view.
    Wait(1.1f);
    enemy.Show();
    Step();
    EXPECT_EQ(CountObjectsOnField(), m_AtRest);
    EXPECT_FALSE(IsActive("GroggyDebuff"));
    EXPECT_EQ(DamageTaken(enemy), 0);
}

}  // namespace
