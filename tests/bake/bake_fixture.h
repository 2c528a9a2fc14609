/*
 * Gives each test a content folder with a four-colour palette and a font file beside it, runs the
 * bake on them and deletes everything afterwards.
 */
#pragma once

#include <cstdlib>

#include <gmock/gmock.h>

#include "bake/bake.h"

namespace bake {

/// A small content folder in a temporary place, and its output.
class BakeFixture : public testing::Test {
protected:
    BakeFixture() {
        // mkdtemp writes the name it chose over the six X, so it needs a string it may change.
        std::string pattern = testing::TempDir() + "bake-XXXXXX";
        m_Root = mkdtemp(pattern.data());
        WriteFile(m_Root / "font.ttf", "glyphs");
        Write("art/palette.txt", "k #000000\nw #ffffff\nr #ff0000\nb #0000ff\n");
    }

    ~BakeFixture() override { std::filesystem::remove_all(m_Root); }

    Path Source(const Path& path) const { return m_Root / "content" / path; }
    void Write(const Path& path, std::string_view text) const { WriteFile(Source(path), text); }
    std::string Output(const Path& path) const { return ReadFile(m_Root / "out" / path); }

    BakeResult Run(const Path& out = "out") const {
        return Bake({.content = {m_Root / "content"}, .out = m_Root / out, .font = m_Root / "font.ttf"});
    }

    // A failed ASSERT leaves this function only; the calling test goes on.
    void RunCleanly(const Path& out = "out") const { ASSERT_THAT(Run(out).mistakes, testing::IsEmpty()); }

    Path m_Root;
};

}  // namespace bake
