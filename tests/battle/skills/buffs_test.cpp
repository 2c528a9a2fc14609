// Every shipped row of BUFF_INFO, set off by the event that sets it off in a real battle.

#include <fmt/core.h>

#include "battle/screens/hud/ui_in_game_skill.h"
#include "battle/skills/spell_test.h"
#include "data/arithmetic.h"
#include "data/constants.h"
#include "data/tables.h"

namespace {

using namespace game;
using engine::Time;
using kIF_TYPE = BuffInfoData::kIF_TYPE;
using kTARGET = BuffInfoData::kTARGET;
using kEFFECT = BuffStatData::kTYPE;

// A buff starts at level 1, so two upgrades make level 3, whereas a relic's level counts in full.
// With a value of 10 and a step of 2, the buff is expected at 14 and a level 3 relic at 16.
constexpr int kUPGRADES = 2;
constexpr int kRELIC_LEVEL = 3;
constexpr int kWEARER_LEVEL = 10;  // has a second skill
// A NEED_LEVEL beyond the heroes in these tests, which keeps their other buffs from going off.
constexpr int kLOCKED = 9999;

// Carries one buff row through a battle in three steps: Prepare sets the field, SetOff brings
// about the row's trigger, and ExpectEffect checks one stat at a time. They must run in that
// order, since the later steps rely on the owner, dummies, attack rate and start time that Prepare
// records.
class BuffsTest : public SpellTest {
protected:
    /// Puts the row's hero on the field, with no other buff, among dummies that cover the upper half.
    void Prepare(const BuffInfoData& row) {
        m_Row = row;
        // A relic row belongs to no hero, so Blue wears it.
        m_Owner = row.RELIC_INDEX ? kHERO::Blue : static_cast<kHERO>(row.HERO_INDEX);
        const int index = static_cast<int>(m_Owner);
        // Doubled braces are fmt's way of writing one. A hero gets exactly the level that unlocks
        // the row.
        StartInLobby(fmt::format(
            R"({{"TUTORIAL": true, "STAGE_NO": 6, "HERO": [{{"INDEX": {0}, "LEVEL": {1}}}],
                 "BUFF": [{{"HERO_INDEX": {0}, "LEVEL": [{{"INDEX": {2}, "LEVEL": {3}}}]}}],
                 "EQUIP": [{{"HERO_INDEX": {0}, "ITEM_CODE": {4}}}], "RELIC": [{{"ITEM_CODE": {4}, "LEVEL": {5}}}]}})",
            index, row.RELIC_INDEX ? kWEARER_LEVEL : row.NEED_LEVEL, row.RELIC_INDEX ? 1 : row.INDEX, 1 + kUPGRADES,
            row.RELIC_INDEX, kRELIC_LEVEL));
        for (const auto& other : Battle().GetBuffSkillList(index)) {
            if (other->INDEX != row.INDEX) other->NEED_LEVEL = kLOCKED;
        }
        Battle().InitInGameData(1);
        Battle().PlayGame(kRUN_BUFF::None);
        // Stops the screen's own timed calls, so the wave starts at BeginWave, when the field is
        // ready.
        BattleScreen().CancelInvoke();

        RemoveEnemies();
        m_Dummies.clear();
        // A lattice on rows 1, 3 and 5 and on the even columns: dummy 7 stands on row 1 + 1 * 2 =
        // 3, column 2 * 2 = 4.
        for (int i = 0; i < 15; ++i) m_Dummies.push_back(&PlaceDummy(1 + i / 5 * 2, i % 5 * 2));
        for (HeroUnit* hero : Heroes()) {
            Toughen(*hero);
            // Half health leaves room for a heal to show; ExpectHealed counts on it.
            hero->GetData()->Hp /= 2;
        }
        // Has to be read before the wave begins, as a buff may raise the rate from then on.
        m_AttackRate = Owner().GetData()->ATTACK_RATE;

        BeginWave();
        StandStill();
        // A shorter delay can be measured only while something is waiting, so a comrade must be
        // dead, or the gauges empty, before the clock is read.
        if (Has(kEFFECT::DecreaseReviveDelay)) Kill(Comrade());
        if (Has(kEFFECT::DecreaseCaseDelay)) EmptyGauges();
        m_StartTime = Time::Real();
    }

    // Does whatever the row's IF_TYPE waits for. EnterStage needs nothing more, because Prepare
    // has already started the stage.
    void SetOff() {
        switch (m_Row.IF_TYPE) {
            case kIF_TYPE::EnterStage: return;
            case kIF_TYPE::RepeatDelay:
            // Two frames more than the delay, so that the timer has surely run out and its effect
            // has been applied.
            case kIF_TYPE::EnterWave: return Wait(m_Row.IF_TIME + 2 * Time::kFRAME);
            case kIF_TYPE::LessThan20Health: return FallTo(20);
            case kIF_TYPE::LessThan50Health: return FallTo(50);
            // The two blows differ in the foe's health: with kTOUGH it survives and just the
            // attack counts, with 1 it dies.
            case kIF_TYPE::FirstAttack: return Strike(kTOUGH);
            case kIF_TYPE::EnemyDead: return Strike(1);
            case kIF_TYPE::Dead: return Fall(Owner());
            case kIF_TYPE::OtherHeroDead: return Fall(Comrade());
            case kIF_TYPE::Revive: Fall(Owner()); return Owner().Revive();
            case kIF_TYPE::Cooldown: EmptyGauges(); return Until([&] { return IsCharged(); });
            case kIF_TYPE::MagicCast:
            case kIF_TYPE::SummonDead:
                Cast(Aim(m_Owner, 1, {350, -350}));
                if (m_Row.IF_TYPE == kIF_TYPE::SummonDead) Kill(*Battle().GetUnits(kUNIT_TYPE::HeroSummon).front());
                // Clears away any summons that are left, so that they take no part in what is
                // checked next.
                return Battle().DisposeUnit(kUNIT_TYPE::HeroSummon);
        }
    }

    /// Sees that the stat has had its effect, at the value that the lobby shows for it.
    void ExpectEffect(kEFFECT type, float value) {
        constexpr float kMOMENT = 0.15f;
        const BaseUnitData& hero = *Recipient().GetData();
        switch (type) {
            case kEFFECT::Cooldown: EXPECT_EQ(Battle().GetHeroSkillBoostRate(hero.INDEX), value); break;
            case kEFFECT::AddAttack: EXPECT_EQ(Owner().GetData()->ATTACK_RATE, m_AttackRate + value); break;
            case kEFFECT::AddMagicAttack: EXPECT_EQ(hero.AddMagicAttack, value); break;
            case kEFFECT::ShieldDuration: EXPECT_NEAR(hero.ShieldTime, value, kMOMENT); break;
            case kEFFECT::ArousalDuration: EXPECT_NEAR(hero.ArousalTime, value, kMOMENT); break;
            case kEFFECT::SummonGhost: EXPECT_NEAR(hero.GhostTime, value, kMOMENT); break;
            case kEFFECT::Heal: return ExpectHealed(PercentOf(value, kTOUGH));
            case kEFFECT::GroggyDuration:
                Step(2);
                // The front dummy stands in the far corner, so it tells a buff on all enemies from
                // one that reaches just those nearby.
                EXPECT_TRUE(Nearest().IsState(kSTATE::Groggy));
                EXPECT_FLOAT_EQ(Nearest().GetData()->DebuffTime, value);
                EXPECT_EQ(m_Dummies.front()->IsState(kSTATE::Groggy), m_Row.TARGET == kTARGET::EnemyAll);
                break;
            case kEFFECT::PoisonDamage:
                Wait(4.5f);
                // Three portions of poison fall within the wait. At 20 percent of an attack of 50
                // that makes 3 * 10 = 30.
                EXPECT_EQ(DamageTaken(Nearest()), 3 * PercentOf(value, Owner().GetData()->Attack));
                EXPECT_EQ(DamageTaken(*m_Dummies.front()) > 0, m_Row.TARGET == kTARGET::EnemyAll);
                break;
            case kEFFECT::DecreaseCaseDelay:
                Until([&] { return IsCharged(); });
                // The gauge was emptied at the start time, so a cooldown of 10 cut by 3 must fill
                // after 7 seconds.
                EXPECT_NEAR(Time::Real() - m_StartTime, Battle().GetActiveSkillData(hero.INDEX, 1)->COOLDOWN - value,
                            kMOMENT);
                break;
            case kEFFECT::DecreaseReviveDelay:
                Until([&] { return Comrade().IsAlive(); });
                EXPECT_NEAR(Time::Real() - m_StartTime, static_cast<HeroInfoData&>(*Comrade().GetData()).REVIVE - value,
                            kMOMENT);
                break;
            case kEFFECT::SummonHealPet:
            case kEFFECT::SummonAttackPet:
            case kEFFECT::SummonSuperA:
            case kEFFECT::SummonSuperB: {
                const auto pets = Battle().GetUnits(kUNIT_TYPE::HeroPet);
                ASSERT_EQ(pets.size(), 1u);
                // The pet's unit index is the number of the effect type, hence the cast.
                EXPECT_EQ(pets.front()->GetUnitIndex(), static_cast<int>(type));
                EXPECT_NEAR(pets.front()->GetData()->Attack, value, 1);
                break;
            }
            case kEFFECT::LastingMagic:
            case kEFFECT::MagicCastOnes: return ExpectBlowsOf(GetSpellDamage(value));
            // A new effect type in the table fails here until it is given a check of its own.
            default: ADD_FAILURE() << "a buff with this stat does nothing";
        }
    }

    BuffInfoData m_Row;

