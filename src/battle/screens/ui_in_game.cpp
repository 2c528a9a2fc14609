/*
 * Opens and closes the battle screen, and turns notifications and button touches into actions.
 * Initialization readies the cameras, the bars and the path grid before InitBattleObject places
 * units on that grid. DisposeObject ends the run in a fixed order: it marks the phase as over,
 * stops pending work, closes the screens above, and only then disposes of the units and shows the
 * lobby.
 */
#include "battle/screens/ui_in_game.h"

#include "battle/grid/path_finder.h"
#include "battle/manager/in_game_manager.h"
#include "battle/screens/run_screens.h"
#include "data/template_paths.h"
#include "engine/scene/register.h"
#include "framework/core/game_manager.h"
#include "framework/sound/sound_manager.h"
#include "widgets/toggle.h"

namespace game {

using namespace Kelvarine;

REGISTER_COMPONENT(UIInGame);

namespace {

void SetBattleCameras(bool isActive) {
    InGameManager::Instance().SetActiveCamera(kTAG::EffectCamera, isActive);
    InGameManager::Instance().SetActiveCamera(kTAG::InGamePopupCamera, isActive);
}

/// Shows the node at that position of the list, and hides the others.
void ShowOnly(const std::vector<Ref<Node>>& nodes, int shown) {
    // A position outside the list hides all the nodes, which is how ShowOpenDoor closes the doors
    // with -1.
    for (int i = 0; const Ref<Node>& node : nodes) node->SetActive(i++ == shown);
}

}  // namespace

void UIInGame::Initialization() {
    SLayer::Initialization();
    SetBattleCameras(true);
    m_RootOfButtons->SetActive(true);

    GameManager& screens = GameManager::Instance();
    screens.Push<UIStageProgress>(Constants::kPREFAB_UI_INGAME_STAGE_PROGRESS);
    screens.Push<UIInGameTopBar>(Constants::kPREFAB_UO_INGAME_TOP_BAR);
    screens.Hide<UITopBar>();

    // The grid's size and centre have to be set before InitBattleObject, which asks the path
    // finder for empty tiles.
    PathFinder::Instance().Initialization(kBATTLE_MAX_MATRIX_ROW, kBATTLE_MAX_MATRIX_COL, kBATTLE_MATRIX_SIZE);
    PathFinder::Instance().InitializationMatrixPos(kBATTLE_CENTER_POSITION);
    InitBattleObject();

    ShowOnly(m_RootOfBackgrounds, GetStageIndex());
    SoundManager::Instance().PlayBGM(kBUNDLE::BGM, kSOUND_BGM::BgmInGame);
}

void UIInGame::DisposeObject() {
    // Set first, so that steps which check the phase, such as the loop in CreateEnemy, do nothing
    // more while the rest is taken down.
    m_Phase = kPHASE::Over;
    // Routines and delayed calls have to stop before the units go, or a waiting step could carry
    // on with a run that is already closed.
    StopAllRoutines();
    CancelInvoke();
    CloseRunScreens();
    DismissVisitors();

    GameManager& screens = GameManager::Instance();
    screens.Pop<UIStageProgress>();
    screens.Pop<UIInGameSkill>();
    screens.Pop<UIInGameTopBar>();
    InGameManager::Instance().DisposeUnit();
    SetBattleCameras(false);
    screens.Show<UILobby>();
    SLayer::DisposeObject();
}

void UIInGame::Notify(EnumValue value) {
    // Values are matched by name, not by number, and a name that kNOTIFY does not have is ignored.
    const auto code = EnumFromName<kNOTIFY>(value.Name());
    if (!code) return;
    switch (*code) {
        case kNOTIFY::CheckEnemy: return CheckEnemy();
        case kNOTIFY::WaveStart: return WaveStart();
        case kNOTIFY::ReviveHero: return ReviveHero();
        case kNOTIFY::HideUnit:
        case kNOTIFY::ShowUnit:
            // The buttons go too: giving up the run from under the shop would leave the shop over the lobby.
            m_RootOfButtons->SetActive(code == kNOTIFY::ShowUnit);
            return m_RootOfUnit->SetActive(code == kNOTIFY::ShowUnit);
        case kNOTIFY::EnableAutoSkill:
        case kNOTIFY::DisableAutoSkill: return SetAutoUI(code == kNOTIFY::EnableAutoSkill);
    }
}

void UIInGame::OnTouchPause() {
    GameManager& screens = GameManager::Instance();
    // The tutorial hand already stops time and waits for the player's drag, so the pause screen
    // may not open over it. The escape key comes through here too.
    if (!screens.HasKey<UITutorialHand>()) screens.Push<UIPause>(Constants::kPREFAB_UI_PAUSE);
}

void UIInGame::OnTouchAuto() {
    GameManager& screens = GameManager::Instance();
    // The click has flipped the switch already, so refusing it means flipping it back.
    if (screens.HasKey<UITutorialHand>()) return m_ToggleOfAuto->SetValue(!m_ToggleOfAuto->GetValue());
    // The switch has already changed when this runs, so its value is the new wish and is passed on
    // to the skill bar as it is.
    screens.Notify<UIInGameSkill>(m_ToggleOfAuto->GetValue() ? kINGAME_SKILL_NOTIFY::EnableAutoSkill
                                                             : kINGAME_SKILL_NOTIFY::DisableAutoSkill);
}

// The switch is visible only while auto is enabled, and it is turned on each time, so it reads as
// on whenever it appears.
void UIInGame::SetAutoUI(bool isAuto) {
    m_ToggleOfAuto->GetNode().SetActive(isAuto);
    m_ToggleOfAuto->SetValue(true);
}

int UIInGame::GetStageIndex() const {
    // Stages count from 1 and the lists of backgrounds and doors from 0: stage 3 uses index 2.
    return InGameManager::Instance().GetCurrentStageNo() - 1;
}

void UIInGame::ShowOpenDoor(bool isOpen) {
    ShowOnly(m_RootOfOpenDoors, isOpen ? GetStageIndex() : -1);
}

}  // namespace game
