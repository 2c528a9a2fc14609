#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "framework/sound/sound_manager.h"
#include "support/framework_test.h"

namespace Kelvarine {
namespace {

using Names = std::vector<std::string>;

class SoundTest : public FrameworkTest {
protected:
    SoundTest() {
        LoadShippedBundles();
        for (const char* tag : {"Music", "Effect", "Steps", "Voice"}) {
            Node& node = Node::Create(tag);
            node.SetTag(tag);
            node.AddComponent<AudioSource>();
        }
        m_Sound.SetAudioSourceForBGMTag("Music");
        m_Sound.SetAudioSourceForEffectTag("Effect");
        m_Sound.SetAudioSourceForTempTag("Steps");
        m_Sound.SetAudioSourceForVoiceTag("Voice");
        m_Sound.SetBGMRootPath("Sound/BGM/");
        m_Sound.SetEffectRootPath("Sound/Effect/");
        m_Sound.SetVoiceRootPath("Sound/Effect/");
    }

    static Names Started() { return Audio::Get().TakeStarted(); }
    static AudioSource& Source(const char* tag) { return *Node::FindWithTag(tag)->GetComponent<AudioSource>(); }

    SoundManager& m_Sound = SoundManager::Instance();
};

TEST_F(SoundTest, EffectsOverlapButFootstepsWaitForSilence) {
    for (int i = 0; i < 2; ++i) {
        PlayEffect(kSOUND_EFFECT::Buy);
        m_Sound.PlayEffectTemp(kBUNDLE::Effect, kSOUND_EFFECT::HeroMove);
    }
    EXPECT_EQ(Started(), (Names{"Buy", "HeroMove", "Buy"}));

    StepUntil([] { return !Source("Steps").IsPlaying(); });
    m_Sound.PlayEffectTemp(kBUNDLE::Effect, kSOUND_EFFECT::HeroMove);
    EXPECT_EQ(Started(), Names{"HeroMove"});
}

TEST_F(SoundTest, WhatIsSwitchedOffStaysOffWhileMusicGoesOnUnheard) {
    m_Sound.SetEffectVolume(0);
    m_Sound.SetTempVolume(0);
    m_Sound.SetVoiceVolume(0);
    m_Sound.SetBGMVolume(0);
    PlayEffect(kSOUND_EFFECT::Buy);
    m_Sound.PlayEffectTemp(kBUNDLE::Effect, kSOUND_EFFECT::HeroMove);
    EXPECT_EQ(m_Sound.PlayVoice(kBUNDLE::Effect, "Dragon", ".wav"), 0);
    m_Sound.PlayBGM(kBUNDLE::BGM, "Main");

    EXPECT_EQ(Started(), Names{"Main"});
    EXPECT_EQ(m_Sound.GetEffectVolume(), 0);
    EXPECT_EQ(Source("Music").Volume(), 0);
}

TEST_F(SoundTest, AMissingClipIsReportedAndInterruptsNothing) {
    m_Sound.PlayBGM(kBUNDLE::BGM, "Main");
    m_Sound.PlayBGM(kBUNDLE::BGM, "Nothing");
    PlayEffect("Nothing");
    EXPECT_EQ(Started(), Names{"Main"});
    EXPECT_EQ(Log::TakeWarnings(), (Names{"missing sound Sound/BGM/Nothing", "missing sound Sound/Effect/Nothing"}));
    EXPECT_TRUE(Source("Music").IsPlaying());

    m_Sound.Clear();
    EXPECT_FALSE(Source("Music").IsPlaying());
}

TEST_F(SoundTest, AVoiceLineLastsItsLengthAndAPauseAddsToThat) {
    const float length = m_Sound.PlayVoice(kBUNDLE::Effect, "Dragon", ".wav");
    const double start = Time::Real();
    m_Sound.PauseVoice();
    Step(Time::kFRAMES_PER_SECOND);
    m_Sound.ResumeVoice();
    StepUntil([&] { return !m_Sound.IsPlayVoice(); });
    EXPECT_GT(length, 0.1f);
    EXPECT_NEAR(Time::Real() - start, length + 1, 2 * Time::kFRAME);
}

}  // namespace
}  // namespace Kelvarine
