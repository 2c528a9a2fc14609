#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include <zlib.h>

/// Writes a zip file by hand, so that an entry can unpack to gigabytes without anybody holding them, and its headers
/// can lie about its size.
class ZipWriter {
public:
    void AddStored(const std::string& name, const std::string& bytes) {
        const auto crc = static_cast<std::uint32_t>(
            crc32(0, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(bytes.size())));
        Add(name, 0, crc, bytes, static_cast<std::uint32_t>(bytes.size()));
    }

    /// An entry of `unpacked` zero bytes, deflated about a thousandfold. Its headers give `claimed` as its size, or
    /// else the truth.
    void AddZeros(const std::string& name, std::uint32_t unpacked, std::optional<std::uint32_t> claimed = {}) {
        constexpr std::uint32_t kPIECE = 1 << 20;
        const std::string zeros(kPIECE, '\0');
        // After a full flush the deflated piece stands alone, so it can simply be repeated.
        const std::string piece = Deflate(zeros, Z_FULL_FLUSH);
        const auto pieceCrc = crc32(0, reinterpret_cast<const Bytef*>(zeros.data()), kPIECE);
        std::string packed;
        uLong crc = 0;
        for (std::uint32_t i = 0; i < unpacked / kPIECE; ++i) {
            packed += piece;
            crc = crc32_combine(crc, pieceCrc, kPIECE);
        }
        const std::string rest(unpacked % kPIECE, '\0');
        packed += Deflate(rest, Z_FINISH);
        crc = crc32_combine(crc, crc32(0, reinterpret_cast<const Bytef*>(rest.data()), static_cast<uInt>(rest.size())),
                            static_cast<z_off_t>(rest.size()));
        Add(name, 8, static_cast<std::uint32_t>(crc), packed, claimed.value_or(unpacked));
    }

    /// An entry of `size` zero bytes, stored, that the file leaves out: it lies between the two parts that
    /// FinishAroundGap gives, for a server to send without anybody holding it. Only the last entry may be such.
    void AddStoredGap(const std::string& name, std::uint32_t size) {
        constexpr std::uint32_t kPIECE = 1 << 20;
        const std::string zeros(kPIECE, '\0');
        uLong crc = 0;
        for (std::uint32_t left = size; left > 0;) {
            const std::uint32_t piece = std::min(left, kPIECE);
            crc = crc32_combine(crc, crc32(0, reinterpret_cast<const Bytef*>(zeros.data()), piece), piece);
            left -= piece;
        }
        Add(name, 0, static_cast<std::uint32_t>(crc), "", size, size);
        m_Gap = size;
    }

    /// The file before its gap, and after it.
    std::pair<std::string, std::string> FinishAroundGap() const {
        const std::string file = Finish();
        return {file.substr(0, m_Entries.size()), file.substr(m_Entries.size())};
    }

    /// Raw deflate, as a zip entry holds it. After a full flush the piece stands alone, so it can simply be repeated.
    static std::string Deflate(const std::string& bytes, int flush) {
        z_stream stream{};
        deflateInit2(&stream, 9, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY);
        std::string packed(deflateBound(&stream, bytes.size()) + 64, '\0');
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
        stream.avail_in = static_cast<uInt>(bytes.size());
        stream.next_out = reinterpret_cast<Bytef*>(packed.data());
        stream.avail_out = static_cast<uInt>(packed.size());
        deflate(&stream, flush);
        packed.resize(stream.total_out);
        deflateEnd(&stream);
        return packed;
    }

    std::string Finish() const {
        std::string file = m_Entries;
        Put(file, 0x06054b50, 4);
        Put(file, 0, 4);
        Put(file, m_Count, 2);
        Put(file, m_Count, 2);
        Put(file, m_Directory.size(), 4);
        Put(file, m_Entries.size() + m_Gap, 4);
        Put(file, 0, 2);
        file.insert(m_Entries.size(), m_Directory);
        return file;
    }

private:
    static void Put(std::string& to, std::uint64_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) to += static_cast<char>((value >> (8 * i)) & 0xff);
    }

    void Add(const std::string& name, int method, std::uint32_t crc, const std::string& packed, std::uint32_t size,
             std::uint32_t leftOut = 0) {
        const std::uint64_t offset = m_Entries.size();
        const auto header = [&](std::string& to) {
            Put(to, 20, 2);      // version needed
            Put(to, 0, 2);       // flags
            Put(to, method, 2);  // stored or deflated
            Put(to, 0, 2);       // time
            Put(to, 0x21, 2);    // 1 January 1980
            Put(to, crc, 4);
            Put(to, packed.size() + leftOut, 4);
            Put(to, size, 4);
            Put(to, name.size(), 2);
            Put(to, 0, 2);  // no extra field
        };
        Put(m_Entries, 0x04034b50, 4);
        header(m_Entries);
        m_Entries += name + packed;

        Put(m_Directory, 0x02014b50, 4);
        Put(m_Directory, 20, 2);  // made by
        header(m_Directory);
        Put(m_Directory, 0, 2);  // no comment
        Put(m_Directory, 0, 2);  // disk
        Put(m_Directory, 0, 2);  // internal attributes
        Put(m_Directory, 0, 4);  // external attributes
        Put(m_Directory, offset, 4);
        m_Directory += name;
        ++m_Count;
    }

    std::string m_Entries;
    std::string m_Directory;
    int m_Count = 0;
    std::uint32_t m_Gap = 0;
};