private:
    bool Has(kEFFECT type) const { return std::ranges::count(m_Row.INFO, type, &BuffStatData::TYPE) > 0; }
    HeroUnit& Owner() const { return Hero(m_Owner); }
    HeroUnit& Comrade() const { return Hero(m_Owner == kHERO::Red ? kHERO::Blue : kHERO::Red); }
    /// For a buff on all heroes, one who has no part in it.
    HeroUnit& Recipient() const { return m_Row.TARGET == kTARGET::HeroAll ? Hero(kHERO::Green) : Owner(); }
    /// The dummy two cells ahead of the owner.
    EnemyUnit& Nearest() const { return *m_Dummies[10 + Owner().GetFirstMatrixData().COL / 2]; }

    /// Heroes' timers run on while they stand idle, at home, where the wave's start has just sent them a step away.
    static void StandStill() {
        for (HeroUnit* hero : Heroes()) {
            BattleGrid().SetMoveAble(hero->GetMatrixData(), true);
            hero->GetMatrixData() = hero->GetFirstMatrixData();
            hero->SetState(kSTATE::Ready), hero->SetState(kSTATE::Idle);
        }
        for (EnemyUnit* enemy : Enemies()) enemy->SetState(kSTATE::Ready);
        // Cells are marked only after all heroes are back. Marking inside the first loop could go
        // wrong where one hero had stepped onto another's home, because freeing that cell later
        // would wipe out the mark.
        for (BaseUnit* unit : Battle().GetUnits()) BattleGrid().SetMoveAble(unit->GetMatrixData(), false);
    }

    static void EmptyGauges() { Find<UIInGameSkill>().Notify(UIInGameSkill::kNOTIFY::ResetSkillLevel); }
    // Finds the owner's slot by hero index and takes for granted that there is one. A level above
    // 0 means that the gauge has filled at least once.
    bool IsCharged() const {
        const auto slots = Find<UIInGameSkill>().GetNode().GetComponentsInChildren<UIInGameSkillSlot>();
        return (*std::ranges::find(slots, static_cast<int>(m_Owner), &UIInGameSkillSlot::GetHeroIndex))
                   ->GetSkillLevel() > 0;
    }

    void FallTo(int health) {
        // Health is set one higher so that a real blow crosses the threshold: 21 less 1 is 20.
        Owner().GetData()->Hp = health + 1;
        Owner().Damage(1);
    }

    void Fall(HeroUnit& hero) {
        Kill(hero);
        // A buff can turn the fallen hero into a ghost, who stays on the field, so waiting for the
        // node to vanish would not be enough.
        Until([&] { return !hero.GetNode().IsActive() || hero.IsGhost(); });
    }

    /// Has the owner deal one blow to an enemy with that much health.
    void Strike(int health) {
        const MatrixData cell = Owner().GetMatrixData();
        // This foe is kept out of m_Dummies, which is how ExpectBlowsOf recognises it later.
        BaseUnitData& foe = *PlaceDummy(cell.ROW - 1, cell.COL).GetData();
        foe.Hp = health;
        Owner().Search();
        Until([&] { return foe.Hp < health; }, 3);
        // Back to idle after the first hit, so that the owner does not go on attacking.
        Owner().SetState(kSTATE::Idle);
    }

    void ExpectHealed(int amount) const {
        if (m_Row.IF_TYPE == kIF_TYPE::Revive) {
            // On top of the 30 to 70 percent that any revive gives.
            EXPECT_GE(Owner().GetData()->Hp, PercentOf(30, kTOUGH) + amount);
            return;
        }
        const auto heroes = Heroes();
        // An exact match with half health plus the amount, so a hero healed twice does not count.
        const auto isHealed = [&](const HeroUnit* hero) { return hero->GetData()->Hp == kTOUGH / 2 + amount; };
        EXPECT_EQ(std::ranges::count_if(heroes, isHealed), m_Row.TARGET == kTARGET::HeroAll ? std::ssize(heroes) : 1);
        EXPECT_TRUE(m_Row.TARGET == kTARGET::RndHero || isHealed(&Owner()));
    }

    // The blow to expect from the row's magic. Two relics cast the wearer's own skills and so use
    // those values; otherwise it is a share of the owner's attack, or 0 for a row whose PROB is 0.
    int GetSpellDamage(float value) const {
        const int index = static_cast<int>(m_Owner);
        if (m_Row.RELIC_INDEX == Constants::kRELIC_SKILL_LV_1) return Battle().GetActiveSkillValue(index, 1);
        if (m_Row.RELIC_INDEX == Constants::kRELIC_SKILL_MAX) return Battle().GetActiveSkillValue(index, 2);
        return m_Row.PROB == 0 ? 0 : PercentOf(value, Owner().GetData()->Attack);
    }

    void ExpectBlowsOf(int damage) {
        Wait(2.8f);
        int total = 0;
        for (const EnemyUnit* enemy : Enemies()) {
            // The one who took the owner's own blow stands outside the lattice, and may be a relic's random mark.
            const bool wasStruck = std::ranges::count(m_Dummies, enemy) == 0;
            const int taken = DamageTaken(*enemy) - (wasStruck ? Owner().GetData()->Attack : 0);
            // Targets may be hit several times, so the damage must be a multiple of one blow: 36
            // fits blows of 12, 40 does not. The test for 0 avoids dividing by zero and demands
            // that no damage was done.
            EXPECT_EQ(damage ? taken % damage : taken, 0);
            total += taken;
        }
        EXPECT_EQ(total > 0, damage > 0);
    }

    kHERO m_Owner{};
    std::vector<EnemyUnit*> m_Dummies;
    float m_AttackRate = 0;
    double m_StartTime = 0;
};

