#include "engine/assets/bundle.h"

#include <algorithm>

#include <sys/stat.h>
#include <zip.h>

#include "engine/audio/audio_clip.h"
#include "engine/draw/image.h"
#include "engine/draw/texture.h"

namespace engine {
namespace {

std::int64_t CountEntries(zip* archive) {
    return zip_get_num_entries(archive, 0);
}

/// Adds up what the pictures and effects of a bundle decode to, by their headers, as their entries are read.
class DecodedSize {
public:
    static bool IsMedia(std::string_view name) { return IsPicture(name) || IsEffect(name); }

    /// False once the entry of that name passes a bound.
    bool Admits(std::string_view name, std::string_view bytes) {
        if (IsPicture(name)) {
            // What is not a picture is not decoded.
            const auto size = Image::ReadPngSize(bytes);
            const std::uint64_t pixels = size ? std::uint64_t{size->width} * size->height : 0;
            m_Pixels += pixels;
            return pixels <= Bundle::kMOST_PICTURE_PIXELS && m_Pixels <= Bundle::kMOST_PIXELS;
        }
        if (IsEffect(name)) {
            // An effect is decoded whole, so it must be a wave file, whose header cannot understate what that takes.
            return AudioClip::IsWave(bytes) && HasFewEnoughSamples(AudioClip::ReadWaveFormat(bytes)) &&
                   AudioClip::ReadLength(bytes).value_or(0) <= Bundle::kMOST_EFFECT_SECONDS;
        }
        return true;
    }

    std::uint64_t Pixels() const { return m_Pixels; }

private:
    static bool IsPicture(std::string_view name) { return name.ends_with(Texture::kEXTENSION); }
    static bool IsEffect(std::string_view name) { return name.ends_with(AudioClip::kEXTENSION); }
    /// A wave file with no format or no data before its end is no sound at all.
    static bool HasFewEnoughSamples(const std::optional<WaveFormat>& format) {
        return !format ||
               (format->rate <= Bundle::kMOST_EFFECT_RATE && format->channels <= Bundle::kMOST_EFFECT_CHANNELS &&
                format->bits <= Bundle::kMOST_EFFECT_BITS);
    }

    std::uint64_t m_Pixels = 0;
};

}  // namespace

std::shared_ptr<Bundle> Bundle::Open(std::string bytes) {
    return Open(std::make_shared<const std::string>(std::move(bytes)));
}

std::shared_ptr<Bundle> Bundle::Open(std::shared_ptr<const std::string> bytes) {
    if (!bytes || bytes->empty()) return nullptr;  // libzip would see an empty archive
    zip_source_t* source = zip_source_buffer_create(bytes->data(), bytes->size(), 0, nullptr);
    return FromSource(source, std::move(bytes));
}

std::shared_ptr<Bundle> Bundle::Open(FileStream file) {
    struct stat status {};
    if (!file || fstat(fileno(file.get()), &status) != 0 || status.st_size == 0) return nullptr;
    zip_source_t* source = zip_source_filep_create(file.get(), 0, -1, nullptr);
    if (!source) return nullptr;
    file.release();  // the source closes it when it is freed
    return FromSource(source, nullptr);
}

std::shared_ptr<Bundle> Bundle::FromSource(zip_source_t* source, std::shared_ptr<const std::string> bytes) {
    if (!source) return nullptr;
    zip* archive = zip_open_from_source(source, ZIP_RDONLY, nullptr);
    if (!archive) {
        zip_source_free(source);
        return nullptr;
    }
    const std::shared_ptr<Bundle> bundle(new Bundle(archive, std::move(bytes)));
    if (!bundle->IsWithinBounds()) return nullptr;
    DecodedSize decoded;
    for (std::int64_t i = 0; i < CountEntries(archive); ++i) {
        const char* name = zip_get_name(archive, static_cast<zip_uint64_t>(i), 0);
        std::string media;
        const bool isMedia = name && DecodedSize::IsMedia(name);
        if (!bundle->ReadEntry(i, isMedia ? &media : nullptr) || (isMedia && !decoded.Admits(name, media))) {
            return nullptr;
        }
    }
    bundle->m_Pixels = decoded.Pixels();
    return bundle;
}

Bundle::Bundle(std::string bytes) : Bundle(nullptr, std::make_shared<const std::string>(std::move(bytes))) {
    zip_source_t* source = zip_source_buffer_create(m_Bytes->data(), m_Bytes->size(), 0, nullptr);
    m_Archive.reset(zip_open_from_source(source, ZIP_RDONLY, nullptr));
    if (!m_Archive) zip_source_free(source);
}

Bundle::Bundle(zip* archive, std::shared_ptr<const std::string> bytes)
    : m_Bytes(std::move(bytes)), m_Archive(archive, zip_discard) {}

std::vector<std::string> Bundle::Names() const {
    std::vector<std::string> names;
    for (zip_int64_t i = 0; i < CountEntries(m_Archive.get()); ++i) {
        if (const char* name = zip_get_name(m_Archive.get(), static_cast<zip_uint64_t>(i), 0)) names.emplace_back(name);
    }
    return names;
}

bool Bundle::Contains(const std::string& path) const {
    return zip_name_locate(m_Archive.get(), path.c_str(), 0) >= 0;
}

std::optional<std::string> Bundle::Read(const std::string& path) {
    const zip_int64_t index = zip_name_locate(m_Archive.get(), path.c_str(), 0);
    std::string bytes;
    if (index < 0 || !ReadEntry(index, &bytes)) return std::nullopt;
    return bytes;
}

bool Bundle::IsWithinBounds() const {
    constexpr zip_uint64_t kSIZES = ZIP_STAT_SIZE | ZIP_STAT_COMP_SIZE;
    std::size_t total = 0;
    for (zip_int64_t i = 0; i < CountEntries(m_Archive.get()); ++i) {
        zip_stat_t entry;
        if (zip_stat_index(m_Archive.get(), static_cast<zip_uint64_t>(i), 0, &entry) != 0) return false;
        if ((entry.valid & kSIZES) != kSIZES || entry.size > kMOST_ENTRY_BYTES) return false;
        if (entry.size > kRATIO_FROM_BYTES && entry.size / kMOST_RATIO > entry.comp_size) return false;
        total += entry.size;
        if (total > kMOST_UNPACKED_BYTES) return false;
    }
    return true;
}

bool Bundle::ReadEntry(std::int64_t index, std::string* bytes) const {
    zip_stat_t entry;
    if (zip_stat_index(m_Archive.get(), static_cast<zip_uint64_t>(index), 0, &entry) != 0) return false;
    const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(
        zip_fopen_index(m_Archive.get(), static_cast<zip_uint64_t>(index), 0), zip_fclose);
    if (!file) return false;

    // Read to the end, which is where libzip compares the checksum, but never past the size that the entry claims: a
    // header that understates it would otherwise unpack without end.
    if (bytes) bytes->reserve(std::min<zip_uint64_t>(entry.size, kMOST_ENTRY_BYTES));
    zip_uint64_t unpacked = 0;
    char chunk[1 << 14];
    while (const zip_int64_t count = zip_fread(file.get(), chunk, sizeof chunk)) {
        if (count < 0) return false;
        unpacked += static_cast<zip_uint64_t>(count);
        if (unpacked > entry.size) return false;
        if (bytes) bytes->append(chunk, static_cast<size_t>(count));
    }
    return unpacked == entry.size;
}

}  // namespace engine
