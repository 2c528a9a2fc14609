#include "bake/pipeline/zip.h"

#include <memory>
#include <mutex>
#include <stdexcept>

#include <zip.h>

namespace bake {
namespace {

constexpr zip_uint16_t kDOS_DATE = (2020 - 1980) << 9 | 1 << 5 | 1;
constexpr zip_uint32_t kDEFLATE_LEVEL = 6;

/// libzip writes nothing at all for an archive without entries; a valid one is its bare end record.
const std::string kEMPTY_ZIP = "PK\5\6" + std::string(18, '\0');

void Check(bool succeeded) {
    if (!succeeded) throw std::runtime_error("cannot make a zip file");
}

/// libzip fills in statics when it first opens an archive, and a second thread can catch them half set.
zip_t* Open(zip_source_t* source) {
    static std::mutex mutex;
    const std::lock_guard lock(mutex);
    return zip_open_from_source(source, ZIP_TRUNCATE, nullptr);
}

void Add(zip_t* archive, const std::string& name, std::string_view bytes) {
    zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
    const zip_int64_t index = source ? zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
    if (index < 0) zip_source_free(source);
    Check(index >= 0);

    const bool compressedAlready = name.ends_with(".ogg");
    Check(zip_set_file_compression(archive, index, compressedAlready ? ZIP_CM_STORE : ZIP_CM_DEFLATE, kDEFLATE_LEVEL) ==
          0);
    Check(zip_file_set_dostime(archive, index, 0, kDOS_DATE, 0) == 0);
}

}  // namespace

std::string Zip(const std::map<std::string, std::string_view>& entries) {
    if (entries.empty()) return kEMPTY_ZIP;

    const std::unique_ptr<zip_source_t, decltype(&zip_source_free)> memory(
        zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free);
    Check(memory != nullptr);
    std::unique_ptr<zip_t, decltype(&zip_discard)> archive(Open(memory.get()), zip_discard);
    Check(archive != nullptr);
    zip_source_keep(memory.get());  // Closing the archive would otherwise free what it wrote.

    for (const auto& [name, bytes] : entries) Add(archive.get(), name, bytes);
    Check(zip_close(archive.get()) == 0);
    static_cast<void>(archive.release());

    zip_stat_t status;
    Check(zip_source_stat(memory.get(), &status) == 0 && zip_source_open(memory.get()) == 0);
    std::string bytes(status.size, '\0');
    Check(zip_source_read(memory.get(), bytes.data(), bytes.size()) == std::ssize(bytes));
    return bytes;
}

}  // namespace bake