/// The buffs of one hero, or with 0 the relics.
class ShippedBuffsTest : public BuffsTest, public testing::WithParamInterface<int> {
protected:
    // Returns copies, so the changes that Prepare makes to the battle's rows do not reach the list
    // being worked through.
    std::vector<BuffInfoData> ListRows() {
        StartInLobby(kVETERAN);
        Rows<BuffInfoData> table;
        LoadTable(table, "BUFF_INFO");
        std::vector<BuffInfoData> rows;
        for (const auto& row : SelectRows(table, &BuffInfoData::HERO_INDEX, GetParam())) rows.push_back(*row);
        return rows;
    }
};

TEST_P(ShippedBuffsTest, FireOnTheirTriggersWithTheValuesThatTheLobbyShows) {
    const std::vector<BuffInfoData> rows = ListRows();
    ASSERT_FALSE(rows.empty());

    for (const BuffInfoData& row : rows) {
        SCOPED_TRACE(fmt::format("hero {}, buff {}", row.HERO_INDEX, row.INDEX));
        Prepare(row);
        SetOff();
        for (const BuffStatData& stat : row.INFO) {
            // A stat without an upgrade step keeps its basic value at each level, so its gain is
            // 0.
            const auto step = std::ranges::find(row.UPGRADE, stat.TYPE, &BuffStatData::TYPE);
            const float gain =
                step == row.UPGRADE.end() ? 0 : step->VALUE * (row.RELIC_INDEX ? kRELIC_LEVEL : kUPGRADES);
            ExpectEffect(stat.TYPE, stat.VALUE + gain);
        }
        EXPECT_EQ(GetState().warnings, std::vector<std::string>{});
    }
}

