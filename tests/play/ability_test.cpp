/*
 * Sets up the choice of abilities between waves with a table made for each test, then checks what
 * is offered, what a choice gives and what it costs. Prepare fetches the table rows, SetTable
 * overwrites them in place, and Offer restarts the run with a known pair on screen. Prepare has to
 * come first, because the other two work on the rows it fetched. The remaining tests cover stalled
 * and skipped videos, the shop, waves decided during the choice, and tables that allow no choice.
 */
#include "battle/screens/wave_break/ui_ability.h"
#include "play/run_fixture.h"

namespace game {
namespace {

using kABILITY = AbilityData::kABILITY;
using kTARGET = AbilityData::kTARGET;

constexpr int kPRICE = 7;
constexpr int kVALUE = 30;

class AbilityTest : public RunScreensTest {
protected:
    void Prepare(std::string_view player = kRICH) {
        StartInLobby(player);
        m_Table = Battle().GetAbilityList(1);
    }

    /// Makes these the first stage's only abilities. Without weights, the last is offered first.
    void SetTable(const std::vector<AbilityData>& rows) {
        // Writes through the row pointers, so the game sees the change without loading anything
        // again. With two rows given, the first two get stage 1 and the rest become blank with
        // stage 0, which takes them out of the offers. Rows beyond the size of the table would be
        // ignored.
        for (std::size_t i = 0; i < m_Table.size(); ++i) {
            *m_Table[i] = i < rows.size() ? rows[i] : AbilityData{};
            // Set after the row is copied, since the copy overwrites this field too.
            m_Table[i]->EXPOSURE_STAGE = i < rows.size() ? 1 : 0;
        }
    }

    /// Opens the choice before wave 1, with `offer` on the left, Red dead and the others at half health.
    void Offer(const AbilityData& offer) {
        // The second offer must differ from the first, or no choice would open, so Key stands in
        // when Gold is being tested. It keeps the default payment, which is free, and that also
        // satisfies the need for one free offer.
        const kABILITY other = offer.INDEX == kABILITY::Gold ? kABILITY::Key : kABILITY::Gold;
        SetTable({{.INDEX = other}, offer});
        RestartAt(1);
        // Without this the wave could begin by itself while the choice is being set up.
        BattleScreen().CancelInvoke("WaveStart");
        // A dead hero gives Revive a target, and the halved health gives Heal something to
        // restore.
        Kill(Hero(kHERO::Red));
        for (HeroUnit* hero : Heroes()) hero->GetData()->Hp /= 2;
        Screens().Push<UIAbility>(Constants::kPREFAB_UI_ABILITY);
        Wait(0.5f);
    }

    void TapOffer() { Tap("UIAbilitySlot.OnTouch", 0); }

