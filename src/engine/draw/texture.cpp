/*
 * Keeps pictures as PNG bytes until somebody asks for their pixels. Decode reads just the size, so
 * a Texture can answer Size at once, and the first call of Pixels does the costly work and caches
 * the result. Update replaces both the bytes and the cache.
 */
#include "engine/draw/texture.h"

#include <utility>

#include "engine/core/log.h"

namespace engine {
namespace {

constexpr std::uint32_t kLARGEST_SIDE = 8192;

// Counts up from 1, so 0 is never the id of a texture.
std::uint64_t NextId() {
    static std::uint64_t s_LastId = 0;
    return ++s_LastId;
}

}  // namespace

std::shared_ptr<Texture> Texture::Decode(AssetStore&, const std::string& path, std::string bytes) {
    const auto size = Image::ReadPngSize(bytes);
    if (!size) return nullptr;
    const auto [width, height] = *size;
    if (width == 0 || height == 0 || width > kLARGEST_SIDE || height > kLARGEST_SIDE) return nullptr;

    // "art/ui/coin.png" gives "coin". Without a slash, npos + 1 wraps to 0 and the whole path is
    // kept.
    const std::string file = path.substr(path.rfind('/') + 1);
    auto texture = std::make_shared<Texture>(file.substr(0, file.rfind('.')));
    texture->m_Size = Vec2(width, height);
    texture->m_Undecoded = std::move(bytes);
    return texture;
}

// The size is read before the pixels are moved away, because m_Size is declared before m_Pixels.
// Keep that order.
Texture::Texture(std::string name, Image pixels)
    : m_Name(std::move(name)), m_Size(pixels.Width(), pixels.Height()), m_Pixels(std::move(pixels)), m_Id(NextId()) {}

const Image& Texture::Pixels() const {
    if (!m_Undecoded.empty()) {
        auto decoded = Image::DecodePng(std::exchange(m_Undecoded, {}));
        if (!decoded) Warn("damaged picture " + m_Name);
        m_Pixels = decoded ? std::move(*decoded) : Image(ToInt(m_Size.x), ToInt(m_Size.y));
    }
    return m_Pixels;
}

void Texture::Update(Image pixels) {
    m_Size = Vec2(pixels.Width(), pixels.Height());
    m_Pixels = std::move(pixels);
    // Otherwise the next call of Pixels would decode the old file over the new pixels.
    m_Undecoded.clear();
    ++m_Revision;
}

}  // namespace engine
