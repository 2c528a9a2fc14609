#include "engine/audio/audio_clip.h"

#include <filesystem>
#include <optional>

namespace engine {
namespace {

/// The little-endian 32-bit number that lies `offset` bytes after a mark.
std::optional<std::uint32_t> NumberAfter(std::string_view bytes, std::size_t mark, std::size_t offset) {
    if (mark == bytes.npos || mark + offset + 4 > bytes.size()) return std::nullopt;

    std::uint32_t number = 0;
    for (int i = 3; i >= 0; --i) number = number << 8 | static_cast<unsigned char>(bytes[mark + offset + i]);
    return number;
}

std::optional<float> Length(std::string_view bytes) {
    // A wave file gives its bytes of data and its bytes per second; a Vorbis one its last sample and its sample rate.
    const bool isWave = bytes.starts_with("RIFF");
    const auto amount = isWave ? NumberAfter(bytes, bytes.find("data"), 4) : NumberAfter(bytes, bytes.rfind("OggS"), 6);
    const auto rate =
        isWave ? NumberAfter(bytes, bytes.find("fmt "), 16) : NumberAfter(bytes, bytes.find("vorbis"), 11);
    if (!amount || !rate || *rate == 0) return std::nullopt;
    return static_cast<float>(*amount) / static_cast<float>(*rate);
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Decode(AssetStore&, const std::string& path, std::string bytes) {
    const auto length = Length(bytes);
    if (!length) return nullptr;
    return std::make_shared<AudioClip>(AudioClip{std::filesystem::path(path).stem(), std::move(bytes), *length});
}

}  // namespace engine
