#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include <sndfile.h>
#include <zlib.h>

#include "support/zip_writer.h"

/// Pictures and sounds that are huge once decoded and small on the wire, made without anybody holding them decoded.
namespace hostile_media {

namespace detail {

inline void PutBigEndian(std::string& to, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) to += static_cast<char>((value >> shift) & 0xff);
}

inline void PutLittleEndian(std::string& to, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) to += static_cast<char>((value >> (8 * i)) & 0xff);
}

inline void PutChunk(std::string& png, const char* type, const std::string& data) {
    PutBigEndian(png, static_cast<std::uint32_t>(data.size()));
    const std::string typed = type + data;
    png += typed;
    PutBigEndian(png, static_cast<std::uint32_t>(
                          crc32(0, reinterpret_cast<const Bytef*>(typed.data()), static_cast<uInt>(typed.size()))));
}

/// A PNG file of RGBA pixels whose header gives that size, with these bytes as its compressed pixels.
inline std::string Png(std::uint32_t width, std::uint32_t height, const std::string& pixels) {
    std::string header;
    PutBigEndian(header, width);
    PutBigEndian(header, height);
    header += std::string("\x08\x06\x00\x00\x00", 5);  // 8 bits of red, green, blue and alpha; not interlaced
    std::string png("\x89PNG\r\n\x1a\n", 8);
    PutChunk(png, "IHDR", header);
    PutChunk(png, "IDAT", pixels);
    PutChunk(png, "IEND", "");
    return png;
}

}  // namespace detail

/// A valid PNG of transparent pixels, `side` of them a side. 8192 a side is about 300 KB.
inline std::string BlankPicture(std::uint32_t side) {
    const std::string row(1 + std::size_t{side} * 4, '\0');  // each row starts with its filter
    const std::string piece = ZipWriter::Deflate(row, Z_FULL_FLUSH);
    const uLong rowAdler = adler32(1, reinterpret_cast<const Bytef*>(row.data()), static_cast<uInt>(row.size()));
    std::string pixels("\x78\x01", 2);
    uLong adler = 1;
    pixels.reserve(2 + piece.size() * side + 16);
    for (std::uint32_t y = 0; y < side; ++y) {
        pixels += piece;
        adler = adler32_combine(adler, rowAdler, static_cast<z_off_t>(row.size()));
    }
    pixels += ZipWriter::Deflate("", Z_FINISH);
    detail::PutBigEndian(pixels, static_cast<std::uint32_t>(adler));
    return detail::Png(side, side, pixels);
}

/// A PNG whose header gives `side` pixels a side, and whose pixels are no picture at all.
inline std::string PictureThatLies(std::uint32_t side) {
    std::string garbage(4096, '\0');
    for (std::size_t i = 0; i < garbage.size(); ++i) garbage[i] = static_cast<char>(i * 7919 % 251);
    return detail::Png(side, side, garbage);
}

/// A wave file of noise in plain samples of that many bits: as large on the wire as it is once read.
inline std::string Noise(double seconds, std::uint32_t rate, std::uint32_t channels, std::uint32_t bits) {
    const auto put = detail::PutLittleEndian;
    const std::uint32_t frameBytes = channels * bits / 8;
    const auto dataBytes = static_cast<std::uint32_t>(seconds * rate) * frameBytes;
    std::string wave = "RIFF";
    put(wave, 36 + dataBytes, 4);
    wave += "WAVEfmt ";
    put(wave, 16, 4);
    put(wave, 1, 2);
    put(wave, channels, 2);
    put(wave, rate, 4);
    put(wave, rate * frameBytes, 4);
    put(wave, frameBytes, 2);
    put(wave, bits, 2);
    wave += "data";
    put(wave, dataBytes, 4);
    const std::size_t header = wave.size();
    wave.resize(header + dataBytes);
    std::uint64_t state = 0x9e3779b97f4a7c15;
    for (std::size_t i = header; i < wave.size(); ++i) {
        state = state * 6364136223846793005 + 1442695040888963407;
        wave[i] = static_cast<char>(state >> 56);
    }
    return wave;
}

/// Ogg Vorbis of silence, in one channel at that rate. Three hours at 2,000 Hz take about a second and 180 KB.
inline std::string Silence(double seconds, int rate) {
    struct Memory {
        std::string bytes;
        sf_count_t at = 0;
    } memory;
    SF_VIRTUAL_IO io{
        .get_filelen = [](void* self) { return static_cast<sf_count_t>(static_cast<Memory*>(self)->bytes.size()); },
        .seek =
            [](sf_count_t offset, int whence, void* self) {
                Memory& file = *static_cast<Memory*>(self);
                const sf_count_t base = whence == SEEK_SET   ? 0
                                        : whence == SEEK_CUR ? file.at
                                                             : static_cast<sf_count_t>(file.bytes.size());
                return file.at = base + offset;
            },
        .read =
            [](void* to, sf_count_t count, void* self) {
                Memory& file = *static_cast<Memory*>(self);
                const auto size = static_cast<sf_count_t>(file.bytes.size());
                const sf_count_t read = std::max<sf_count_t>(0, std::min(count, size - file.at));
                std::memcpy(to, file.bytes.data() + file.at, static_cast<std::size_t>(read));
                file.at += read;
                return read;
            },
        .write =
            [](const void* from, sf_count_t count, void* self) {
                Memory& file = *static_cast<Memory*>(self);
                const auto end = static_cast<std::size_t>(file.at + count);
                if (file.bytes.size() < end) file.bytes.resize(end);
                std::memcpy(file.bytes.data() + file.at, from, static_cast<std::size_t>(count));
                file.at += count;
                return count;
            },
        .tell = [](void* self) { return static_cast<Memory*>(self)->at; },
    };
    SF_INFO info{.samplerate = rate, .channels = 1, .format = SF_FORMAT_OGG | SF_FORMAT_VORBIS};
    SNDFILE* file = sf_open_virtual(&io, SFM_WRITE, &info, &memory);
    double quality = 0;
    sf_command(file, SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof quality);
    const std::vector<float> quiet(1 << 16, 0.f);
    for (auto left = static_cast<sf_count_t>(seconds * rate); left > 0;) {
        left -= sf_writef_float(file, quiet.data(), std::min<sf_count_t>(left, static_cast<sf_count_t>(quiet.size())));
    }
    sf_close(file);
    return memory.bytes;
}

}  // namespace hostile_media
