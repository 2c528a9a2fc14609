#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class AssetStore;

/// A .wav effect or an .ogg piece of music, as it was read. Only the audio device decodes it.
struct AudioClip {
    static constexpr std::string_view kEXTENSION = ".wav";
    static std::shared_ptr<AudioClip> Decode(AssetStore&, const std::string& path, std::string bytes);

    /// The file's name, without folder and extension.
    std::string name;
    std::string bytes;
    /// Seconds.
    float length = 0;
};

}  // namespace engine
