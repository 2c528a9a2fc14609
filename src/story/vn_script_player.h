#pragma once

#include <array>

#include "framework/core/game_manager.h"
#include "story/layers/ui_base_background.h"
#include "story/layers/ui_base_character.h"
#include "story/layers/ui_base_illust.h"
#include "story/layers/ui_base_inference.h"
#include "story/layers/ui_base_reward.h"
#include "story/layers/ui_base_screen_effect.h"
#include "story/layers/ui_base_script.h"
#include "story/layers/ui_base_select.h"
#include "story/layers/ui_base_vn_debug.h"

namespace Kelvarine {

/// All of VNScriptManager that does not depend on the game's class. It walks the lines of an episode and hands each
/// to the layers in turn; a tap skips the effect that runs, or else shows the next line. Any layer may be left out.
class VNScriptPlayer {
public:
    /// In Select a choice is on offer, and nothing advances. SelectTalk plays the branch that was chosen.
    enum class kSTATE { None, Talk, Select, SelectTalk };
    using Line = std::shared_ptr<VNStoryData>;

    static constexpr float kLIMITED_DURATION = VNEffects::kLIMITED;
    static constexpr float kDEFAULT_DURATION = 1;

    // Each opens one layer, hidden. L is the game's class for it.
    template <class L>
    void OnBackgroundEvent(std::string_view path) {
        m_Background = OpenHidden<L>(path);
    }
    template <class L>
    void OnCharacterEvent(std::string_view path) {
        m_Character = OpenHidden<L>(path);
    }
    template <class L>
    void OnScreenEffectEvent(std::string_view path) {
        m_ScreenEffect = OpenHidden<L>(path);
    }
    template <class L>
    void OnIllustEvent(std::string_view path) {
        m_Illust = OpenHidden<L>(path);
    }
    template <class L>
    void OnScriptEvent(std::string_view path) {
        m_Script = OpenHidden<L>(path);
    }
    template <class L>
    void OnRewardEvent(std::string_view path) {
        m_Reward = OpenHidden<L>(path);
    }
    template <class L>
    void OnSelectEvent(std::string_view path, std::vector<VNSelectData> list) {
        m_Select = OpenHidden<L>(path);
        m_ListOfSelectData = std::move(list);
    }
    template <class L>
    void OnInferenceEvent(std::string_view path, std::vector<VNInferenceData> list) {
        m_Inference = OpenHidden<L>(path);
        m_ListOfInferenceData = std::move(list);
    }
    /// This one shows as its template does.
    template <class L>
    void OnDebug(std::string_view path) {
        m_Debug = Open<L>(path);
    }

    /// Auto play turns the endless durations of these very records into kDEFAULT_DURATION.
    void SetEpisodeData(std::vector<Line> list) { m_ListOfStoryData = std::move(list); }

    void Play();
    /// Resumes at a line. `selectedGroups` holds the SELECT_INDEX of every choice taken so far.
    void PlayFollowing(int index, const std::vector<int>& selectedGroups);
    /// Whether there was a line to show.
    bool MoveToNext() { return MoveToNext(m_Index + 1); }
    /// Enters a branch at its first line.
    virtual bool MoveToSelect(int index);
    void Skip() {}
    void DisposeState();

    std::string GetText(int index) const;
    int GetCurrentIndex() const { return m_Index; }
    bool IsPlay() const { return m_State != kSTATE::None; }
    kSTATE State() const { return m_State; }
    kAUTO Auto() const { return m_Auto; }
    void SetAuto(kAUTO mode);

    /// For the game to call from its own focus handling.
    virtual void UpdateApplicationFocus(bool active) = 0;

protected:
    /// The layers' callbacks die with `owner`.
    explicit VNScriptPlayer(const Object& owner) : m_Owner(owner) {}
    ~VNScriptPlayer() = default;

    /// On resuming, gets the lines on the way in turn, and copies into `dstData` what the screen has to show.
    virtual void CheckFollowingData(const VNStoryData& srcData, VNStoryData& dstData) = 0;
    /// Every tap after the last line calls this, until the game disposes of the state or the manager.
    virtual void FinishEpisode(VNStoryData::kESCAPE escapeType, bool giveUp) = 0;
    // Called for every line, UpdateToNext first, and also with empty names.
    virtual void PlayBGM(const std::string& fileName) = 0;
    virtual void PlayEffect(const std::string& fileName) = 0;
    virtual void UpdateToNext() = 0;
    /// While it is true, taps and auto play are held.
    virtual bool OnTouchIgnore() { return false; }
    virtual void OnPlay() { m_SelectType = 0; }
    /// Fast and Fast2x are alike to the player; any difference is made here.
    virtual void OnChangedAuto() {}

    /// One frame of auto play, or of watching the finger.
    void Advance();
    /// Whether a layer holds the line. The screen effect never does.
    bool IsEnableDirection() const;
    void FinishDirection();
    void HideLayers();
    void CloseEpisode();

    std::vector<Line> m_ListOfStoryData;
    std::vector<VNSelectData> m_ListOfSelectData;
    std::vector<VNInferenceData> m_ListOfInferenceData;

    Ref<UIBaseBackground> m_Background;
    Ref<UIBaseCharacter> m_Character;
    Ref<UIBaseScreenEffect> m_ScreenEffect;
    Ref<UIBaseIllust> m_Illust;
    Ref<UIBaseVNDebug> m_Debug;
    Ref<UIBaseSelect> m_Select;
    Ref<UIBaseScript> m_Script;
    Ref<UIBaseInference> m_Inference;
    Ref<UIBaseReward> m_Reward;

    VNStoryData::kESCAPE m_EscapeType = VNStoryData::kESCAPE::None;
    int m_Index = 0;
    kSTATE m_State = kSTATE::None;
    kAUTO m_Auto = kAUTO::None;
    bool m_IsTouch = false;
    Vec2 m_PrevTouchPos{0};
    int m_SelectType = 0;

private:
    template <class L>
    static L* Open(std::string_view path) {
        GameManager::Instance().Push<L>(path);
        return GameManager::Instance().GetObject<L>();
    }
    template <class L>
    static L* OpenHidden(std::string_view path) {
        L* layer = Open<L>(path);
        if (!layer) return nullptr;
        layer->Hide();
        layer->SetEnableDirection(false);
        return layer;
    }
    std::array<Ref<UIBaseVNLayer>, 9> Layers() const;

    void WatchTouch();
    Line FindLine(int index) const;
    bool MoveToNext(int nextIndex);
    Line FollowBranch(const Line& previous, Line next);
    Line Fold(int index, VNStoryData& folded);
    int FoldBranch(const VNSelectData& choice, VNStoryData& folded);

    // The stages of a line, in their order.
    void UpdateData(const Line& line);
    void UpdateBackground(const Line& line);
    void UpdateScreenEffect(const Line& line);
    void UpdateCharacter(const Line& line);
    void UpdateIllust(const Line& line);
    void UpdateScript(const Line& line);
    void UpdateDebug();
    void UpdateSelect(const Line& line);
    void UpdateInference(const Line& line);
    void UpdateReward(const Line& line);
    void LimitForAuto(float& duration) const;

    const Object& m_Owner;
};

}  // namespace Kelvarine
