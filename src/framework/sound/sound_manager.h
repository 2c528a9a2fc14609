#pragma once

#include <map>
#include <memory>
#include <string>

#include "framework/bundles/bundle_manager.h"
#include "framework/core/singleton.h"
#include "framework/sound/sounds.h"
#include "framework/util/text_or_member.h"

namespace engine {
struct AudioClip;
class AudioSource;
}  // namespace engine

namespace Kelvarine {

/// Plays music, effects and voice lines by name through the scene's audio sources. A source's volume is also its
/// switch: at 0 no effect is started on it. A missing source or clip plays nothing.
class SoundManager final : public SingletonGameObject<SoundManager> {
public:
    using Clip = std::shared_ptr<const AudioClip>;

    void SetAudioSourceForBGMTag(TextOrMember tag);
    void SetAudioSourceForEffectTag(TextOrMember tag);
    void SetAudioSourceForTempTag(TextOrMember tag);
    void SetAudioSourceForVoiceTag(TextOrMember tag);
    void SetBGMRootPath(std::string_view path) { m_BGMRootPath = path; }
    void SetEffectRootPath(std::string_view path) { m_EffectRootPath = path; }
    void SetVoiceRootPath(std::string_view path) { m_VoiceRootPath = path; }

    // Without a bundle, a clip comes from the application's resources.
    void PlayBGM(TextOrMember bundleName, TextOrMember key);
    void PlayBGM(kSOUND_BGM key) { PlayBGM("", key); }
    /// From the beginning, also when it is what was playing.
    void PlayBGM(const Clip& clip);
    void StopBGM();
    void SetBGMVolume(float vol);
    float GetBGMVolume() const { return m_BGMVolume; }

    void PlayEffect(TextOrMember bundleName, TextOrMember key, float volume = 1);
    void PlayEffect(kSOUND_EFFECT key, float volume) { PlayEffect("", key, volume); }
    void PlayEffect(const Clip& clip, float volume);
    /// On the secondary source, and only when that is silent: for footsteps, which must not pile up.
    void PlayEffectTemp(TextOrMember bundleName, TextOrMember key, float volume = 1);
    void StopEffect();
    void SetEffectVolume(float vol);
    void SetTempVolume(float vol);
    float GetEffectVolume() const;

    /// Gives the line's length in seconds, or 0 when nothing is played.
    float PlayVoice(TextOrMember bundleName, std::string_view fileName, std::string_view extension);
    void StopVoice();
    void PauseVoice();
    void ResumeVoice();
    bool IsPlayVoice() const;
    void SetVoiceVolume(float vol);

    void Clear();

private:
    /// Remembers failed loads too.
    using Cache = std::map<std::string, Clip, std::less<>>;

    static Clip Find(Cache& cache, std::string_view bundleName, const std::string& rootPath, std::string_view key,
                     std::string_view extension);

    Cache m_DicOfBGM;
    Cache m_DicOfEffect;
    Ref<AudioSource> m_AudioSourceForBGM;
    Ref<AudioSource> m_AudioSourceForEffect;
    Ref<AudioSource> m_AudioSourceForTemp;
    Ref<AudioSource> m_AudioSourceForVoice;
    std::string m_BGMRootPath;
    std::string m_EffectRootPath;
    std::string m_VoiceRootPath;
    float m_BGMVolume = 0;
};

/// An effect of the Effect bundle at full volume, which is how nearly every effect is played.
void PlayEffect(TextOrMember key);

}  // namespace Kelvarine
