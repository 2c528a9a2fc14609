#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/assets/asset_store.h"
#include "engine/core/files.h"

struct zip;
struct zip_source;

namespace engine {

/// A zip file of assets, in memory or in a file. One in a file keeps the file open and holds no more than its
/// directory, reading an entry only when it is asked for, so that what is never drawn or played never stays in memory.
/// The file may be replaced or removed meanwhile: the bundle goes on reading what it was opened with.
///
/// Bundles come from servers, so what they unpack to is bounded: no entry is larger than kMOST_ENTRY_BYTES, none above
/// kRATIO_FROM_BYTES unpacks to more than kMOST_RATIO times its packed size, and the entries together stay within
/// kMOST_UNPACKED_BYTES. An entry is never read past the size that its header gives.
///
/// So is what its pictures and effects decode to, which is far more than they unpack to: a picture (".png") is decoded
/// whole when it is first drawn, and an effect (".wav") when it is first played. By their headers, no picture has more
/// than kMOST_PICTURE_PIXELS, the pictures together have no more than kMOST_PIXELS, and every effect is a wave file
/// that lasts no longer than kMOST_EFFECT_SECONDS, of no more than kMOST_EFFECT_CHANNELS at kMOST_EFFECT_RATE and
/// kMOST_EFFECT_BITS a sample: its length alone says little of what it takes, or of how long the audio device takes
/// to decode it. Music (".ogg") is decoded as it plays, so it may be as long as it likes.
class Bundle final : public AssetStore {
public:
    static constexpr std::size_t kMOST_ENTRY_BYTES = 32 << 20;
    static constexpr std::size_t kMOST_UNPACKED_BYTES = 128 << 20;
    static constexpr std::size_t kRATIO_FROM_BYTES = 1 << 20;
    static constexpr std::size_t kMOST_RATIO = 100;
    static constexpr std::uint64_t kMOST_PICTURE_PIXELS = 2048 * 2048;
    static constexpr std::uint64_t kMOST_PIXELS = 4096 * 4096;
    static constexpr float kMOST_EFFECT_SECONDS = 5;
    /// Samples a second in each channel: the audio device's own, at which it resamples nothing.
    static constexpr std::uint64_t kMOST_EFFECT_RATE = 44100;
    static constexpr std::uint64_t kMOST_EFFECT_CHANNELS = 2;
    static constexpr std::uint64_t kMOST_EFFECT_BITS = 24;

    /// Null when the bytes are not a zip file, or one of its entries passes the bounds or cannot be read whole with
    /// the right checksum.
    static std::shared_ptr<Bundle> Open(std::string bytes);
    /// The same, without a copy of the bytes, which the bundle shares.
    static std::shared_ptr<Bundle> Open(std::shared_ptr<const std::string> bytes);
    /// The same, of what the stream holds from its start. The bundle keeps the stream.
    static std::shared_ptr<Bundle> Open(FileStream file);

    /// Without a check of its bounds.
    explicit Bundle(std::string bytes);

    std::vector<std::string> Names() const;
    bool Contains(const std::string& path) const;
    /// What its pictures decode to together, in pixels, by their headers. A game looks for a picture in every bundle
    /// of its set, so the set as a whole is held to kMOST_PIXELS too.
    std::uint64_t CountPixels() const { return m_Pixels; }
    std::optional<std::string> Read(const std::string& path) override;

private:
    Bundle(zip* archive, std::shared_ptr<const std::string> bytes);
    /// Takes the source in either case.
    static std::shared_ptr<Bundle> FromSource(zip_source* source, std::shared_ptr<const std::string> bytes);

    bool IsWithinBounds() const;
    /// Unpacks an entry, into `bytes` unless that is null. False when it is damaged or longer than it says.
    bool ReadEntry(std::int64_t index, std::string* bytes) const;

    std::shared_ptr<const std::string> m_Bytes;  // null for a file, which the archive holds
    std::unique_ptr<zip, void (*)(zip*)> m_Archive;
    std::uint64_t m_Pixels = 0;
};

}  // namespace engine
