/*
 * Plays clips through SDL_mixer: one music stream and a fixed set of effect channels, each tagged
 * with the owner that started it. Audio notes the name of each started clip and then forwards to
 * Device, which is null when no device was wanted or none opened. Device keeps pause flags per
 * sound apart from the suspension of the whole game, and ApplyPauses combines them. The mixer
 * calls Limit on its own thread with Device's gain, so that hook must go before Device does.
 */
#include "engine/audio/audio.h"

#include <array>
#include <map>
#include <span>
#include <utility>

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include "engine/core/math.h"
#include "engine/core/time.h"

namespace engine {
namespace {

constexpr int kSAMPLE_RATE = 44100;
constexpr int kBUFFER_FRAMES = 1024;
constexpr int kCHANNELS = 24;
/// Ten swords that land together should sound like a blow, not like an explosion.
constexpr int kFRAMES_BETWEEN_REPEATS = 3;
constexpr std::size_t kSTARTED_REMEMBERED = 4096;

// The fraction is cut off: 0.5 gives 64 of the mixer's 128, and anything below 1/128 gives
// silence.
int MixerVolume(float volume) {
    return static_cast<int>(Clamp01(volume) * MIX_MAX_VOLUME);
}

// Nothing is copied: the stream reads the clip's own bytes, so the clip must outlive whatever
// still reads from it.
SDL_RWops* OpenBytes(const AudioClip& clip) {
    return SDL_RWFromConstMem(clip.bytes.data(), static_cast<int>(clip.bytes.size()));
}

/// Turns the whole mix down for a moment when it would clip. Runs on the audio thread.
void Limit(void* state, Uint8* stream, int byteCount) {
    constexpr float kCEILING = 0.95f;
    constexpr float kRECOVERY = 0.00005f;

    // The gain lives in Device and carries over from one buffer to the next; starting afresh each
    // time would make the loudness jump at buffer borders.
    float& gain = *static_cast<float*>(state);
    for (float& sample : std::span(reinterpret_cast<float*>(stream), byteCount / sizeof(float))) {
        gain += (1 - gain) * kRECOVERY;
        // The gain falls at once but climbs back slowly. From gain 1, a sample of 1.9 sets it to
        // 0.95 / 1.9 = 0.5 and leaves as 0.95; the next sample regains only 0.000025. A silent
        // sample never gets here, so there is no division by zero.
        if (std::abs(sample) * gain > kCEILING) gain = kCEILING / std::abs(sample);
        sample *= gain;
    }
}

/// On a machine without a sound card the system's sound library complains at length while it looks for one.
class MutedStandardError {
public:
    MutedStandardError() {
        const int nowhere = open("/dev/null", O_WRONLY);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    ~MutedStandardError() {
        dup2(m_Original, STDERR_FILENO);
        close(m_Original);
    }

private:
    // Initialised before the constructor's body runs, so it duplicates the real standard error and
    // not /dev/null.
    int m_Original = dup(STDERR_FILENO);
};

}  // namespace

class Audio::Device {
public:
    static std::unique_ptr<Device> Open() {
        const MutedStandardError muted;
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
        // The final 0 allows no change of format: SDL converts for the hardware, and Limit can
        // count on float samples.
        if (Mix_OpenAudioDevice(kSAMPLE_RATE, AUDIO_F32SYS, 2, kBUFFER_FRAMES, nullptr, 0) == 0) {
            return std::make_unique<Device>();
        }
        // Balances the successful SDL_InitSubSystem above; once a Device exists, its destructor
        // does this instead.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }

    Device() {
        Mix_AllocateChannels(kCHANNELS);
        Mix_SetPostMix(Limit, &m_LimiterGain);
    }

    ~Device() {
        // The order matters: first the audio thread lets go of m_LimiterGain, then chunks and
        // music are freed while the mixer is still open, and only then does it close.
        Mix_SetPostMix(nullptr, nullptr);
        m_Effects.clear();
        m_Music.reset();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void PlayMusic(Owner owner, std::shared_ptr<const AudioClip> clip, float volume) {
        Mix_HaltMusic();
        m_Music.reset(Mix_LoadMUS_RW(OpenBytes(*clip), true));
        // Replaced only after the reset above has freed the old music, which was still reading the
        // old clip's bytes.
        m_MusicClip = std::move(clip);
        m_MusicOwner = owner;
        m_IsMusicPaused = false;
        Mix_VolumeMusic(MixerVolume(volume));
        if (m_Music) Mix_PlayMusic(m_Music.get(), -1);
    }

    void PlayEffect(Owner owner, const std::shared_ptr<const AudioClip>& clip, float volume) {
        Effect& effect = m_Effects[clip->name];
        // The decoded chunk is reused as long as the same clip object comes under this name. A
        // clip that was loaded again, or whose predecessor has expired, compares unequal and is
        // decoded anew.
        if (effect.clip.lock() != clip) {
            effect.clip = clip;
            effect.chunk.reset(Mix_LoadWAV_RW(OpenBytes(*clip), true));
        }
        if (!effect.chunk || Time::Frame() < effect.notBefore) return;
        // Started in frame 100, the same clip is dropped in frames 101 and 102 and heard again
        // from 103, whoever asks.
        effect.notBefore = Time::Frame() + kFRAMES_BETWEEN_REPEATS;

        int channel = Mix_GroupAvailable(-1);
        // With all channels busy, the effect that has played longest gives way.
        if (channel < 0) channel = std::max(Mix_GroupOldest(-1), 0);
        // Overwrites the pause flag too, so a pause meant for the channel's former sound does not
        // cling to the new one.
        m_Channels[channel] = {owner};
        Mix_Volume(channel, MixerVolume(volume));
        Mix_PlayChannel(channel, effect.chunk.get(), 0);
    }

    void Stop(Owner owner) {
        if (owner == m_MusicOwner) Mix_HaltMusic();
        ForChannelsOf(owner, Mix_HaltChannel);
    }

    void SetVolume(Owner owner, float volume) {
        if (owner == m_MusicOwner) Mix_VolumeMusic(MixerVolume(volume));
        ForChannelsOf(owner, [&](int channel) { Mix_Volume(channel, MixerVolume(volume)); });
    }

    void SetPaused(Owner owner, bool isPaused) {
        if (owner == m_MusicOwner) m_IsMusicPaused = isPaused;
        ForChannelsOf(owner, [&](int channel) { m_Channels[channel].isPaused = isPaused; });
        ApplyPauses();
    }

    void SetSuspended(bool isSuspended) {
        m_IsSuspended = isSuspended;
        ApplyPauses();
    }

private:
    struct Effect {
        std::weak_ptr<const AudioClip> clip;
        std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk{nullptr, Mix_FreeChunk};
        std::int64_t notBefore = 0;
    };

    struct Channel {
        Owner owner = 0;
        bool isPaused = false;
    };

    // A channel keeps its owner after its sound ends, until another effect takes it, so `act` may
    // meet channels that are already silent.
    void ForChannelsOf(Owner owner, const auto& act) {
        for (int channel = 0; channel < kCHANNELS; ++channel) {
            if (m_Channels[channel].owner == owner) act(channel);
        }
    }

    // A sound runs only if neither reason holds it. One that its owner paused before the game lost
    // focus therefore stays paused when focus returns.
    void ApplyPauses() {
        m_IsSuspended || m_IsMusicPaused ? Mix_PauseMusic() : Mix_ResumeMusic();
        for (int channel = 0; channel < kCHANNELS; ++channel) {
            m_IsSuspended || m_Channels[channel].isPaused ? Mix_Pause(channel) : Mix_Resume(channel);
        }
    }

    std::map<std::string, Effect> m_Effects;
    std::array<Channel, kCHANNELS> m_Channels;
    /// The music is decoded as it plays, straight from this clip's bytes.
    std::shared_ptr<const AudioClip> m_MusicClip;
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> m_Music{nullptr, Mix_FreeMusic};
    Owner m_MusicOwner = 0;
    bool m_IsMusicPaused = false;
    bool m_IsSuspended = false;
    float m_LimiterGain = 1;
};

Audio::Audio(bool wantsDevice) : m_Device(wantsDevice ? Device::Open() : nullptr) {}

// Defined here because the unique_ptr needs the complete Device to delete it, and the header only
// declares that class.
Audio::~Audio() = default;

void Audio::Play(Owner owner, std::shared_ptr<const AudioClip> clip, float volume, bool isLooping) {
    // Recorded before the clip is moved away, and also without a device or when PlayEffect drops a
    // repeat.
    m_Started.push_back(clip->name);
    // Keeps the list bounded when nobody calls TakeStarted; the oldest names go first.
    if (m_Started.size() > kSTARTED_REMEMBERED) m_Started.pop_front();

    if (!m_Device) return;
    isLooping ? m_Device->PlayMusic(owner, std::move(clip), volume) : m_Device->PlayEffect(owner, clip, volume);
}

void Audio::Stop(Owner owner) {
    if (m_Device) m_Device->Stop(owner);
}

void Audio::SetVolume(Owner owner, float volume) {
    if (m_Device) m_Device->SetVolume(owner, volume);
}

void Audio::SetPaused(Owner owner, bool isPaused) {
    if (m_Device) m_Device->SetPaused(owner, isPaused);
}

void Audio::SetSuspended(bool isSuspended) {
    if (m_Device) m_Device->SetSuspended(isSuspended);
}

std::vector<std::string> Audio::TakeStarted() {
    const auto started = std::exchange(m_Started, {});
    return {started.begin(), started.end()};
}

}  // namespace engine
