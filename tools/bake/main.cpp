#include <cstdio>

#include <getopt.h>

#include "bake/art/contact_sheet.h"

int main(int argc, char** argv) try {
    using namespace bake;
    const option options[] = {{"sheet", 1, nullptr, 's'},
                              {"out", 1, nullptr, 'o'},
                              {"prefix", 1, nullptr, 'p'},
                              {"zoom", 1, nullptr, 'z'},
                              {"background", 1, nullptr, 'b'},
                              {"content", 1, nullptr, 'c'},
                              {}};
    std::string atlas, out = "sheet.png", prefix, background = "D", content = "content";
    SheetOptions sheet{.font = BAKE_FONT};
    for (int letter; (letter = getopt_long(argc, argv, "", options, nullptr)) != -1;) {
        switch (letter) {
            case 's': atlas = optarg; break;
            case 'o': out = optarg; break;
            case 'p': prefix = optarg; break;
            case 'z': sheet.zoom = std::stoi(optarg); break;
            case 'b': background = optarg; break;
            case 'c': content = optarg; break;
            default: return 2;
        }
    }
    sheet.background = Palette(Path(content) / "art/palette.txt").Read(Value::Text(background));
    const std::vector<Sprite> sprites = Painter({Path(content) / "art"}).PaintAll(atlas, prefix);
    if (sprites.empty()) throw Mistake({atlas}, "has no such sprites");
    WriteFile(out, DrawContactSheet(sprites, sheet).ToPng());
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
}
