/*
 * Reads the shipped bundles and writes altered sets of them. ShippedFiles loads the folder,
 * ShippedScripts unpacks one bundle of it and ShippedTable parses one entry of that, each keeping
 * its result for later calls. Ship goes the other way and rebuilds the chain of hashes: bundles,
 * then manifest, then list.
 */
#include "proof/harness/shipped.h"

#include <filesystem>

#include <fmt/core.h>
#include <zip.h>

#include "engine/assets/bundle.h"
#include "engine/core/encoding.h"
#include "engine/core/files.h"
#include "engine/core/temp_folder.h"
#include "framework/bundles/asset_bundle_constants.h"
#include "framework/bundles/asset_bundle_data.h"
#include "proof/harness/diary.h"

namespace proof {

using namespace engine;

std::string Zip(const Files& entries) {
    const TempFolder folder;
    zip_t* archive = zip_open(folder.Path("zip").c_str(), ZIP_CREATE, nullptr);
    for (const auto& [name, bytes] : entries) {
        // The 0 leaves the bytes to the caller, so entries must live until zip_close has written
        // them.
        zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
        const zip_int64_t index = zip_file_add(archive, name.c_str(), source, 0);
        zip_set_file_compression(archive, index, ZIP_CM_DEFLATE, 1);
        // A fixed time, or the same entries could give other bytes and another hash later.
        zip_file_set_mtime(archive, index, 0, 0);
    }
    zip_close(archive);
    return ReadFile(folder.Path("zip")).value();
}

// Bytes that do not open as a bundle give an empty map; an entry that cannot be read is left out.
Files Unzip(const std::string& bytes) {
    Files entries;
    if (const auto bundle = Bundle::Open(bytes)) {
        for (const std::string& name : bundle->Names()) {
            if (auto content = bundle->Read(name)) entries[name] = std::move(*content);
        }
    }
    return entries;
}

const Files& ShippedFiles() {
    static const Files shipped = [] {
        Files files;
        for (const auto& file : std::filesystem::directory_iterator(ProgramFolder() + "/assets/shipped/AOS")) {
            files[file.path().filename()] = ReadFile(file.path()).value();
        }
        return files;
    }();
    return shipped;
}

const Files& ShippedScripts() {
    static const Files scripts = Unzip(ShippedFiles().at(kSCRIPTS));
    return scripts;
}

std::string ScriptPath(std::string_view table) {
    return fmt::format("{}Scripts/{}.json", Kelvarine::AssetBundleConstants().BundleTargetDirectory, table);
}

const Json& ShippedTable(const std::string& name) {
    static std::map<std::string, Json> parsed;
    // Map elements stay put when others come in, so AddHeroes can walk HERO_INFO while AddSkills
    // loads another table.
    Json& table = parsed[name];
    if (table.IsNull()) table = Json::Parse(ShippedScripts().at(ScriptPath(name))).value();
    return table;
}

void Ship(const Files& changes, const std::string& folder) {
    Files files = changes;
    Json bundles;
    for (const auto& [name, shipped] : ShippedFiles()) {
        if (name == kBUNDLE_LIST || name == kMANIFEST) continue;
        // A changed bundle is already there and stays; the hash is then taken of the bytes that
        // will be written.
        const std::string& bytes = files.try_emplace(name, shipped).first->second;
        bundles.Add(Json::Object{{"name", name}, {"hash", Md5Hex(bytes)}});
    }
    const Json manifest = Json::Object{{"bundles", bundles}};
    files.try_emplace(kMANIFEST, Zip({{Kelvarine::AssetBundleManifest::kFILE_NAME, manifest.Dump()}}));
    // Needs the manifest in place, changed or not, as it holds its hash.
    const Json list = Json::Object{{"MANIFEST_NAME", kMANIFEST}, {"HASH", Md5Hex(files[kMANIFEST])}};
    files.try_emplace(kBUNDLE_LIST, list.Dump());

    for (const auto& [name, bytes] : files) {
        Require(WriteFile(folder + "/shipped/AOS/" + name, bytes), "cannot write into " + folder);
    }
}

}  // namespace proof
