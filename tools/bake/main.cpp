/*
 * Parses the command line and then either bakes everything or, with `--sheet`, draws one atlas as
 * a picture. Both ways use the same `BakeOptions`, in which `out` is a folder for the first and a
 * PNG file for the second. Errors go to stderr and make the exit status 1.
 */
#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "bake/art/contact_sheet.h"
#include "bake/bake.h"

namespace bake {
namespace {

struct SheetRequest {
    std::string atlas;
    std::string prefix;
    std::string background = "D";
    int zoom = 4;
};

int RunSheet(const BakeOptions& options, const SheetRequest& request) {
    std::vector<Path> folders;
    // Inserting at the front reverses the order: `--content a b` gives `b/art`, `a/art`, so the
    // folder laid on top is the first one searched.
    for (const Path& content : options.content) folders.insert(folders.begin(), content / "art");

    const std::vector<Sprite> sprites = Painter(folders).PaintAll(request.atlas, request.prefix);
    // A mistyped atlas or prefix ends here instead of in an empty picture.
    if (sprites.empty()) throw Mistake({request.atlas}, "has no such sprites");
    const Color background = ArtLibrary(folders).Colors().Read(Value::Text(request.background, {"--background"}));
    WriteFile(
        options.out,
        DrawContactSheet(sprites, {.zoom = request.zoom, .background = background, .font = options.font}).ToPng());
    return 0;
}

// `Bake` hands back the mistakes it collected, so all of them are printed; anything thrown is
// caught in `main`.
int RunBake(const BakeOptions& options) {
    const BakeResult result = Bake(options);
    for (const std::string& mistake : result.mistakes) fmt::print(stderr, "{}\n", mistake);
    return result.mistakes.empty() ? 0 : 1;
}

}  // namespace
}  // namespace bake

int main(int argc, char** argv) {
    bake::BakeOptions options{.content = {"content"}, .font = BAKE_FONT};
    bake::SheetRequest sheet;

    CLI::App app("Turns the game's content into its resources and bundles.");
    app.add_option("--content", options.content, "Source folders, each laid over the ones before it")
        ->check(CLI::ExistingDirectory);
    app.add_option("--out", options.out, "The output folder, or the contact sheet's PNG file")->required();
    app.add_option("--reuse", options.reuse, "Output folders of other bakes, whose work is not repeated");
    app.add_option("--font", options.font, "The game's font")->check(CLI::ExistingFile);
    CLI::Option* sheetOption = app.add_option("--sheet", sheet.atlas, "Only draw a contact sheet of this atlas");
    app.add_option("--prefix", sheet.prefix, "Only the sprites whose names start so")->needs(sheetOption);
    app.add_option("--zoom", sheet.zoom, "Pixels to a texel")->check(CLI::Range(1, 32))->needs(sheetOption);
    app.add_option("--background", sheet.background, "A palette letter or #rrggbb")->needs(sheetOption);
    // This macro returns from `main` by itself after a bad argument or `--help`.
    CLI11_PARSE(app, argc, argv);

    try {
        // The option converts to true when it was given on the command line.
        return *sheetOption ? bake::RunSheet(options, sheet) : bake::RunBake(options);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
