/*
 * Builds a small game on the story player: layers that fill in their widgets, and a manager that
 * opens them, feeds them the episode and records what happens. A layer that handles a tap reports
 * it to the manager before the story moves on, so that the same tap does not also act on the next
 * line. The manager drops that mark at the end of its frame step.
 */
#include "story/example/example_game.h"

#include "engine/scene/register.h"
#include "framework/resources/data_asset.h"
#include "framework/text/text_manager.h"

namespace example {
namespace {

constexpr int kTEXT_LINES = 990100;
constexpr int kTEXT_CHOICES = 990200;

struct Episode : DataAsset<Episode> {
    std::vector<StoryManager::Line> LINES;
    std::vector<VNSelectData> CHOICES;
    std::vector<VNInferenceData> HOTSPOTS;
};
// Code that goes through the described members sees just those named here, so a new field has to
// be added to this list too.
BOOST_DESCRIBE_STRUCT(Episode, (), (LINES, CHOICES, HOTSPOTS))

/// Shows the speaker in the talk box.
class UIExampleScript final : public UIBaseScript {
    void UpdateTorso(int character) override {
        UIBaseScript::UpdateTorso(character);
        // Character 0 has no picture to load, and what the base class did for it stands.
        if (character == 0) return;
        m_TextureOfTorso->texture =
            VNEffects::LoadPicture("Character", "Textures/Character/{0}", std::to_string(character));
    }

    BOOST_DESCRIBE_CLASS(UIExampleScript, (UIBaseScript), (), (), ())
};

class UIExampleChoice final : public UIBaseSelectSlot {
    void UpdateUI(const VNSelectData& data) override {
        // Kept for the touch, which comes later and has no data of its own.
        m_Data = data;
        m_LabelOfText->text = BundleText(kTEXT_CHOICES + data.SELECT_INDEX);
        // A choice that needs a quantity of 0 hides its price, so the icon and number set below do
        // not show.
        m_RootOfPay->SetActive(data.PAY.NEED_QTY > 0);
        m_SpriteOfPayIcon->sprite = std::to_string(data.PAY.NEED_INDEX);
        m_LabelOfPay->text = std::to_string(data.PAY.NEED_QTY);
        Show();
    }

    // A copy, since choosing returns this slot to its pool.
    void OnTouch() { StoryManager::Instance().Choose(VNSelectData(*m_Data)); }

    BOOST_DESCRIBE_CLASS(UIExampleChoice, (UIBaseSelectSlot), (), (), (OnTouch))
};

class UIExampleHotspots final : public UIBaseInference {
    void OnSelected(int index) override {
        StoryManager& story = StoryManager::Instance();
        story.SpotsFound.push_back(index);
        story.UseUpTap();
        // Hiding comes before moving on, because the next line may ask for the hotspots again, and
        // hiding afterwards would close them.
        Hide();
        story.MoveToNext();
    }

    BOOST_DESCRIBE_CLASS(UIExampleHotspots, (UIBaseInference), (), (), ())
};

class UIExampleReward final : public UIBaseReward {
    void UpdateUI(const VNRewardData& data) override {
        m_Icon->sprite = std::to_string(data.ITEM_CODE);
        m_Count->text = Format("+{0}", data.QTY);
        UIBaseReward::UpdateUI(data);
    }

    void FinishDirection() override {
        // The tap that closes the reward must not count as a tap on the story as well.
        StoryManager::Instance().UseUpTap();
        UIBaseReward::FinishDirection();
    }

    Ref<Sprite> m_Icon;
    Ref<Label> m_Count;

    BOOST_DESCRIBE_CLASS(UIExampleReward, (UIBaseReward), (), (), (m_Icon, m_Count))
};

class UIExampleLineNumber final : public UIBaseVNDebug {
    void UpdateUI(int index) override { m_Label->text = std::to_string(index); }
    // The number appears at once, so there is nothing to bring to an end.
    void FinishDirection() override {}

    Ref<Label> m_Label;

    BOOST_DESCRIBE_CLASS(UIExampleLineNumber, (UIBaseVNDebug), (), (), (m_Label))
};

REGISTER_COMPONENT(UIExampleScript);
REGISTER_COMPONENT(UIExampleChoice);
REGISTER_COMPONENT(UIExampleHotspots);
REGISTER_COMPONENT(UIExampleReward);
REGISTER_COMPONENT(UIExampleLineNumber);

}  // namespace

void StoryManager::Open() {
    const auto episode = Resources::Load<Episode>("TheSpareKey");
    // Writes into the episode's own lines, so the texts must be loaded by now, and a change of
    // language shows only after opening again.
    for (const Line& line : episode->LINES) line->SCRIPT.TEXT = BundleText(kTEXT_LINES + line->INDEX);
    SetEpisodeData(episode->LINES);

    OnBackgroundEvent<UIBaseBackground>("Prefabs/Story/Background");
    OnCharacterEvent<UIBaseCharacter>("Prefabs/Story/Characters");
    OnIllustEvent<UIBaseIllust>("Prefabs/Story/Illustrations");
    OnScreenEffectEvent<UIBaseScreenEffect>("Prefabs/Story/ScreenEffect");
    OnScriptEvent<UIExampleScript>("Prefabs/Story/Script");
    OnSelectEvent<UIBaseSelect>("Prefabs/Story/Choices", episode->CHOICES);
    OnInferenceEvent<UIExampleHotspots>("Prefabs/Story/Hotspots", episode->HOTSPOTS);
    OnRewardEvent<UIExampleReward>("Prefabs/Story/Reward");
    OnDebug<UIExampleLineNumber>("Prefabs/Story/LineNumber");

    GameManager::OnApplicationFocusEvent.Subscribe(*this, [this](bool active) { UpdateApplicationFocus(active); });
}

void StoryManager::Choose(const VNSelectData& choice) {
    ChoicesTaken.push_back(choice.SELECT_INDEX);
    UseUpTap();
    m_Select->Hide();
    // Buttons count from 0 and branches from 1, so the first button leads to branch 1. The record
    // above keeps the choice's own index instead.
    MoveToSelect(choice.BUTTON_INDEX + 1);
}

void StoryManager::UseUpTap() {
    m_IsTapUsedUp = true;
}

void StoryManager::FrameStep() {
    VNScriptManager::FrameStep();
    // Cleared after the base class has run, since clearing it first would lose a mark that a layer
    // set earlier in the frame.
    m_IsTapUsedUp = false;
}

void StoryManager::UpdateApplicationFocus(bool active) {
    // Coming back does not turn auto-play on again; the reader has to.
    if (!active) SetAuto(kAUTO::None);
}

/// The resumed line shows as it was written, under the last music and with the last sound that came before it.
void StoryManager::CheckFollowingData(const VNStoryData& srcData, VNStoryData& dstData) {
    // Copied first, because the next line overwrites it. Music and effect are then carried over
    // separately: a line with its own effect but no music keeps that effect and takes the earlier
    // music.
    const VNSoundData earlier = dstData.SOUND;
    dstData = srcData;
    if (srcData.SOUND.BGM.empty()) dstData.SOUND.BGM = earlier.BGM;
    if (srcData.SOUND.EFFECT.empty()) dstData.SOUND.EFFECT = earlier.EFFECT;
}

void StoryManager::PlayEffect(const std::string& fileName) {
    // An empty name means that the line has no such sound. Music arrives here too, so the record
    // holds both kinds in the order played.
    if (!fileName.empty()) SoundsPlayed.push_back(fileName);
}

}  // namespace example
