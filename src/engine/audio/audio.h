#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/current.h"

namespace engine {

/// The loudspeaker: one stream of music and a handful of effects at once. Without an audio device it is silent, and
/// nothing in the game can tell.
class Audio : public Current<Audio> {
public:
    /// Whoever started a sound: all of its sounds are turned down, paused or stopped together.
    using Owner = int;

    explicit Audio(bool wantsDevice);
    ~Audio();

    /// A looping clip is the music, and replaces any other.
    void Play(Owner owner, std::shared_ptr<const AudioClip> clip, float volume, bool isLooping);
    void Stop(Owner owner);
    void SetVolume(Owner owner, float volume);
    void SetPaused(Owner owner, bool isPaused);
    /// Holds everything while the game is out of focus.
    void SetSuspended(bool isSuspended);

    /// The names of the clips started since the last call.
    std::vector<std::string> TakeStarted();

private:
    class Device;

    std::unique_ptr<Device> m_Device;
    std::deque<std::string> m_Started;
};

}  // namespace engine
