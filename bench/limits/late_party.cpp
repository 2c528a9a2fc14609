/*
 * Drives a real game from the title through whole stages, with a party strong enough to win by
 * itself. The constructor starts the game from a prepared save and stops at the title, EnterLobby
 * has to follow, and PlayStage may then be called again and again, as it ends in the lobby where
 * it began. Within a stage one loop looks at the battle screen before each step: fights go frame
 * by frame through the caller's runner, and whatever opens between waves is closed. Time limits
 * turn a stalled battle into a failure instead of an endless loop.
 */
#include "late_party.h"

#include <fmt/core.h>

#include "battle/manager/in_game_manager.h"
#include "battle/screens/ui_in_game.h"
#include "battle/units/hero_unit.h"
#include "battle/units/pets.h"
#include "engine/core/random.h"
#include "framework/core/game_manager.h"

using namespace game;
using namespace Kelvarine;

namespace {

// The codes under EQUIP must agree with those under ITEM and RELIC: heroes 1 to 4 each wear one
// relic that the save also owns, and hero 5 wears none.
constexpr std::string_view kPLAYER = R"({
    "VERSION": 1, "TUTORIAL": true, "IS_REVIEW": true, "STAGE_NO": 6,
    "HERO": [{"INDEX": 1, "LEVEL": 300}, {"INDEX": 2, "LEVEL": 300}, {"INDEX": 3, "LEVEL": 300},
             {"INDEX": 4, "LEVEL": 300}, {"INDEX": 5, "LEVEL": 300}],
    "SKILL": [{"HERO_INDEX": 1, "LEVEL": [{"INDEX": 1, "LEVEL": 10}]},
              {"HERO_INDEX": 2, "LEVEL": [{"INDEX": 1, "LEVEL": 10}]},
              {"HERO_INDEX": 3, "LEVEL": [{"INDEX": 1, "LEVEL": 10}]},
              {"HERO_INDEX": 4, "LEVEL": [{"INDEX": 1, "LEVEL": 10}]},
              {"HERO_INDEX": 5, "LEVEL": [{"INDEX": 1, "LEVEL": 10}]}],
    "BUFF": [{"HERO_INDEX": 1, "LEVEL": [{"INDEX": 1, "LEVEL": 10}, {"INDEX": 2, "LEVEL": 10},
                                     {"INDEX": 3, "LEVEL": 10}, {"INDEX": 4, "LEVEL": 6}, {"INDEX": 5, "LEVEL": 10}]},
             {"HERO_INDEX": 2, "LEVEL": [{"INDEX": 1, "LEVEL": 10}, {"INDEX": 2, "LEVEL": 10},
                                     {"INDEX": 3, "LEVEL": 10}, {"INDEX": 4, "LEVEL": 5}, {"INDEX": 5, "LEVEL": 10}]},
             {"HERO_INDEX": 3, "LEVEL": [{"INDEX": 1, "LEVEL": 10}, {"INDEX": 2, "LEVEL": 10},
                                     {"INDEX": 3, "LEVEL": 10}, {"INDEX": 4, "LEVEL": 8}, {"INDEX": 5, "LEVEL": 10}]},
             {"HERO_INDEX": 4, "LEVEL": [{"INDEX": 1, "LEVEL": 10}, {"INDEX": 2, "LEVEL": 10},
                                     {"INDEX": 3, "LEVEL": 10}, {"INDEX": 4, "LEVEL": 10}, {"INDEX": 5, "LEVEL": 10}]},
             {"HERO_INDEX": 5, "LEVEL": [{"INDEX": 1, "LEVEL": 10}, {"INDEX": 2, "LEVEL": 10},
                                     {"INDEX": 3, "LEVEL": 10}, {"INDEX": 4, "LEVEL": 10}, {"INDEX": 5, "LEVEL": 10}]}],
    "TALENT": [{"INDEX": 1, "LEVEL": 15}, {"INDEX": 2, "LEVEL": 15}, {"INDEX": 3, "LEVEL": 15}, {"INDEX": 4, "LEVEL": 10},
               {"INDEX": 5, "LEVEL": 3}, {"INDEX": 6, "LEVEL": 5}, {"INDEX": 7, "LEVEL": 10}, {"INDEX": 8, "LEVEL": 10},
               {"INDEX": 9, "LEVEL": 4}],
    "ITEM": [{"ITEM_CODE": 1203, "QTY": 1}, {"ITEM_CODE": 1301, "QTY": 1}, {"ITEM_CODE": 1401, "QTY": 1},
             {"ITEM_CODE": 1402, "QTY": 1}, {"ITEM_CODE": 1503, "QTY": 1}, {"ITEM_CODE": 590, "QTY": 1}],
    "RELIC": [{"ITEM_CODE": 1203}, {"ITEM_CODE": 1301}, {"ITEM_CODE": 1401}, {"ITEM_CODE": 1402}],
    "EQUIP": [{"HERO_INDEX": 1, "ITEM_CODE": 1203}, {"HERO_INDEX": 2, "ITEM_CODE": 1301},
              {"HERO_INDEX": 3, "ITEM_CODE": 1401}, {"HERO_INDEX": 4, "ITEM_CODE": 1402}],
    "QUEST": {"KILL": [{"ENEMY_INDEX": 101, "OBTAIN_LEVEL": 5}, {"ENEMY_INDEX": 201, "OBTAIN_LEVEL": 5},
                       {"ENEMY_INDEX": 102, "OBTAIN_LEVEL": 5}, {"ENEMY_INDEX": 203, "OBTAIN_LEVEL": 5},
                       {"ENEMY_INDEX": 104, "OBTAIN_LEVEL": 5}, {"ENEMY_INDEX": 205, "OBTAIN_LEVEL": 5}]}})";
