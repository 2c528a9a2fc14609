/*
 * Reads the baked tables and texts from disk once and hands every caller the same constant object.
 * Load opens the scripts bundle, learns from AssetBundleConstants which folder inside it to use,
 * and lets TableCheck pull the tables through a callback. The server texts come from the bundle,
 * the local ones from the resource folder. A missing bundle or text file throws, while what
 * TableCheck finds wrong is only collected in faults.
 */
#include "content_checks/shipped_content.h"

#include <optional>
#include <stdexcept>

#include "engine/assets/bundle.h"
#include "engine/core/files.h"
#include "engine/core/json.h"

namespace game::content_checks {
namespace {

using engine::Json;

Json Parse(const std::optional<std::string>& bytes, const std::string& name) {
    // Absent bytes and malformed JSON both end as an empty optional, so the error below covers
    // either case.
    const std::optional<Json> json = bytes ? Json::Parse(*bytes) : std::nullopt;
    if (!json) throw std::runtime_error(name + " is missing from the baked content");
    return *json;
}

Json ReadResource(const std::string& name) {
    return Parse(engine::ReadFile(ShippedContent::GetResourceFolder() + name + ".json"), name);
}

TextTable ToTexts(const Json& rows) {
    TextTable texts;
    for (const Json& row : rows.Items()) {
        // Assignment lets the last of several rows with one INDEX win.
        texts[row["INDEX"].AsInt()] = {row["SCRIPT"]["ENGLISH"].AsString(), row["SCRIPT"]["KOREAN"].AsString()};
    }
    return texts;
}

ShippedContent Load() {
    const auto bundle =
        engine::Bundle::Open(engine::ReadFile(ASSET_FOLDER "/shipped/AOS/scripts").value_or(std::string()));
    if (!bundle) throw std::runtime_error("the scripts bundle is not baked");
    const std::string folder = ReadResource("AssetBundleConstants")["BundleTargetDirectory"].AsString() + "Scripts/";
    const auto readScript = [&](const std::string& name) { return Parse(bundle->Read(folder + name + ".json"), name); };

    const TableCheck check([&](const std::string& name) { return bundle->Read(folder + name + ".json"); });
    ShippedContent content;
    static_cast<RuleTables&>(content) = check.GetTables();
    content.faults = check.GetFaults();
    content.serverTexts = ToTexts(readScript("STRING_SERVER"));
    content.localTexts = ToTexts(ReadResource("Scripts/STRING_LOCAL"));
    return content;
}

}  // namespace

const ShippedContent& ShippedContent::Get() {
    // If Load throws, the static stays uninitialised and the next call loads again.
    static const ShippedContent content = Load();
    return content;
}

std::string ShippedContent::GetResourceFolder() {
    return ASSET_FOLDER "/resources/";
}

}  // namespace game::content_checks
