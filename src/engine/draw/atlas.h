#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace engine {

class AssetStore;
class Binder;
class Json;
class Texture;

/// One sprite of an atlas. Texels count from the top left.
struct AtlasSprite {
    /// The size in design units at which it is meant to be drawn.
    Vec2 PixelSize() const { return texels.Size() * scale; }
    bool HasBorder() const { return inner.min != texels.min || inner.max != texels.max; }

    Rect texels;
    /// The part that stretches or repeats; what lies around it is the border.
    Rect inner;
    float scale = 1;
};

/// Named sprites that share a texture.
class Atlas {
public:
    static constexpr std::string_view kEXTENSION = ".asset";
    /// What its list of sprites may have, in bytes: an atlas may come from a server. A larger one is broken.
    static constexpr std::size_t kMOST_BYTES = 1 << 20;
    static std::shared_ptr<Atlas> Decode(AssetStore& store, const std::string& path, std::string bytes);

    using Sprites = std::map<std::string, AtlasSprite, std::less<>>;

    Atlas(std::string name, std::shared_ptr<const Texture> texture, Sprites sprites);

    /// "Hero" for Atlas/Hero.asset.
    const std::string& Name() const { return m_Name; }
    const Texture& GetTexture() const { return *m_Texture; }
    const AtlasSprite* Find(std::string_view sprite) const;
    bool Has(std::string_view sprite) const { return Find(sprite) != nullptr; }

private:
    std::string m_Name;
    std::shared_ptr<const Texture> m_Texture;
    Sprites m_Sprites;
};

/// Templates give an atlas by its name alone.
void Bind(Binder& binder, const Json& json, std::shared_ptr<Atlas>& atlas);
/// Fails the template unless the atlas has that sprite.
void RequireSprite(Binder& binder, const Atlas* atlas, std::string_view sprite);

}  // namespace engine
