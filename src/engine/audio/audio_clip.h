#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class AssetStore;

/// What a wave file's header says that its samples are.
struct WaveFormat {
    std::uint64_t rate = 0;
    std::uint64_t channels = 0;
    /// Of each sample in each channel, as the header gives them.
    std::uint64_t bits = 0;
};

/// A .wav effect or an .ogg piece of music, as it was read. Only the audio device decodes it.
struct AudioClip {
    static constexpr std::string_view kEXTENSION = ".wav";
    static std::shared_ptr<AudioClip> Decode(AssetStore&, const std::string& path, std::string bytes);
    /// Seconds, from the headers of a wave or Vorbis file: for a wave file never less than what the audio device
    /// decodes from it, for a Vorbis file the most that any of its pages claims. Nothing for any other kind of file,
    /// which is not played.
    static std::optional<float> ReadLength(std::string_view bytes);
    /// Whether the bytes begin as a wave file does. Its length lies in its header; a Vorbis file's is only what its
    /// pages claim, and its decoder believes its packets instead.
    static bool IsWave(std::string_view bytes);
    /// The format that a wave file's data is decoded from, read where its length is. Nothing for any other file, and
    /// for a wave file without data or without a format before it.
    static std::optional<WaveFormat> ReadWaveFormat(std::string_view bytes);

    /// The file's name, without folder and extension.
    std::string name;
    std::string bytes;
    /// Seconds.
    float length = 0;
};

}  // namespace engine