constexpr float kDRAGON_PET_ATTACK = 200;
/// Enough for long fights, even against so strong a party.
constexpr int kLEAST_ENEMY_HP = 60000;
/// Seconds. Skills on auto go off at their first charge, so the heroes, the first skill, the buffs and the talents are
/// all at their highest levels, or the Pale Shaman would heal faster than the party can strike. The party wins every
/// wave by itself, and one that goes on for longer has stalled.
constexpr double kLONGEST_WAVE = 600;
// Three hours, for all the waves of a stage and the screens between them.
constexpr float kLONGEST_STAGE = 3 * 3600;

/// Heroes never fall, and the enemies of the early stages last as long as those of the late ones.
void ProlongFight() {
    for (BaseUnit* unit : InGameManager::Instance().GetUnits()) {
        if (!unit->IsAlive()) continue;
        BaseUnitData& data = *unit->GetData();
        // Refilled before every frame of a fight, so damage never adds up from one frame to the
        // next.
        if (unit->IsUnitType(kUNIT_TYPE::Hero)) data.Hp = data.MaxHp;
        // The maximum is raised along with the health, which makes this happen once for each
        // enemy. One with 900 goes to 60000 of 60000, and on the next frame 60000 is no longer
        // below the least, so its wounds stay. One with 80000 is left alone.
        if (unit->IsUnitType(kUNIT_TYPE::Enemy) && data.MaxHp < kLEAST_ENEMY_HP) data.Hp = data.MaxHp = kLEAST_ENEMY_HP;
    }
}

}  // namespace

LateParty::LateParty() {
    playtest::Launch launch;
    // The folder is declared before the driver, so it is made first and outlives the game that
    // writes to it.
    launch.dataFolder = m_Folder.Path();
    // Throws if the text above is not valid JSON, so a slip in editing it shows at once.
    launch.player = Json::Parse(kPLAYER).value();
    m_Driver.Start(launch);
    m_Driver.Until("UITitle.OnTouchToStart");
}

void LateParty::EnterLobby() {
    m_Driver.Tap("UITitle.OnTouchToStart");
    m_Driver.Until("UIChapter.OnTouchSetting");
}

int LateParty::StageCount() const {
    return InGameManager::Instance().GetMaxStage();
}

void LateParty::PlayStage(int stage, const FrameRunner& run) {
    InGameManager& battle = InGameManager::Instance();
    // Seeded before the stage is set up, so that whatever the setup draws from this generator
    // repeats too.
    Random::Seed(stage);
    battle.InitInGameData(stage);
    battle.PlayGame(kRUN_BUFF::AutoSkill);
    // No relic brings this one: it is an ability.
    battle.SummonPet<HeroDragonTailPet>(kDRAGON_PET_ATTACK, static_cast<int>(kHERO::Yellow),
                                        static_cast<int>(AbilityData::kABILITY::SummonB));

    // One step of the game, handed to the runner so that it can measure or surround it.
    const Action frame = [this] { m_Driver.Step(); };
    const double deadline = Time::Real() + kLONGEST_STAGE;
    int wave = 0;
    double waveStart = 0;
    // The stage is over when its screen is gone, which is what the reference is tested for on each
    // pass.
    for (const Ref<UIInGame> screen = GameManager::Instance().GetObject<UIInGame>(); screen;) {
        // Tested on every pass, so it also catches a stage that is stuck between two waves, where
        // the limit for a wave is not looked at.
        if (Time::Real() > deadline) {
            throw playtest::Failure(fmt::format("stage {} does not end in wave {}", stage, wave));
        }
        if (screen->IsFighting()) {
            // The clock restarts only when the number changes, so an interruption in the middle of
            // a wave counts towards its limit.
            if (wave != battle.GetCurrentWaveNo()) {
                wave = battle.GetCurrentWaveNo();
                waveStart = Time::Real();
            }
            if (Time::Real() - waveStart > kLONGEST_WAVE) {
                throw playtest::Failure(fmt::format("wave {} of stage {} has not ended in ten minutes", wave, stage));
            }
            // Outside the frame that the runner gets, so its cost is not part of what a runner
            // measures around that frame.
            ProlongFight();
            // With a runner, nothing else here steps the fight, so one that fails to call the
            // frame holds the battle still.
            run ? run(battle.GetCurrentWaveNo(), frame) : frame();
        } else {
            StepBetweenWaves();
        }
    }
    // The battle screen goes before the lobby is ready, and the next stage must start from there.
    m_Driver.Until("UIChapter.OnTouchSetting");
}

void LateParty::StepBetweenWaves() {
    GameManager& screens = GameManager::Instance();
    // The choice of an ability is skipped, which keeps the party the same in every wave. Since
    // nothing was chosen, the battle has to be told here to start the wave.
    if (screens.HasKey<UIAbility>()) {
        screens.Pop<UIAbility>();
        screens.Notify<UIInGame>(kINGAME_NOTIFY::WaveStart);
    } else if (screens.HasKey<UIDealer>() || screens.HasKey<UIBonus>() || screens.HasKey<UIClear>()) {
        // One screen is dealt with in each call. If another lies beneath it, the next pass of the
        // loop finds it.
        m_Driver.Back();
    } else {
        m_Driver.Step();
    }
}
