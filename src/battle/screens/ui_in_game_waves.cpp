/*
 * Drives the waves of a battle through m_Phase, which goes from BeforeWave to Fight to AfterWave
 * and round again, or to Over once a result is shown. AnnounceWave leads to WaveStart, either by a
 * timer or by the ability screen. CheckEnemy ends a won fight and starts EndWave, which runs the
 * break and hands on to GoToNextWave. From there NextWave walks the heroes out under a fade, and
 * BuildNextWave sets up the field and announces the next wave. The steps reached by timers and
 * callbacks test the phase first, so a late or repeated call does nothing.
 */
#include "battle/effects/boss_shield.h"
#include "battle/manager/in_game_manager.h"
#include "battle/screens/run_screens.h"
#include "battle/screens/ui_in_game.h"
#include "battle/screens/wave_break/tween_camera.h"
#include "battle/units/hero_unit.h"
#include "data/template_paths.h"
#include "framework/core/game_manager.h"

namespace game {

using namespace Kelvarine;

namespace {

void TellSkillBar(kINGAME_SKILL_NOTIFY code) {
    GameManager::Instance().Notify<UIInGameSkill>(code);
}

bool IsAnyAlive(kUNIT_TYPE type) {
    return InGameManager::Instance().CheckUnitOfNotState(type, kUNIT_STATE::Dead) > 0;
}

void SetEveryoneSearching() {
    for (BaseUnit* unit : InGameManager::Instance().GetUnits()) {
        if (unit->IsAlive()) unit->Search();
    }
}

}  // namespace

void UIInGame::AnnounceWave() {
    m_Phase = kPHASE::BeforeWave;
    // The choice of an ability starts the wave as it closes.
    if (InGameManager::Instance().IsAbilityWave()) {
        GameManager::Instance().Push<UIAbility>(Constants::kPREFAB_UI_ABILITY);
    } else {
        Invoke("WaveStart", kWAVE_START_DELAY);
    }
}

void UIInGame::WaveStart() {
    // Only the first start of a wave counts; a second one would apply the buffs below again.
    if (m_Phase != kPHASE::BeforeWave) return;
    m_Phase = kPHASE::Fight;
    // Drops a timer that is still pending if the start came by another way.
    CancelInvoke("WaveStart");
    ShowOpenDoor(false);

    InGameManager& battle = InGameManager::Instance();
    for (HeroUnit* hero : battle.FindUnitOfNotState<HeroUnit>(kUNIT_STATE::Dead)) {
        // Wave 1 sets off the EnterStage buffs of each living hero; from wave 2 on their buff
        // skills are reset instead.
        if (battle.GetCurrentWaveNo() == 1) {
            battle.ActuationBuff(hero->GetUnitIndex(), BuffInfoData::kIF_TYPE::EnterStage);
        } else {
            hero->ResetBuffSkill();
        }
    }
    SetEveryoneSearching();
    if (!CheckDefeat()) TellSkillBar(kINGAME_SKILL_NOTIFY::ResumeSkillCharging);
    // An ability, or a spell left over from the last wave, may have won this one before it began.
    CheckEnemy();
}

bool UIInGame::CheckDefeat() {
    if (IsAnyAlive(kUNIT_TYPE::Hero)) return false;

    // A wave that is won runs to its end, and the loss is noticed when the next one starts.
    GameManager& screens = GameManager::Instance();
    // Still answers true, since no hero lives, but opens nothing: outside a fight, or with a
    // result screen already up, a repeated call must not push another one.
    if (!IsFighting() || screens.HasKey<UIGameOver>() || screens.HasKey<UIClear>()) return true;

    InGameManager& battle = InGameManager::Instance();
    battle.StopAllPet();
    battle.DisposeUnit(kUNIT_TYPE::HeroSummon);
    // ShowResult moves the phase to Over and so ends the run. UIGameOver leaves it at Fight, which
    // lets ReviveHero carry on with the same wave.
    if (battle.HasRetry()) {
        ShowResult(kCLEAR_NOTIFY::GameOver);
    } else {
        screens.Push<UIGameOver>(Constants::kPREFAB_UI_GAME_OVER);
    }
    return true;
}

void UIInGame::ReviveHero() {
    // The cast is unchecked and relies on units of type Hero being HeroUnit objects.
    for (BaseUnit* hero : InGameManager::Instance().GetUnits(kUNIT_TYPE::Hero)) static_cast<HeroUnit*>(hero)->Revive();
    TellSkillBar(kINGAME_SKILL_NOTIFY::SkillFullCharing);
    SetEveryoneSearching();
    // The last enemy may have fallen while the player was making up their mind. This waits for the game-over screen to
    // have finished with the skill bar.
    Invoke([this] { CheckEnemy(); }, 0);
}

void UIInGame::CheckEnemy() {
    if (!IsFighting() || IsAnyAlive(kUNIT_TYPE::Enemy)) return;
    // If the heroes fell first, that is settled first.
    if (CheckDefeat() || GameManager::Instance().HasKey<UIGameOver>()) return;
    // The phase changes before the routine starts, so another call for the same wave cannot start
    // a second EndWave.
    m_Phase = kPHASE::AfterWave;
    StartRoutine(EndWave());
}

Routine UIInGame::EndWave() {
    InGameManager& battle = InGameManager::Instance();
    ShowOpenDoor(true);
    TellSkillBar(kINGAME_SKILL_NOTIFY::PauseSkillCharging);
    TellSkillBar(kINGAME_SKILL_NOTIFY::CancelSkill);
    battle.StopAllPet();
    battle.DisposeEffectObject<BossShield>();
    co_await Seconds{kWAVE_END_DELAY};

    battle.DisposeUnit(kUNIT_TYPE::HeroSummon);
    battle.MoveToObtainItem(m_TransOfDropItem->LocalPosition());
    battle.MoveToObtainGold(m_TransOfDropItem->LocalPosition());
    co_await Seconds{kMOVE_TO_OBTAIN_DROP_ITEM_DELAY};

    // A wave can have both visitors: the dealer comes first, and the bonus waits until his screen
    // has closed.
    if (battle.IsBonusContent(PatternInfoData::kCONTENT::Dealer)) co_await VisitDealer();
    // Without a bonus the routine ends by moving on itself; with one, that step is left to the
    // callback given to UIBonus.
    if (!battle.IsBonusContent(PatternInfoData::kCONTENT::Bonus)) co_return GoToNextWave();

    GameManager::Instance().Push<UIBonusUnit>(Constants::kPREFAB_UI_BONUS_UNIT);
    co_await Seconds{kVISITOR_DELAY};
    GameManager::Instance().Push<UIBonus>(Constants::kPREFAB_UI_BONUS, Guard([this] { GoToNextWave(); }));
}

// EndWave awaits this, so the break stands still until UIDealer is gone, which is checked once a
// frame.
Routine UIInGame::VisitDealer() {
    GameManager& screens = GameManager::Instance();
    screens.Push<UIDealerUnit>(Constants::kPREFAB_UI_DEALER_UNIT);
    co_await Seconds{kVISITOR_DELAY};
    screens.Push<UIDealer>(Constants::kPREFAB_UI_DEALER);
    while (screens.HasKey<UIDealer>()) co_await NextFrame{};
}

void UIInGame::GoToNextWave() {
    if (m_Phase != kPHASE::AfterWave) return;
    if (InGameManager::Instance().IsNextWave()) {
        StartRoutine(NextWave());
    } else {
        DismissVisitors();
        ShowResult(kCLEAR_NOTIFY::Clear);
    }
}

Routine UIInGame::NextWave() {
    GameManager& screens = GameManager::Instance();
    co_await Seconds{kWALK_OUT_DELAY};
    // A pause in this very frame would be left beneath a fade that its stopped clock never ends.
    while (screens.HasKey<UIPause>()) co_await NextFrame{};
    TweenCamera::Instance().EnableMoveCamera(true);
    WalkOut();

    // Hidden for the fade; BuildNextWave brings the buttons and the top bar back.
    m_RootOfButtons->SetActive(false);
    screens.Hide<UIStageProgress>();
    screens.Hide<UIInGameTopBar>();
    screens.Push<UIFade>(Constants::kPREFAB_UI_FADE, Guard([this] { BuildNextWave(); }));
}

void UIInGame::BuildNextWave() {
    if (m_Phase != kPHASE::AfterWave) return;
    GameManager& screens = GameManager::Instance();
    InGameManager& battle = InGameManager::Instance();
    m_RootOfButtons->SetActive(true);
    DismissVisitors();
    screens.Show<UIInGameTopBar>();
    battle.MoveToNextWave();
    TweenCamera::Instance().EnableMoveCamera(false);

    // The old enemies must go before CreateEnemy, or this call would remove the new ones as well.
    battle.DisposeUnit(kUNIT_TYPE::Enemy);
    PathFinder::Instance().Clear();
    CreateEnemy(0);
    RepositionHero();
    RepositionHeroPet();
    RepositionEvil();

    // Puts the phase back to BeforeWave, so a second fade callback would stop at the check at the
    // top.
    AnnounceWave();
    screens.Notify<UIStageProgress>(kSTAGE_PROGRESS_NOTIFY::UpdateWave);
}

void UIInGame::ShowResult(kCLEAR_NOTIFY result) {
    m_Phase = kPHASE::Over;
    GameManager::Instance().Push<UIClear>(Constants::kPREFAB_UI_CLEAR);
    // Sent after the push, so that the screen is there to receive its result.
    GameManager::Instance().Notify<UIClear>(result);
}

}  // namespace game