    Rows<AbilityData> m_Table;
};

// Adds up one value over the data of all the given units. Through std::invoke the measure may be a
// pointer to a member or a callable, such as the boost lookup below.
template <class Unit, class Measure>
float Sum(const std::vector<Unit*>& units, Measure measure) {
    float sum = 0;
    for (const Unit* unit : units) sum += static_cast<float>(std::invoke(measure, *unit->GetData()));
    return sum;
}

TEST_F(AbilityTest, EveryAbilityWorksWithEveryWayOfPaying) {
    // Returns a function instead of a number, so that the same measure can be taken before and
    // after the touch.
    const auto ofHeroes = [](auto measure) { return [=] { return Sum(Heroes(), measure); }; };
    const auto boost = [](const BaseUnitData& hero) { return Battle().GetHeroSkillBoostRate(hero.INDEX); };
    const auto count = [this](std::string_view className) {
        return [=, this] { return IsActive(className) ? 1.f : 0; };
    };
    // The gains follow from kVALUE = 30. AddAttack with Alive raises the sum by 30, so one hero
    // gets it, while an ability for All raises it by 30 for each of four, 120 together. Heal gives
    // 30% of 220, which is 66. Gold gives 30% of 65, 19.5 cut to 19, and Key 30% of 21, 6.3 cut to
    // 6.
    const struct {
        kABILITY ability;
        kTARGET target;
        std::function<float()> measure;
        float gain;
    } cases[] = {
        {kABILITY::AddAttack, kTARGET::Alive, ofHeroes(&BaseUnitData::ATTACK_RATE), kVALUE},
        {kABILITY::AddMagic, kTARGET::All, ofHeroes(&BaseUnitData::AddMagicAttack), 4 * kVALUE},
        {kABILITY::Heal, kTARGET::All, [] { return Hero(kHERO::Purple).GetData()->Hp; }, 66},  // of 220
        {kABILITY::Revive, kTARGET::Dead, [] { return Heroes().size(); }, 1},
        {kABILITY::Gold, kTARGET::Alive, [] { return RunRecord().GOLD; }, 19},  // of the wave's 65
        {kABILITY::Key, kTARGET::Alive, [] { return RunRecord().PIECE; }, 6},   // of its 21
        {kABILITY::SkillBoost, kTARGET::All, ofHeroes(boost), 4 * kVALUE},
        {kABILITY::WaveMagic, kTARGET::OnlyOne, count("Meteor"), 1},
        {kABILITY::TemporaryShield, kTARGET::OnlyOne, count("Shield"), 1},
        {kABILITY::WaveMagic2, kTARGET::OnlyOne, count("BigPoison"), 1},
        {kABILITY::SummonA, kTARGET::OnlyOne, count("HeroCactusPet"), 1},
        {kABILITY::SummonB, kTARGET::OnlyOne, count("HeroDragonTailPet"), 1},
    };

    Prepare();
    for (const auto& [ability, target, measure, gain] : cases) {
        // Each ability is tried with each way of paying, and Offer restarts the run every time, so
        // the counts below start afresh.
        for (const auto& [pay, payName] : kMEMBERS_OF<kPAY>) {
            SCOPED_TRACE(std::string(EnumName(ability)) + " for " + std::string(payName));
            // Gold and gems carry over from one case to the next, so only the difference is
            // compared.
            const int gold = Owned(kGOLD), gems = Owned(kGEM);
            Offer({.EXPOSURE_TARGET = target, .VALUE = kVALUE, .INDEX = ability, .PAY = pay, .PAY_VALUE = kPRICE});
            Look();
            const float before = measure();
            TapOffer();
            // For an ad, the ability is given only after the video has been watched, so the
            // measure must wait for it.
            if (pay == kPAY::Ad) WatchTheAd();

            EXPECT_EQ(measure() - before, gain);
            EXPECT_EQ(gold - Owned(kGOLD), pay == kPAY::Gold ? kPRICE : 0);
            EXPECT_EQ(gems - Owned(kGEM), pay == kPAY::Gem ? kPRICE : 0);
            EXPECT_EQ(RunRecord().ABILITY.size(), 1u);
            EXPECT_TRUE(IsActive("UIAbilityAlarm"));
            // The fight starts about one second after the choice, not at once.
            EXPECT_NEAR(SecondsUntil([] { return BattleScreen().IsFighting(); }), 1, 0.1f);
        }
    }
}

TEST_F(AbilityTest, NothingElseIsTakenWhileAVideoIsAwaitedAndASkippedOneGivesNothing) {
    Prepare();
    Offer({.VALUE = kVALUE, .INDEX = kABILITY::Key, .PAY = kPAY::Ad, .PAY_VALUE = 1});
    // The positions are noted while both slots can be touched, so the taps below land there even
    // when the slots refuse them.
    const Vec2 video = Locate("UIAbilitySlot.OnTouch", 0), free = Locate("UIAbilitySlot.OnTouch", 1);
    SetAds(platform::kCONDITION::Stalled);
    for (const Vec2 place : {video, video, free}) Tap(place);
    Back();
    SetAds(platform::kCONDITION::Working);
    SkipTheAd();
    EXPECT_TRUE(RunRecord().ABILITY.empty());

    // The skipped video leaves the choice open. The first touch on the free offer takes it, and
    // the two that follow must add nothing.
    for (const Vec2 place : {free, free, video}) Tap(place);
    EXPECT_EQ(RunRecord().ABILITY.size(), 1u);
}

TEST_F(AbilityTest, BeingShortOpensTheShopAndTheOffersWait) {
    Prepare(kVETERAN);
    Offer({.VALUE = kVALUE, .INDEX = kABILITY::Key, .PAY = kPAY::Gem, .PAY_VALUE = kPRICE});
    TapOffer();
    BrowseTheShopOver("UIAbility");
    EXPECT_TRUE(RunRecord().ABILITY.empty());
    EXPECT_FALSE(BattleScreen().IsFighting());

    // The same offer is still on the table after the shop closes, and can be taken once there are
    // enough gems.
    DataManager::Instance().AddItem(kGEM, kPRICE);
    TapOffer();
    Until([] { return BattleScreen().IsFighting(); }, 2);
    EXPECT_TRUE(IsActive("HeroUnit") && IsActive("UIInGameSkill"));
}

TEST_F(AbilityTest, TheSkillBarStaysPausedAfterAWaveThatWasDecidedDuringTheChoice) {
    Prepare();
    for (const auto decide : {KillEnemies, KillHeroes}) {
        Offer({.VALUE = kVALUE, .INDEX = kABILITY::Key});
        decide();
        // Brings Red's countdown so far forward that even a short run of the skill bar would
        // revive him.
        Button(kHERO::Red).DecreaseCooldown(1000);
        TapOffer();
        Wait(2);
        EXPECT_FALSE(IsActive("UIAbility"));
        EXPECT_FALSE(Hero(kHERO::Red).IsAlive()) << "his countdown ran on";
    }
}

TEST_F(AbilityTest, OnlyWhatIsOfUseIsACandidate) {
    Prepare();
    SetTable({{.EXPOSURE_TARGET = kTARGET::Alive, .INDEX = kABILITY::AddAttack, .MULTI = true},
              {.EXPOSURE_TARGET = kTARGET::All, .INDEX = kABILITY::Heal, .MULTI = true},
              {.EXPOSURE_TARGET = kTARGET::Dead, .INDEX = kABILITY::Revive, .MULTI = true},
              {.EXPOSURE_TARGET = kTARGET::All, .INDEX = kABILITY::SkillBoost}});
    EnterBattle(1, 1);
    // Nobody is dead yet, so Revive is left out; the others keep the order of the table.
    EXPECT_EQ(UIAbility::GetActiveAbilityList(), (Rows<AbilityData>{m_Table[0], m_Table[1], m_Table[3]}));

    for (const kHERO hero : {kHERO::Blue, kHERO::Red, kHERO::Green}) Kill(Hero(hero));
    Battle().AddInGameAbility({.INDEX = kABILITY::AddAttack});
    Battle().AddInGameAbility({.INDEX = kABILITY::SkillBoost});
    // AddAttack has been taken but is MULTI, so it stays, and Revive now has targets. Both
    // abilities for All are gone with three heroes dead, although the first test still takes such
    // offers with only Red dead.
    EXPECT_EQ(UIAbility::GetActiveAbilityList(), (Rows<AbilityData>{m_Table[0], m_Table[2]}));
}

TEST_F(AbilityTest, WithoutTwoDifferentOffersOneOfThemFreeTheWaveJustStarts) {
    const AbilityData heal{.INDEX = kABILITY::Heal};
    const auto paid = [](kABILITY ability) { return AbilityData{.INDEX = ability, .PAY = kPAY::Gem, .PAY_VALUE = 1}; };
    // One row alone, the same ability twice, and two different abilities that both cost gems: each
    // breaks a different condition for opening the choice.
    const std::vector<AbilityData> tables[] = {{heal}, {heal, heal}, {paid(kABILITY::Heal), paid(kABILITY::Gold)}};
    Prepare();
    for (const auto& table : tables) {
        SetTable(table);
        RestartAt(kABILITY_WAVE);
        EXPECT_FALSE(IsActive("UIAbility"));
        EXPECT_TRUE(BattleScreen().IsFighting());
        EXPECT_TRUE(Button(kHERO::Blue).CanAim());
    }
}

}  // namespace
}  // namespace game
