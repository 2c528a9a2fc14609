#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace engine {

/// Plays clips at one volume. Whether it is playing is worked out from the clips' lengths, so the answer is the same
/// with and without an audio device.
class AudioSource final : public Component {
public:
    /// Loops the clip from its beginning, in place of whatever was playing.
    void PlayLooping(std::shared_ptr<const AudioClip> clip);
    /// Plays the clip once, over whatever is playing.
    void PlayOneShot(std::shared_ptr<const AudioClip> clip);
    void Stop();
    void Pause();
    void Resume();
    bool IsPlaying() const;

    float Volume() const { return volume; }
    void SetVolume(float value);

private:
    void OnDisable() override { Stop(); }

    float volume = 1;
    double m_EndTime = 0;
    std::optional<double> m_PausedAt;

    BOOST_DESCRIBE_CLASS(AudioSource, (Component), (), (), (volume))
};

}  // namespace engine
