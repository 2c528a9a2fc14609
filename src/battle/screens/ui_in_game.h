#pragma once

#include <string_view>
#include <vector>

#include "battle/units/unit_types.h"
#include "data/notifications.h"
#include "data/records/unit_records.h"
#include "framework/core/s_layer.h"

namespace widgets {
class Toggle;
}

namespace game {

class BaseUnit;
class EnemyUnit;

/// The battle screen, open from the first wave of a run to its result. It places the units, leads from wave to wave,
/// and notices when the run is lost. The units themselves are kept by InGameManager.
class UIInGame final : public Kelvarine::SLayer {
public:
    using kNOTIFY = kINGAME_NOTIFY;

    // ---- The screen (ui_in_game.cpp)

    void Initialization() override;
    /// Leaves nothing of the run behind, at whatever moment it ends.
    void DisposeObject() override;
    void Notify(Kelvarine::EnumValue value) override;
    void OnEscapeEvent() override { OnTouchPause(); }

    /// The parent of every unit. Its space is the UI root's.
    engine::Node* UnitParent() const { return m_RootOfUnit; }
    /// Where revived heroes come from, and where everyone leaves between two waves.
    engine::Node* StartingPoint() const { return m_TransOfStartingPoint; }
    engine::Node* EndPoint() const { return m_TransOfEndPoint; }

    // ---- Units (ui_in_game_units.cpp)

    /// The nearest foe of a unit of that type on that cell; of equally near ones, the one registered first. With no
    /// hero left there is none, and the run is lost.
    BaseUnit* FindCloseTarget(MatrixData matrix, kUNIT_TYPE currentType, bool isIgnorePath);
    /// Places a formation, which attacks at once. With 0, one of the current wave's, which waits for the wave to start.
    void CreateEnemy(int patternNo);
    /// A boss of kind 1 to 5, fresh from its pool; else null.
    EnemyUnit* GetBossUnit(int index) const;
    /// A hero's index, or 0 when there is none.
    int GetRandomAliveHero() const;
    int GetRandomDeadHero() const;

    // ---- Waves (ui_in_game_waves.cpp)

    void WaveStart();
    /// From the start of a wave until its last enemy falls, or the run ends.
    bool IsFighting() const { return m_Phase == kPHASE::Fight; }

private:
    /// Every step of the run checks this, so that none of them can happen twice or after the end.
    enum class kPHASE { BeforeWave, Fight, AfterWave, Over };

    void OnTouchPause();
    void OnTouchAuto();
    void SetAutoUI(bool isAuto);
    int GetStageIndex() const;
    void ShowOpenDoor(bool isOpen);

    void InitBattleObject();
    EnemyUnit* PopEnemy(int enemyIndex) const;
    void CreateHero();
    void CreateEvil();
    void CreateEvilDragon();
    void WalkOut();
    void RepositionHero();
    void RepositionHeroPet();
    void RepositionEvil();

    void FrameStep() override { CheckDefeat(); }
    void AnnounceWave();
    void CheckEnemy();
    /// Whether no hero is left. In a fight, that opens the game-over screen or the result.
    bool CheckDefeat();
    void ReviveHero();
    engine::Routine EndWave();
    engine::Routine VisitDealer();
    void GoToNextWave();
    engine::Routine NextWave();
    void BuildNextWave();
    void ShowResult(kCLEAR_NOTIFY result);

    // Seconds.
    float kWAVE_START_DELAY = 1;
    float kWAVE_END_DELAY = 1;
    float kMOVE_TO_OBTAIN_DROP_ITEM_DELAY = 1.2f;
    float kVISITOR_DELAY = 1;  // from the dealer's or the chest's arrival to its screen
    float kWALK_OUT_DELAY = 1;

    int kBATTLE_MAX_MATRIX_ROW = 10;
    int kBATTLE_MAX_MATRIX_COL = 10;
    float kBATTLE_MATRIX_SIZE = 60;
    engine::Vec2 kBATTLE_CENTER_POSITION{0};

    engine::Ref<engine::Node> m_RootOfUnit;
    std::vector<engine::Ref<engine::Node>> m_RootOfBackgrounds;  // by stage
    std::vector<engine::Ref<engine::Node>> m_RootOfOpenDoors;
    engine::Ref<engine::Node> m_TransOfStartingPoint;
    engine::Ref<engine::Node> m_TransOfEndPoint;
    engine::Ref<engine::Node> m_TransOfDropItem;
    engine::Ref<engine::Node> m_RootOfButtons;
    engine::Ref<widgets::Toggle> m_ToggleOfAuto;

    kPHASE m_Phase = kPHASE::BeforeWave;

    BOOST_DESCRIBE_CLASS(UIInGame, (Kelvarine::SLayer), (WaveStart), (),
                         (OnTouchPause, OnTouchAuto, kWAVE_START_DELAY, kWAVE_END_DELAY,
                          kMOVE_TO_OBTAIN_DROP_ITEM_DELAY, kVISITOR_DELAY, kWALK_OUT_DELAY, kBATTLE_MAX_MATRIX_ROW,
                          kBATTLE_MAX_MATRIX_COL, kBATTLE_MATRIX_SIZE, kBATTLE_CENTER_POSITION, m_RootOfUnit,
                          m_RootOfBackgrounds, m_RootOfOpenDoors, m_TransOfStartingPoint, m_TransOfEndPoint,
                          m_TransOfDropItem, m_RootOfButtons, m_ToggleOfAuto))
};

}  // namespace game
