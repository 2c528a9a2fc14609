#pragma once

#include <stdexcept>
#include <string>

namespace bake {

/// A place in a source file. Lines count from 1; 0 means the file as a whole.
struct Location {
    std::string file;
    int line = 0;

    std::string ToString() const { return line > 0 ? file + ":" + std::to_string(line) : file; }
};

/// Something wrong in the content, worded like a compiler's error so that an editor can jump to it.
class Mistake : public std::runtime_error {
public:
    Mistake(const Location& where, const std::string& what) : std::runtime_error(where.ToString() + ": " + what) {}
};

}  // namespace bake
