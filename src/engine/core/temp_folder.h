#pragma once

#include <string>

namespace engine {

/// A new, empty folder that is removed with everything in it when the object goes.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    std::string Path(const std::string& inside = "") const { return inside.empty() ? m_Path : m_Path + "/" + inside; }

private:
    std::string m_Path;
};

}  // namespace engine
