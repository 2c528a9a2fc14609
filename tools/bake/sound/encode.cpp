/*
 * Encodes samples to a sound file in memory through libsndfile. The library calls the static
 * functions of `MemoryFile` in place of file operations. Vorbis output is then patched page by
 * page, so that equal samples give equal bytes.
 */
#include "bake/sound/encode.h"

#include <memory>
#include <numeric>
#include <span>

#include <boost/crc.hpp>
#include <sndfile.h>

namespace bake {
namespace {

/// A file in memory, as libsndfile wants to write one.
struct MemoryFile {
    static MemoryFile& Of(void* self) { return *static_cast<MemoryFile*>(self); }

    static sf_count_t Size(void* self) { return std::ssize(Of(self).bytes); }
    static sf_count_t Tell(void* self) { return Of(self).place; }
    static sf_count_t Read(void*, sf_count_t, void*) { return 0; }
    // The assignment moves the place and returns it, as libsndfile expects. It is evaluated after
    // the sum, so `SEEK_CUR` still sees the old place.
    static sf_count_t Seek(sf_count_t offset, int whence, void* self) {
        return Of(self).place = offset + (whence == SEEK_CUR ? Tell(self) : whence == SEEK_END ? Size(self) : 0);
    }
    static sf_count_t Write(const void* data, sf_count_t count, void* self) {
        // Overwrites from the current place and grows the string where the data runs past its end.
        // Plain appending would break when the library goes back to complete a header.
        Of(self).bytes.replace(Tell(self), count, static_cast<const char*>(data), count);
        Of(self).place += count;
        return count;
    }

    std::string bytes;
    sf_count_t place = 0;
};

std::string Encode(std::span<const float> samples, int channels, int format) {
    // The Vorbis encoder takes its work space from the stack, so it is fed a little at a time.
    constexpr size_t kBLOCK = 8192;

    MemoryFile memory;
    SF_VIRTUAL_IO io{MemoryFile::Size, MemoryFile::Seek, MemoryFile::Read, MemoryFile::Write, MemoryFile::Tell};
    SF_INFO info{.samplerate = kSAMPLE_RATE, .channels = channels, .format = format};
    std::unique_ptr<SNDFILE, decltype(&sf_close)> file(sf_open_virtual(&io, SFM_WRITE, &info, &memory), sf_close);
    if (!file) throw std::runtime_error(sf_strerror(nullptr));

    while (!samples.empty()) {
        const auto block = samples.first(std::min(kBLOCK, samples.size()));
        if (sf_write_float(file.get(), block.data(), std::ssize(block)) != std::ssize(block)) {
            throw std::runtime_error(sf_strerror(file.get()));
        }
        samples = samples.subspan(block.size());
    }
    // Closing writes what the library still holds back, so it must come before the bytes are moved
    // out.
    file.reset();
    return std::move(memory.bytes);
}

/// The encoder gives each stream a random serial number. With a fixed one, the same score gives the same bytes.
void FixSerialNumber(std::string& ogg) {
    // Offsets within an Ogg page. The header is followed by one length byte for each segment, and
    // then by the segments.
    constexpr size_t kSERIAL = 14, kCHECKSUM = 22, kSEGMENT_COUNT = 26, kHEADER = 27;

    const auto bytes = std::span(reinterpret_cast<unsigned char*>(ogg.data()), ogg.size());
    for (size_t start = 0; start < bytes.size();) {
        const auto segments = bytes.subspan(start + kHEADER, bytes[start + kSEGMENT_COUNT]);
        // The size is the header, the length bytes and the sum of the lengths: two segments of 255
        // and 10 bytes give 27 + 2 + 265 = 294. The next page starts right after.
        const auto page =
            bytes.subspan(start, std::accumulate(segments.begin(), segments.end(), kHEADER + segments.size()));
        const auto put = [&](size_t offset, std::uint32_t number) {
            // The lowest byte goes first, so 1 is stored as 1, 0, 0, 0.
            for (size_t i = 0; i < 4; ++i) page[offset + i] = static_cast<unsigned char>(number >> 8 * i);
        };

        put(kSERIAL, 1);
        // The checksum covers the whole page with its own field zeroed, so it comes last, after
        // the new serial number.
        put(kCHECKSUM, 0);
        put(kCHECKSUM, boost::crc<32, 0x04c11db7, 0, 0, false, false>(page.data(), page.size()));
        start += page.size();
    }
}

}  // namespace

std::string EncodeWave(const Samples& mono) {
    return Encode(mono, 1, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
}

std::string EncodeVorbis(const Samples& stereo) {
    std::string ogg = Encode(stereo, 2, SF_FORMAT_OGG | SF_FORMAT_VORBIS);
    FixSerialNumber(ogg);
    return ogg;
}

}  // namespace bake
