/*
 * Turns the JSON text of an atlas into named rectangles on one texture, and lets templates look
 * atlases and sprites up. Decode yields null for a file that is too large, unparsable, without its
 * texture or with a sprite outside it, so an Atlas made by it has a texture. Bind and
 * RequireSprite report what is missing to the binder.
 */
#include "engine/draw/atlas.h"

#include <fmt/core.h>

#include "engine/core/log.h"
#include "engine/draw/texture.h"
#include "engine/scene/binder.h"

namespace engine {
namespace {

Vec2 PairAt(const Json& numbers, std::size_t first) {
    return {numbers.At(first).AsFloat(), numbers.At(first + 1).AsFloat()};
}

}  // namespace

std::shared_ptr<Atlas> Atlas::Decode(AssetStore& store, const std::string& path, std::string bytes) {
    if (bytes.size() > kMOST_BYTES) {
        Warn(fmt::format("{} has {} bytes, more than the {} that an atlas may have", path, bytes.size(), kMOST_BYTES));
        return nullptr;
    }
    const auto json = Json::Parse(bytes);
    if (!json) return nullptr;
    // The texture lies beside the atlas, whatever prefix a bundle has put before both.
    const std::string& written = (*json)["texture"].AsString();
    // With no slash in a path, rfind gives npos and npos + 1 wraps to 0, so the whole string
    // counts as the file name. "x/Atlas/Hero.asset" with "Atlas/Hero.png" loads
    // "x/Atlas/Hero.png".
    const auto texture =
        store.Load<Texture>(path.substr(0, path.rfind('/') + 1) + written.substr(written.rfind('/') + 1));
    if (!texture) return nullptr;

    const Rect whole{{0, 0}, texture->Size()};
    Sprites sprites;
    for (const auto& [name, entry] : (*json)["sprites"].Members()) {
        // A rect is left, top, width, height and a border is left, top, right, bottom: [10, 20,
        // 30, 40] spans (10, 20) to (40, 60), and a border of [4, 5, 6, 7] leaves (14, 25) to (34,
        // 53) as inner.
        const Rect texels{PairAt(entry["rect"], 0), PairAt(entry["rect"], 0) + PairAt(entry["rect"], 2)};
        const Rect inner{texels.min + PairAt(entry["border"], 0), texels.max - PairAt(entry["border"], 2)};
        if (!whole.Contains(texels.min) || !whole.Contains(texels.max)) return nullptr;
        sprites[name] = {texels, inner, entry["scale"].AsFloat(1)};
    }
    const std::string file = path.substr(path.rfind('/') + 1);
    return std::make_shared<Atlas>(file.substr(0, file.rfind('.')), texture, std::move(sprites));
}

Atlas::Atlas(std::string name, std::shared_ptr<const Texture> texture, Sprites sprites)
    : m_Name(std::move(name)), m_Texture(std::move(texture)), m_Sprites(std::move(sprites)) {}

// The pointer leads into the atlas's own map, so it must not outlive the atlas.
const AtlasSprite* Atlas::Find(std::string_view sprite) const {
    const auto found = m_Sprites.find(sprite);
    return found == m_Sprites.end() ? nullptr : &found->second;
}

void Bind(Binder& binder, const Json& json, std::shared_ptr<Atlas>& atlas) {
    atlas = Resources::Find<Atlas>("Atlas/" + json.AsString());
    if (!atlas) binder.Miss("unknown atlas " + json.Dump());
}

void RequireSprite(Binder& binder, const Atlas* atlas, std::string_view sprite) {
    if (!atlas) return binder.Miss(fmt::format("sprite \"{}\" needs an atlas", sprite));
    if (!atlas->Has(sprite)) binder.Miss(fmt::format("unknown sprite \"{}\" in atlas {}", sprite, atlas->Name()));
}

}  // namespace engine
