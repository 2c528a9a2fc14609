// Showing one line: each layer's end starts the next, within the same call when there is no effect to wait for.

#include "framework/util/util_manager.h"
#include "story/vn_script_player.h"

namespace Kelvarine {
namespace {

template <class Row>
std::vector<Row> OfGroup(std::vector<Row> rows, int groupCode) {
    std::erase_if(rows, [groupCode](const Row& row) { return row.GROUP_CODE != groupCode; });
    return rows;
}

int TorsoOf(const VNStoryData& line) {
    const auto torso = std::ranges::find(line.CHARACTER, VNCharacterData::kPOSITION::Torso, &VNCharacterData::POSITION);
    return torso == line.CHARACTER.end() ? 0 : torso->CODE;
}

}  // namespace

void VNScriptPlayer::UpdateData(const Line& line) {
    UpdateToNext();
    PlayBGM(line->SOUND.BGM);
    PlayEffect(line->SOUND.EFFECT);
    if (line->VIB != 0) UtilManager::Instance().Vibrator();
    if (m_Script) m_Script->Hide();
    if (line->SELECT.GROUP_CODE != 0) m_State = kSTATE::Select;
    UpdateBackground(line);
}

void VNScriptPlayer::UpdateBackground(const Line& line) {
    const Action next = m_Owner.Guard([this, line] {
        UpdateScreenEffect(line);
        UpdateCharacter(line);
    });
    if (!m_Background) return next();
    LimitForAuto(line->BG.DURATION);
    m_Background->UpdateUI(line->BG, next);
}

void VNScriptPlayer::UpdateScreenEffect(const Line& line) {
    if (!m_ScreenEffect) return;
    LimitForAuto(line->SCREEN_EFFECT.DURATION);
    m_ScreenEffect->UpdateUI(line->SCREEN_EFFECT);
}

void VNScriptPlayer::UpdateCharacter(const Line& line) {
    const Action next = m_Owner.Guard([this, line] { UpdateIllust(line); });
    if (!m_Character) return next();
    m_Character->UpdateUI(line->CHARACTER, next);
}

void VNScriptPlayer::UpdateIllust(const Line& line) {
    const Action next = m_Owner.Guard([this, line] {
        UpdateScript(line);
        UpdateDebug();
    });
    for (VNIllustData& illust : line->ILLUST) LimitForAuto(illust.DURATION);
    if (!m_Illust) return next();
    m_Illust->UpdateUI(line->ILLUST, next);
}

void VNScriptPlayer::UpdateScript(const Line& line) {
    const Action next = m_Owner.Guard([this, line] {
        UpdateSelect(line);
        UpdateInference(line);
        UpdateReward(line);
    });
    if (!m_Script) return next();
    m_Script->UpdateUI(line->SCRIPT, TorsoOf(*line), next);
}

void VNScriptPlayer::UpdateDebug() {
    if (m_Debug) m_Debug->UpdateUI(m_Index);
}

void VNScriptPlayer::UpdateSelect(const Line& line) {
    const int group = line->SELECT.GROUP_CODE;
    if (m_Select && group != 0) m_Select->UpdateUI(OfGroup(m_ListOfSelectData, group));
}

void VNScriptPlayer::UpdateInference(const Line& line) {
    const auto [group, timeLimit] = line->INFERENCE;
    if (m_Inference && group != 0) m_Inference->UpdateUI(timeLimit, OfGroup(m_ListOfInferenceData, group));
}

void VNScriptPlayer::UpdateReward(const Line& line) {
    if (m_Reward && line->REWARD.ITEM_CODE != 0) m_Reward->UpdateUI(line->REWARD);
}

/// Auto play never waits for a skip.
void VNScriptPlayer::LimitForAuto(float& duration) const {
    if (m_Auto != kAUTO::None && duration == kLIMITED_DURATION) duration = kDEFAULT_DURATION;
}

}  // namespace Kelvarine
