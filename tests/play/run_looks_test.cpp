/*
 * Walks through the screens of a battle, from the tutorial to the victory, and checks at each stop
 * that the game has reported no warnings. The walk is repeated for three pairs of language and
 * screen size. RestartAt swaps the run for a new one at the wave where the next screen appears, so
 * the sections do not have to be reached by playing.
 */
#include "framework/text/localization_settings.h"
#include "play/run_fixture.h"

namespace game {
namespace {

class RunLooks : public RunScreensTest, public testing::WithParamInterface<std::tuple<SystemLanguage, Vec2>> {
protected:
    // The trace adds the screen's name to a failure inside Look, which could not tell by itself
    // where the walk had got to.
    void Inspect(std::string_view screen, float after = 0.7f) {
        SCOPED_TRACE(screen);
        Wait(after);
        Look();
    }
};

TEST_P(RunLooks, NothingOverflowsOrIsMissing) {
    const auto [language, size] = GetParam();
    m_Launch.size = size;
    // The language must be set before the game starts. The callback runs later, so it keeps its
    // own copy.
    m_Launch.beforeStart = [language = language] { LocalizationSettings::Instance().SetLanguage(language); };
    StartBattle(1, 1, R"({"STAGE_NO": 1, "HERO": [{"INDEX": 1, "LEVEL": 25}, {"INDEX": 3, "LEVEL": 10}],
        "ITEM": [{"ITEM_CODE": 510, "QTY": 500}, {"ITEM_CODE": 520, "QTY": 1234567}]})");
    Until("UITutorialHand");
    Inspect("tutorial");
    // The enemies have to outlast the cast, since the steps below still use Enemies().front().
    for (EnemyUnit* enemy : Enemies()) Toughen(*enemy);
    CastAt(kHERO::Purple, *Enemies().front());
    Kill(Hero(kHERO::Red));
    Wait(4);
    Enemies().front()->GetData()->CriticalRate = 100;
    Enemies().front()->Damage(110);
    // The finger stays down until the Release below, so the aim is on the screen while it is
    // inspected.
    Press(ButtonPlace(kHERO::Blue));
    for (const float y : {-300.f, -200.f}) Move({0, y});
    Inspect("aiming", 0.2f);
    KillEnemies();
    Release();
    Inspect("drops", 0.9f);
    Inspect("drops on their way");
    Inspect("walking out", 2.3f);

    RestartAt(kABILITY_WAVE);
    Inspect("abilities");
    Tap("UIAbilitySlot.OnTouch");
    // The chosen ability may cost a video. If the record is still empty after the touch, the video
    // has to be watched first.
    if (RunRecord().ABILITY.empty()) WatchTheAd();
    Inspect("notice");
    // Puts every ability in the list that the pause shows. The remainder spreads them over targets
    // 0 to 5; a value of 7, for instance, goes to target 1.
    for (const auto& ability : kMEMBERS_OF<AbilityData::kABILITY>) {
        Battle().AddInGameAbility({.TARGET = static_cast<int>(ability.value) % 6, .INDEX = ability.value});
    }
    Wait(1);
    Back();
    Inspect("pause");
    Tap("UIPause.OnTouchLobby");
    Inspect("giving up");
    // The first Back closes the question about giving up, the second the pause.
    Back();
    Back();

    RestartAt(kDEALER_WAVE);
    WinWave();
    Until("UIDealerUnit");
    Inspect("the dealer arrives");
    Until("UIDealer.OnEscapeEvent");
    Inspect("dealer");
    Tap("UIDealerSlot.OnTouchBuy", 1);
    if (IsActive("UINetworkProgress") || IsActive("AdSheet")) WatchTheAd();
    Inspect("sold");

    RestartAt(kBONUS_WAVE);
    WinWave();
    Until("UIBonus.OnTouchOpen");
    Inspect("bonus chest", 0.2f);
    Tap("UIBonus.OnTouchOpen");
    Inspect("bonus cards", 4);
    Tap("UIBonus.OnTouchAd");
    WatchTheAd();
    Inspect("all cards open");

    RestartAt(kVIDEO_REVIVE_WAVE);
    BeginWave();
    LoseUntilTheCountdown();
    Inspect("game over", 7.5f);
    // Spends every gem, so that asking for a revive opens the shop instead.
    DataManager::Instance().UseItem(kGEM, Owned(kGEM));
    Tap("UIGameOver.OnTouchSpendGem");
    Inspect("the shop over the battle");
    Back();
    Inspect("defeat", 7);

    // RestartAt removes only UIInGame, so the result screen has to be taken off before it.
    Screens().Pop<UIClear>();
    RestartAt(kLAST_WAVE);
    for (const int item : {550, 1101, 1203, 1304, 541, 510, 552}) AddRow(RunRecord().ITEM, {item, 1});
    WinWave();
    Until("UIClear.OnTouchBonusAds");
    Inspect("victory");
}

INSTANTIATE_TEST_SUITE_P(, RunLooks,
                         testing::Values(std::tuple(SystemLanguage::English, Vec2{720, 1280}),
                                         std::tuple(SystemLanguage::Korean, Vec2{1080, 2340}),
                                         std::tuple(SystemLanguage::English, Vec2{1536, 2048})));

}  // namespace
}  // namespace game
