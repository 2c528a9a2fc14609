/*
 * Tracks playback by the clock instead of asking the device: m_EndTime says when the last clip
 * ends, and m_PausedAt when a pause began. Sounds are started under the node's instance id, so
 * Audio can address them together.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio.h"
#include "engine/scene/register.h"

namespace engine {

REGISTER_COMPONENT(AudioSource);

void AudioSource::PlayLooping(std::shared_ptr<const AudioClip> clip) {
    Stop();
    m_EndTime = std::numeric_limits<double>::infinity();
    Audio::Get().Play(GetNode().InstanceId(), std::move(clip), volume, true);
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip) {
    Resume();
    // A short clip never cuts the time of a longer one: at 4, with the end at 10, a clip of 2
    // seconds leaves 10.
    m_EndTime = std::max(m_EndTime, Time::Real() + clip->length);
    Audio::Get().Play(GetNode().InstanceId(), std::move(clip), volume, false);
}

void AudioSource::Stop() {
    m_EndTime = 0;
    m_PausedAt.reset();
    Audio::Get().Stop(GetNode().InstanceId());
}

void AudioSource::Pause() {
    if (!IsPlaying()) return;
    m_PausedAt = Time::Real();
    Audio::Get().SetPaused(GetNode().InstanceId(), true);
}

void AudioSource::Resume() {
    if (!m_PausedAt) return;
    // Paused at 4 and resumed at 7, an end of 10 moves to 13; a loop's infinity stays infinite.
    m_EndTime += Time::Real() - *std::exchange(m_PausedAt, std::nullopt);
    Audio::Get().SetPaused(GetNode().InstanceId(), false);
}

bool AudioSource::IsPlaying() const {
    return !m_PausedAt && Time::Real() < m_EndTime;
}

void AudioSource::SetVolume(float value) {
    if (std::exchange(volume, value) != value) Audio::Get().SetVolume(GetNode().InstanceId(), volume);
}

}  // namespace engine
