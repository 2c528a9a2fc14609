#include "story/vn_script_player.h"

#include <set>

#include "engine/input/input.h"

namespace Kelvarine {
namespace {

using kESCAPE = VNStoryData::kESCAPE;

/// A finger that strays this many pixels sideways is swiping, not tapping.
constexpr float kSWIPE_DISTANCE = 10;

bool IsDirecting(const UIBaseVNLayer* layer) {
    return layer && layer->EnableDirection() && layer->GetNode().IsActiveSelf();
}

}  // namespace

void VNScriptPlayer::Play() {
    // The tap that started the episode must not skip its first line.
    Input::Get().Reset();
    m_EscapeType = kESCAPE::None;
    m_Index = 0;
    m_State = kSTATE::Talk;
    MoveToNext();
    OnPlay();
}

void VNScriptPlayer::SetAuto(kAUTO mode) {
    m_Auto = mode;
    OnChangedAuto();
}

std::string VNScriptPlayer::GetText(int index) const {
    const Line line = FindLine(index);
    return line ? line->SCRIPT.TEXT : "";
}

void VNScriptPlayer::DisposeState() {
    SetAuto(kAUTO::None);
    m_Index = 0;
    m_State = kSTATE::None;
    m_SelectType = 0;
}

void VNScriptPlayer::HideLayers() {
    for (const Ref<UIBaseVNLayer>& layer : Layers()) {
        if (layer) layer->Hide();
    }
}

void VNScriptPlayer::CloseEpisode() {
    DisposeState();
    for (const Ref<UIBaseVNLayer>& layer : Layers()) GameManager::Instance().Pop(layer);
    m_ListOfStoryData.clear();
    m_ListOfSelectData.clear();
    m_ListOfInferenceData.clear();
}

std::array<Ref<UIBaseVNLayer>, 9> VNScriptPlayer::Layers() const {
    return {m_Background, m_Character, m_ScreenEffect, m_Illust, m_Debug, m_Select, m_Script, m_Inference, m_Reward};
}

void VNScriptPlayer::Advance() {
    if (m_State != kSTATE::Talk && m_State != kSTATE::SelectTalk) return;
    if (m_Auto == kAUTO::None) return WatchTouch();
    // Auto play stops at the end, and leaves it to a tap to finish the episode.
    if (!OnTouchIgnore() && !IsEnableDirection() && !MoveToNext()) SetAuto(kAUTO::None);
}

void VNScriptPlayer::WatchTouch() {
    if (Input::WasPressed()) {
        m_IsTouch = true;
        m_PrevTouchPos = Input::Pointer();
        return;
    }
    if (Input::IsHeld() && std::abs(Input::Pointer().x - m_PrevTouchPos.x) >= kSWIPE_DISTANCE) m_IsTouch = false;
    if (!m_IsTouch || !Input::WasReleased() || OnTouchIgnore()) return;

    if (IsEnableDirection()) {
        FinishDirection();
    } else if (!MoveToNext()) {
        FinishEpisode(m_EscapeType, false);
    }
}

bool VNScriptPlayer::IsEnableDirection() const {
    return IsDirecting(m_Background) || IsDirecting(m_Character) || IsDirecting(m_Illust) || IsDirecting(m_Select) ||
           IsDirecting(m_Script) || IsDirecting(m_Inference) || IsDirecting(m_Reward);
}

void VNScriptPlayer::FinishDirection() {
    if (IsDirecting(m_Background)) return m_Background->FinishDirection();

    if (IsDirecting(m_ScreenEffect)) m_ScreenEffect->FinishDirection();
    for (UIBaseVNLayer* layer : std::array<UIBaseVNLayer*, 3>{m_Character, m_Illust, m_Script}) {
        if (IsDirecting(layer)) return layer->FinishDirection();
    }
}

VNScriptPlayer::Line VNScriptPlayer::FindLine(int index) const {
    const auto found = std::ranges::find(m_ListOfStoryData, index, &VNStoryData::INDEX);
    return found == m_ListOfStoryData.end() ? nullptr : *found;
}

bool VNScriptPlayer::MoveToSelect(int index) {
    m_State = kSTATE::SelectTalk;
    return MoveToNext(index);
}

bool VNScriptPlayer::MoveToNext(int nextIndex) {
    if (m_EscapeType != kESCAPE::None) return false;

    const Line previous = FindLine(std::exchange(m_Index, nextIndex));
    Line line = FindLine(m_Index);
    if (line && m_State == kSTATE::SelectTalk) line = FollowBranch(previous, line);
    if (!line) return false;

    m_EscapeType = line->ESCAPE;
    UpdateData(line);
    return true;
}

/// `next`, while the branch lasts. After it, the first line that every reader sees, if there is one.
VNScriptPlayer::Line VNScriptPlayer::FollowBranch(const Line& previous, Line next) {
    m_SelectType = previous ? previous->SCRIPT.SELECT_TYPE : 0;
    if (m_SelectType == 0) m_SelectType = next->SCRIPT.SELECT_TYPE;
    if (m_SelectType == next->SCRIPT.SELECT_TYPE) return next;

    while (next->SCRIPT.SELECT_TYPE != 0) {
        next = FindLine(++m_Index);
        if (!next) return nullptr;
    }
    m_State = kSTATE::Talk;
    m_SelectType = 0;
    return next;
}

void VNScriptPlayer::PlayFollowing(int index, const std::vector<int>& selectedGroups) {
    m_EscapeType = kESCAPE::None;
    const Line goal = FindLine(index);
    m_Index = goal ? index : 0;
    if (!goal) return OnPlay();
    m_State = goal->SCRIPT.SELECT_TYPE != 0 ? kSTATE::SelectTalk : kSTATE::Talk;

    const Line folded = std::make_shared<VNStoryData>();
    // Each choice is followed once: one that leads back to an earlier line would be met again and again.
    std::set<const VNSelectData*> followed;
    for (int i = 1; i <= m_Index; ++i) {
        const Line line = Fold(i, *folded);
        if (!line || line->SELECT.GROUP_CODE == 0) continue;

        for (const VNSelectData& choice : m_ListOfSelectData) {
            const bool wasTaken = choice.GROUP_CODE == line->SELECT.GROUP_CODE &&
                                  std::ranges::count(selectedGroups, choice.SELECT_INDEX) > 0;
            const bool hasBranch = choice.BUTTON_INDEX >= 0 && choice.BUTTON_INDEX < std::ssize(m_ListOfStoryData);
            if (wasTaken && hasBranch && followed.insert(&choice).second) i = FoldBranch(choice, *folded);
        }
    }
    UpdateData(folded);
    OnPlay();
}

VNScriptPlayer::Line VNScriptPlayer::Fold(int index, VNStoryData& folded) {
    const Line line = FindLine(index);
    if (!line) return nullptr;
    m_EscapeType = line->ESCAPE;
    CheckFollowingData(*line, folded);
    return line;
}

/// Folds the choice's branch and the line after it, and gives the INDEX at which it stopped.
int VNScriptPlayer::FoldBranch(const VNSelectData& choice, VNStoryData& folded) {
    const int branch = m_ListOfStoryData[choice.BUTTON_INDEX]->SCRIPT.SELECT_TYPE;
    int i = choice.BUTTON_INDEX;
    while (++i <= m_Index) {
        const Line line = Fold(i, folded);
        if (line && line->SCRIPT.SELECT_TYPE != branch) break;
    }
    return i;
}

}  // namespace Kelvarine
