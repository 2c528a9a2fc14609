/*
 * Turns assets into zipped bundles and then describes the finished files. `BundleSteps` only
 * prepares the work, and the zipping happens when a step is run. `DescribeBundles` needs the
 * results of those steps, because it hashes and measures their bytes.
 */
#include "bake/pipeline/bundles.h"

#include <algorithm>

#include "bake/pipeline/md5.h"
#include "bake/pipeline/zip.h"
#include "bake/source/json.h"

namespace bake {
namespace {

constexpr const char* kMANIFEST_NAME = "AOS";

}  // namespace

Steps BundleSteps(const Assets& assets, const std::string& entryPrefix) {
    std::vector<std::string> names{"atlas", "animator", "bg", "scripts", "bgm", "effect"};
    for (const Asset& asset : assets) {
        // Bundles beyond the fixed ones follow in the order in which the assets first mention
        // them.
        if (asset.bundle != kRESOURCES && std::ranges::count(names, asset.bundle) == 0) names.push_back(asset.bundle);
    }

    Steps steps;
    for (const std::string& name : names) {
        // The map sorts by path, so the order of the assets changes neither the title nor the zip,
        // unless two of them share a path.
        std::map<std::string, std::string_view> entries;
        for (const Asset& asset : assets) {
            if (asset.bundle == name) entries[entryPrefix + asset.path] = asset.bytes;
        }
        // The entries are not files, so they enter the step's fingerprint through its name.
        std::string title = "bundle " + name;
        for (const auto& [path, bytes] : entries) title += '\n' + path + ' ' + Md5(bytes);
        steps.push_back({title, {}, [=] { return Assets{{name, name, Zip(entries)}}; }});
    }
    return steps;
}

// The hashes form a chain: the list holds the hash of the zipped manifest, which holds the hash of
// each bundle. A changed bundle therefore changes both. The manifest must be zipped before its
// hash is taken, and its own size is not part of the total.
Assets DescribeBundles(const Assets& bundles) {
    Value hashes = Value::List(), sizes = Value::Map();
    long long total = 0;
    for (const Asset& bundle : bundles) {
        Value& entry = hashes.items.emplace_back(Value::Map());
        entry.Set("name", Value::Text(bundle.path));
        entry.Set("hash", Value::Text(Md5(bundle.bytes)));
        sizes.Set(bundle.path, Value::Number(std::ssize(bundle.bytes)));
        total += std::ssize(bundle.bytes);
    }

    Value manifest = Value::Map();
    manifest.Set("bundles", hashes);
    const std::string manifestJson = ToJson(manifest);
    const std::string manifestFile = Zip({{"manifest.json", manifestJson}});

    Value list = Value::Map();
    list.Set("MANIFEST_NAME", Value::Text(kMANIFEST_NAME));
    list.Set("HASH", Value::Text(Md5(manifestFile)));
    list.Set("BUNDLE_SIZE", sizes);
    list.Set("TOTAL_SIZE", Value::Number(total));
    return {{.path = kMANIFEST_NAME, .bytes = manifestFile}, {.path = "BundleData.json", .bytes = ToJson(list)}};
}

}  // namespace bake
