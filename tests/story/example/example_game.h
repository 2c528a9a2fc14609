#pragma once

#include "story/vn_script_manager.h"

/// The smallest game that uses all of the story player. Its episode is tests/content/assets/TheSpareKey.yaml.
namespace example {

using namespace Kelvarine;

/// Plays the episode, and keeps what a real game would save or act on.
class StoryManager final : public VNScriptManager<StoryManager> {
public:
    /// Opens the layers and loads the episode. The bundles have to be loaded.
    void Open();
    void Choose(const VNSelectData& choice);
    /// For a layer that has dealt with this frame's tap, which is then not also a tap on the story.
    void UseUpTap();
    void UpdateApplicationFocus(bool active) override;

    std::vector<int> LinesRead;
    std::vector<int> ChoicesTaken;
    std::vector<int> SpotsFound;
    std::vector<std::string> SoundsPlayed;
    std::optional<VNStoryData::kESCAPE> Outcome;

private:
    void CheckFollowingData(const VNStoryData& srcData, VNStoryData& dstData) override;
    void FinishEpisode(VNStoryData::kESCAPE escapeType, bool) override { Outcome = escapeType; }
    void PlayBGM(const std::string& fileName) override { PlayEffect(fileName); }
    void PlayEffect(const std::string& fileName) override;
    void UpdateToNext() override { LinesRead.push_back(m_Index); }
    bool OnTouchIgnore() override { return m_IsTapUsedUp; }
    void OnChangedAuto() override { Time::SetScale(m_Auto == kAUTO::Fast2x ? 2 : 1); }
    void FrameStep() override;

    bool m_IsTapUsedUp = false;
};

}  // namespace example
