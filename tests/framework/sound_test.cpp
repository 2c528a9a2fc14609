/*
 * Tests the sound manager on audio sources that it is told to find by node tag, with the shipped
 * bundles supplying the clips. Music, effects and footsteps have a source each, and the voice
 * source is added by the one test that needs it. Heard takes the list of started clips away as it
 * reads it, so a check sees what began since the previous one.
 */
#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "framework/sound/sound_manager.h"
#include "support/framework_test.h"

namespace Kelvarine {
namespace {

using Names = std::vector<std::string>;

class Sound : public FrameworkTest {
protected:
    // Member initializers run before this body, so the tagged nodes already exist when the tags
    // are set.
    Sound() {
        LoadShippedBundles();
        m_Sound.SetAudioSourceForBGMTag("Music");
        m_Sound.SetAudioSourceForEffectTag("Effects");
        m_Sound.SetAudioSourceForTempTag("Steps");
        m_Sound.SetBGMRootPath("Sound/BGM/");
        m_Sound.SetEffectRootPath("Sound/Effect/");
        m_Sound.SetVoiceRootPath("Sound/Effect/");
    }

    static AudioSource& AddSource(const std::string& tag) {
        Node& node = Node::Create(tag);
        node.SetTag(tag);
        return node.AddComponent<AudioSource>();
    }
    static Names Heard() { return Audio::Get().TakeStarted(); }

    SoundManager& m_Sound = SoundManager::Instance();
    const AudioSource& m_Music = AddSource("Music");
    const AudioSource& m_Effects = AddSource("Effects");
    const AudioSource& m_Steps = AddSource("Steps");
};

TEST_F(Sound, AVolumeOfZeroIsASwitchThatNoEffectTurnsBackOn) {
    m_Sound.SetEffectVolume(0);
    m_Sound.SetTempVolume(0);
    PlayEffect(kSOUND_EFFECT::Buy);
    m_Sound.PlayEffectTemp(kBUNDLE::Effect, kSOUND_EFFECT::HeroMove);
    EXPECT_EQ(Heard(), Names{});
    // Volumes are not negative, so a sum of 0 means that both sources stayed silent.
    EXPECT_EQ(m_Effects.Volume() + m_Steps.Volume(), 0);

    m_Sound.SetEffectVolume(1);
    m_Sound.PlayEffect(kBUNDLE::Effect, kSOUND_EFFECT::Buy, 0.5f);
    EXPECT_EQ(Heard(), Names{"Buy"});
    // The volume passed with the effect replaces the 1 set before it, whereas above it could not
    // lift a volume of 0.
    EXPECT_EQ(m_Sound.GetEffectVolume(), 0.5f);
}

TEST_F(Sound, EffectsOverlapButFootstepsDoNot) {
    const auto playBoth = [&] {
        PlayEffect(kSOUND_EFFECT::Buy);
        m_Sound.PlayEffectTemp(kBUNDLE::Effect, kSOUND_EFFECT::HeroMove);
        return Heard();
    };
    EXPECT_EQ(playBoth(), (Names{"Buy", "HeroMove"}));
    // The step sound of the first round is still playing, so the new one is dropped and not
    // queued.
    EXPECT_EQ(playBoth(), Names{"Buy"});
    StepUntil([&] { return !m_Steps.IsPlaying(); });
    EXPECT_EQ(playBoth(), (Names{"Buy", "HeroMove"}));
}

TEST_F(Sound, MusicStartsAgainWhenAskedAndOutlastsAMissingPiece) {
    // The same piece asked for twice starts twice. An empty name is passed over silently, and a
    // missing piece warns once for two requests and leaves the music running.
    for (const char* name : {"Main", "Main", "", "Unwritten", "Unwritten"}) m_Sound.PlayBGM(kBUNDLE::BGM, name);
    EXPECT_EQ(Heard(), (Names{"Main", "Main"}));
    EXPECT_EQ(Log::TakeWarnings(), Names{"missing sound Sound/BGM/Unwritten"});
    EXPECT_TRUE(m_Music.IsPlaying());
    m_Sound.Clear();
    EXPECT_FALSE(m_Music.IsPlaying());
}

TEST_F(Sound, AVoiceLineTellsItsLengthAndWaitsOutAPause) {
    EXPECT_EQ(m_Sound.PlayVoice(kBUNDLE::Effect, "Dragon", ".wav"), 0) << "there is no source yet";
    AddSource("Voice");
    m_Sound.SetAudioSourceForVoiceTag("Voice");
    const float length = m_Sound.PlayVoice(kBUNDLE::Effect, "Dragon", ".wav");
    // The waits below use length - 0.1, which has to be positive.
    ASSERT_GT(length, 0.1f);

    m_Sound.PauseVoice();
    // A whole length goes by during the pause and must not count: the line still plays at length -
    // 0.1 after resuming and is over at length + 0.1.
    Wait(length);
    m_Sound.ResumeVoice();
    Wait(length - 0.1f);
    EXPECT_TRUE(m_Sound.IsPlayVoice());
    Wait(0.2f);
    EXPECT_FALSE(m_Sound.IsPlayVoice());
}

}  // namespace
}  // namespace Kelvarine
