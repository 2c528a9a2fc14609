#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <filesystem>
#include <optional>

namespace engine {
namespace {

/// The little-endian number of `size` bytes at `offset`, or nothing when the bytes end before it does.
std::optional<std::uint64_t> NumberAt(std::string_view bytes, std::size_t offset, int size) {
    if (offset + size > bytes.size()) return std::nullopt;

    std::uint64_t number = 0;
    for (int i = size - 1; i >= 0; --i) number = number << 8 | static_cast<unsigned char>(bytes[offset + i]);
    return number;
}

/// The `size` bytes at `offset`, fewer where the bytes end sooner, and none past their end.
std::string_view BytesAt(std::string_view bytes, std::size_t offset, std::size_t size) {
    return offset <= bytes.size() ? bytes.substr(offset, size) : std::string_view();
}

/// The sample formats whose header gives their bits, as opposed to the packed ones, which take at least 4 a sample.
bool IsPlain(std::uint64_t format) {
    constexpr std::uint64_t kPCM = 1, kFLOAT = 3, kA_LAW = 6, kMU_LAW = 7;
    return format == kPCM || format == kFLOAT || format == kA_LAW || format == kMU_LAW;
}

/// The header of a wave file as far as its data, and how many bytes of data follow it.
struct WaveHeader {
    std::uint64_t format = 0;
    WaveFormat samples;
    std::uint64_t dataBytes = 0;
};

// The chunks are walked as the decoder walks them, so that the mark of one inside another cannot stand in for it.
std::optional<WaveHeader> ReadWaveHeader(std::string_view bytes) {
    constexpr std::uint64_t kEXTENSIBLE = 0xfffe;
    std::optional<std::uint64_t> format, channels, rate, bits;
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::string_view id = bytes.substr(at, 4);
        const std::uint64_t size = *NumberAt(bytes, at + 4, 4);
        if (id == "fmt ") {
            format = NumberAt(bytes, at + 8, 2);
            if (format == kEXTENSIBLE) format = NumberAt(bytes, at + 32, 2);
            channels = NumberAt(bytes, at + 10, 2);
            rate = NumberAt(bytes, at + 12, 4);
            bits = NumberAt(bytes, at + 22, 2);
        } else if (id == "data") {
            if (!format || !channels || !rate || !bits || *channels == 0 || *rate == 0) return std::nullopt;
            return WaveHeader{*format, {*rate, *channels, *bits}, std::min<std::uint64_t>(size, bytes.size() - at - 8)};
        }
        at += 8 + size + size % 2;
    }
    return std::nullopt;
}

// The length is what the data would give at the fewest bits that its format allows, whatever its byte rate says.
std::optional<float> WaveLength(std::string_view bytes) {
    const auto header = ReadWaveHeader(bytes);
    if (!header) return std::nullopt;
    const WaveFormat& samples = header->samples;
    const double bitsPerFrame =
        static_cast<double>(samples.channels) *
        static_cast<double>(IsPlain(header->format) ? std::max<std::uint64_t>(samples.bits, 8) : 4);
    return static_cast<float>(static_cast<double>(header->dataBytes) * 8 /
                              (bitsPerFrame * static_cast<double>(samples.rate)));
}

// The decoder takes a file for Vorbis only when its first page begins with the identification header. Each page gives
// the last sample that it completes; one that claims less than those before it is not believed.
std::optional<float> VorbisLength(std::string_view bytes) {
    constexpr std::string_view kIDENTIFICATION{"\x01vorbis", 7};
    constexpr std::uint64_t kNO_SAMPLE_ENDS = UINT64_MAX;
    if (!bytes.starts_with("OggS") || BytesAt(bytes, 28, kIDENTIFICATION.size()) != kIDENTIFICATION)
        return std::nullopt;
    const auto rate = NumberAt(bytes, 40, 4);
    if (!rate || *rate == 0) return std::nullopt;

    std::uint64_t last = 0;
    for (std::size_t at = bytes.find("OggS"); at != bytes.npos; at = bytes.find("OggS", at + 1)) {
        const auto sample = NumberAt(bytes, at + 6, 8);
        if (sample && *sample != kNO_SAMPLE_ENDS) last = std::max(last, *sample);
    }
    return static_cast<float>(static_cast<double>(last) / static_cast<double>(*rate));
}

}  // namespace

bool AudioClip::IsWave(std::string_view bytes) {
    return bytes.starts_with("RIFF") && BytesAt(bytes, 8, 4) == "WAVE";
}

std::optional<WaveFormat> AudioClip::ReadWaveFormat(std::string_view bytes) {
    if (!IsWave(bytes)) return std::nullopt;
    const auto header = ReadWaveHeader(bytes);
    return header ? std::optional(header->samples) : std::nullopt;
}

std::optional<float> AudioClip::ReadLength(std::string_view bytes) {
    if (IsWave(bytes)) return WaveLength(bytes);
    return VorbisLength(bytes);
}

std::shared_ptr<AudioClip> AudioClip::Decode(AssetStore&, const std::string& path, std::string bytes) {
    const auto length = ReadLength(bytes);
    if (!length) return nullptr;
    return std::make_shared<AudioClip>(AudioClip{std::filesystem::path(path).stem(), std::move(bytes), *length});
}

}  // namespace engine
