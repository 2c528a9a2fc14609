#include "engine/assets/bundle.h"

#include <zip.h>

namespace engine {

std::shared_ptr<Bundle> Bundle::Open(std::string bytes) {
    if (bytes.empty()) return nullptr;  // libzip would see an empty archive
    auto bundle = std::make_shared<Bundle>(std::move(bytes));
    return bundle->m_Archive ? bundle : nullptr;
}

Bundle::Bundle(std::string bytes) : m_Bytes(std::move(bytes)), m_Archive(nullptr, zip_discard) {
    zip_source_t* source = zip_source_buffer_create(m_Bytes.data(), m_Bytes.size(), 0, nullptr);
    m_Archive.reset(zip_open_from_source(source, ZIP_RDONLY, nullptr));
    if (!m_Archive) zip_source_free(source);
}

std::vector<std::string> Bundle::Names() const {
    std::vector<std::string> names;
    for (zip_int64_t i = 0; i < zip_get_num_entries(m_Archive.get(), 0); ++i) {
        if (const char* name = zip_get_name(m_Archive.get(), static_cast<zip_uint64_t>(i), 0)) names.emplace_back(name);
    }
    return names;
}

bool Bundle::Contains(const std::string& path) const {
    return zip_name_locate(m_Archive.get(), path.c_str(), 0) >= 0;
}

std::optional<std::string> Bundle::Read(const std::string& path) {
    const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(zip_fopen(m_Archive.get(), path.c_str(), 0),
                                                                 zip_fclose);
    if (!file) return std::nullopt;

    // Read to the end, whatever size the entry claims: that is where libzip compares the checksum.
    std::string bytes;
    char chunk[1 << 14];
    while (const zip_int64_t count = zip_fread(file.get(), chunk, sizeof chunk)) {
        if (count < 0) return std::nullopt;
        bytes.append(chunk, static_cast<size_t>(count));
    }
    return bytes;
}

}  // namespace engine