// Runs from 0 to 5, as the end of the range is left out: the relics first, then five heroes, each
// named in the test's title.
INSTANTIATE_TEST_SUITE_P(, ShippedBuffsTest, testing::Range(0, 6), [](const auto& info) {
    return std::string(info.param ? engine::EnumName(static_cast<kHERO>(info.param)) : "Relics");
});

TEST_F(BuffsTest, OnlyTheMostAdvancedRowThatTheHeroHasReachedIsRolled) {
    constexpr int kBLUE = static_cast<int>(kHERO::Blue);
    StartInLobby(R"({"TUTORIAL": true, "HERO": [{"INDEX": 1, "LEVEL": 12}]})");
    const Rows<BuffInfoData> rows = Battle().GetBuffSkillList(kBLUE);
    // At level 12 the hero has reached all but the fourth row. The highest need among the others
    // is 10, and of the two rows with that need the first is taken.
    for (int i = 0; const int level : {1, 10, 10, 15, 2}) {
        rows[i]->IF_TYPE = kIF_TYPE::FirstAttack;
        rows[i++]->NEED_LEVEL = level;
    }
    EXPECT_EQ(Battle().GetBuffSkill(kBLUE, kIF_TYPE::FirstAttack), rows[1]);

    // The chosen row now cannot succeed, and neither its equal nor a lower row may step in for it.
    rows[1]->PROB = 0;
    EXPECT_EQ(Battle().GetBuffSkill(kBLUE, kIF_TYPE::FirstAttack), nullptr);
}

}  // namespace
