#include "bake/art/art_steps.h"

#include <cctype>

#include "bake/art/atlas.h"
#include "bake/art/filters.h"
#include "bake/source/json.h"

namespace bake {
namespace {

const std::string kTEXTURES = "Textures";
const std::string kWINDOW = "Window";

std::string LowerCase(std::string text) {
    for (char& letter : text) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return text;
}

/// Where an atlas goes. The title screen is shown before any bundle is loaded, and so are most scenes of the tests.
std::vector<std::string> BundlesOfAtlas(const Content& content, const std::string& name) {
    if (name == "Common" || name == "Title") return {kRESOURCES};
    if (content.IsOverlay()) return {kRESOURCES, "atlas"};
    return {"atlas"};
}

Assets BakeAtlas(const Content& content, const std::string& name) {
    const std::vector<Sprite> sprites = Painter(content.Everywhere("art")).PaintAll(name);
    if (sprites.empty()) return {};

    const Atlas atlas = PackAtlas(sprites);
    const std::string stem = "Atlas/" + name, png = atlas.texture.ToPng();
    Value description = Value::Map();
    description.Set("texture", Value::Text(stem + ".png"));
    description.Set("sprites", atlas.sprites);

    Assets assets;
    for (const std::string& bundle : BundlesOfAtlas(content, name)) {
        assets.push_back({bundle, stem + ".asset", ToJson(description)});
        assets.push_back({bundle, stem + ".png", png});
    }
    return assets;
}

/// A picture has no entry to carry a scale, so it is written at its size in design units.
Assets BakePictures(const Content& content, const std::string& folder, const std::string& bundle,
                    const std::string& path) {
    Assets assets;
    for (const Sprite& sprite : Painter(content.Everywhere("art")).PaintAll(folder)) {
        assets.push_back(
            {bundle, path + sprite.name + ".png", Zoomed(sprite.image, sprite.scale, sprite.scale).ToPng()});
    }
    return assets;
}

}  // namespace

void AddArtSteps(const Content& content, Steps& steps) {
    // Any folder may borrow from any other.
    const std::vector<Path> inputs = content.FilesEverywhere("art");

    for (const std::string& name : ListFolders(content.Own("art"))) {
        if (name == kWINDOW) {
            steps.push_back({"art " + name, inputs, [=] { return BakePictures(content, name, kRESOURCES, ""); }});
        } else if (name != kTEXTURES && name != ArtLibrary::kSHARED) {
            steps.push_back({"art " + name, inputs, [=] { return BakeAtlas(content, name); }});
        }
    }
    for (const std::string& bundle : ListFolders(content.Own("art") / kTEXTURES)) {
        const std::string folder = kTEXTURES + "/" + bundle;
        steps.push_back(
            {"art " + folder, inputs, [=] { return BakePictures(content, folder, LowerCase(bundle), folder + "/"); }});
    }
}

}  // namespace bake
