/*
 * Runs a whole bake: plans the steps, runs them, packs their assets into bundles and publishes
 * both to the output folder. One Runner does both rounds, so its mistakes, step count and list of
 * cache files cover the whole bake. The output folders are written only after both rounds went
 * through without a mistake, and the cache is cleared of unused files last.
 */
#include "bake/bake.h"

#include <map>

#include "bake/art/art_steps.h"
#include "bake/data/data_steps.h"
#include "bake/pipeline/bundles.h"
#include "bake/pipeline/runner.h"
#include "bake/sound/sound_steps.h"
#include "bake/source/yaml.h"

namespace bake {
namespace {

constexpr const char* kRESOURCE_FOLDER = "resources";
constexpr const char* kBUNDLE_FOLDER = "shipped/AOS";
constexpr const char* kCACHE_FOLDER = ".bake";
constexpr const char* kUSUAL_ENTRY_PREFIX = "Assets/Editor Default Resources/BundleResources/";

/// Every kind of content has a line here. Steps start in this order, so the slowest, such as music, belong first.
void AddSteps(const Content& content, Steps& steps) {
    AddSoundSteps(content, steps);
    AddArtSteps(content, steps);
    AddTemplateSteps(content, steps);
    AddTableSteps(content, steps);
    AddTextSteps(content, steps);
    AddSettingsSteps(content, steps);
}

Steps Plan(const BakeOptions& options) {
    Steps steps;
    std::vector<Path> folders;
    for (const Path& folder : options.content) {
        // The newest folder goes to the front, and each round adds steps for the stack so far:
        // content `a, b` plans for `a`, then for `b, a`.
        folders.insert(folders.begin(), folder);
        AddSteps(Content(folders), steps);
    }
    // This step holds a reference to the options, so they must outlive the run. Bake's caller owns
    // them until it returns.
    steps.push_back({"font", {options.font}, [&] {
                         return Assets{{kRESOURCES, "Fonts/Main.ttf", ReadFile(options.font)}};
                     }});
    return steps;
}

/// The game reads the same setting to find its assets in the bundles.
std::string EntryPrefix(const Path& content) {
    const Path constants = content / "assets/AssetBundleConstants.yaml";
    return exists(constants) ? ReadYaml(constants).TextOr("BundleTargetDirectory", kUSUAL_ENTRY_PREFIX)
                             : kUSUAL_ENTRY_PREFIX;
}

// Files are compared by path, so `wanted` must spell its paths the way ListFiles does, starting
// with the same `folder`.
void RemoveAllBut(const std::set<Path>& wanted, const Path& folder) {
    for (const Path& file : ListFiles(folder)) {
        if (wanted.contains(file)) continue;
        remove(file);
        // Removes the folders that this left empty, going up until one still holds something or
        // `folder` itself is reached.
        for (Path parent = file.parent_path(); parent != folder && is_empty(parent); parent = parent.parent_path()) {
            remove(parent);
        }
    }
}

/// Makes `folder` hold those files and no others.
void Publish(const Path& folder, const std::map<std::string, std::string_view>& files) {
    std::set<Path> wanted;
    // New files are written before old ones are removed, and the set collects the full paths to
    // spare.
    for (const auto& [path, bytes] : files) WriteFile(*wanted.insert(folder / path).first, bytes);
    RemoveAllBut(wanted, folder);
}

}  // namespace

BakeResult Bake(const BakeOptions& options) {
    // The bake's own cache must come first: the clean-up at the end takes the front one and leaves
    // the reused ones alone.
    std::vector<Path> caches{options.out / kCACHE_FOLDER};
    for (const Path& other : options.reuse) caches.push_back(other / kCACHE_FOLDER);
    Runner runner{Cache(caches)};

    const Assets assets = runner.Run(Plan(options));
    // Bundles are made from the assets, so a mistake in the first round ends the bake before any
    // are packed.
    if (!runner.Mistakes().empty()) return {runner.StepsRun(), runner.Mistakes()};
    const Assets bundles = runner.Run(BundleSteps(assets, EntryPrefix(options.content.front())));
    if (!runner.Mistakes().empty()) return {runner.StepsRun(), runner.Mistakes()};
    const Assets descriptions = DescribeBundles(bundles);

    // The views point into `assets`, `bundles` and `descriptions`, which must stay alive and
    // unchanged until Publish is done.
    std::map<std::string, std::string_view> resources, shipped;
    for (const Asset& asset : assets) {
        if (asset.bundle == kRESOURCES) resources[asset.path] = asset.bytes;
    }
    for (const Asset& file : bundles) shipped[file.path] = file.bytes;
    for (const Asset& file : descriptions) shipped[file.path] = file.bytes;
    Publish(options.out / kRESOURCE_FOLDER, resources);
    Publish(options.out / kBUNDLE_FOLDER, shipped);
    // A bake with mistakes has returned before this, so it does not throw away cached work that it
    // never got round to asking for.
    RemoveAllBut(runner.CacheFilesInUse(), caches.front());
    return {runner.StepsRun()};
}

}  // namespace bake
