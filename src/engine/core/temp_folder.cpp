/*
 * mkdtemp writes the unique name over the six Xs in m_Path itself; removal on destruction ignores
 * errors instead of throwing.
 */
#include "engine/core/temp_folder.h"

#include <cstdlib>
#include <filesystem>

namespace engine {

TempFolder::TempFolder() : m_Path(std::filesystem::temp_directory_path() / "five-banners-XXXXXX") {
    if (!mkdtemp(m_Path.data())) throw std::runtime_error("cannot make the folder " + m_Path);
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(m_Path, ignored);
}

}  // namespace engine
