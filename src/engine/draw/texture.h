#pragma once

#include <memory>

#include "engine/core/math.h"
#include "engine/draw/image.h"

namespace engine {

class AssetStore;

/// A picture that can be drawn. One that comes from a file is not decoded until it is, so a game that never draws
/// never pays for its art.
class Texture {
public:
    static constexpr std::string_view kEXTENSION = ".png";
    static std::shared_ptr<Texture> Decode(AssetStore&, const std::string& path, std::string bytes);

    explicit Texture(std::string name, Image pixels = {});

    /// The file's name, without folder and extension.
    const std::string& Name() const { return m_Name; }
    Vec2 Size() const { return m_Size; }
    const Image& Pixels() const;
    /// Replaces the pixels, as a video does with every frame.
    void Update(Image pixels);

    /// No two textures of a process share an id. The revision counts the updates.
    std::uint64_t Id() const { return m_Id; }
    std::uint64_t Revision() const { return m_Revision; }

private:
    std::string m_Name;
    Vec2 m_Size;
    mutable std::string m_Undecoded;
    mutable Image m_Pixels;
    std::uint64_t m_Id;
    std::uint64_t m_Revision = 0;
};

}  // namespace engine
