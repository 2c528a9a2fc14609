/*
 * Plans the steps that turn YAML content into JSON assets. Each Add function appends steps made of
 * a name, the files they read and a function that makes the assets; the conversion itself happens
 * when that function is called. Templates and texts draw on every content folder in the stack,
 * while tables, settings and other assets are converted one by one from the newest folder.
 */
#include "bake/data/data_steps.h"

#include "bake/data/template_set.h"
#include "bake/data/texts.h"
#include "bake/source/json.h"
#include "bake/source/yaml.h"

namespace bake {
namespace {

const std::string kSCRIPTS = "scripts";
const std::string kANIMATORS = "animator";

/// Turns one file into JSON, as it stands.
Step Conversion(const Path& file, const std::string& bundle, const std::string& path) {
    // Captures by value, as the step is called after this function has returned and its arguments
    // are gone.
    return {path, {file}, [=] { return Assets{{bundle, path, ToJson(ReadYaml(file))}}; }};
}

Step Templates(const Content& content, const std::string& source, const std::string& bundle, const std::string& folder,
               const std::string& extension) {
    // The inputs cover every folder, since the templates are resolved from all of them together.
    return {content.Own(source), content.FilesEverywhere(source), [=] {
                Assets assets;
                // A content folder without this source gives no assets, rather than making those
                // of the folders below it again.
                if (!exists(content.Own(source))) return assets;
                for (const auto& [id, tree] : TemplateSet(content.Everywhere(source)).ResolveAll()) {
                    // A template `Hero` from "templates" ends up as `Prefabs/Hero.json`.
                    assets.push_back({bundle, folder + id + extension, ToJson(tree)});
                }
                return assets;
            }};
}

// All the folders' texts go into a single table, so each of their files is an input of this one
// step.
Step Texts(const Content& content, const std::string& source, const std::string& bundle, const std::string& path) {
    return {content.Own(source), content.FilesEverywhere(source), [=] {
                return Assets{{bundle, path, ToJson(ReadTextTable(content.Everywhere(source)))}};
            }};
}

}  // namespace

void AddTemplateSteps(const Content& content, Steps& steps) {
    steps.push_back(Templates(content, "templates", kRESOURCES, "Prefabs/", ".json"));
    steps.push_back(Templates(content, "animators", kANIMATORS, "Animator/", ".controller"));
}

void AddTableSteps(const Content& content, Steps& steps) {
    for (const Path& file : ListFiles(content.Own("tables"), ".yaml")) {
        // Only the file's own name is kept: `Items.yaml` becomes `Scripts/Items.json`.
        steps.push_back(Conversion(file, kSCRIPTS, "Scripts/" + file.stem().string() + ".json"));
    }
}

void AddTextSteps(const Content& content, Steps& steps) {
    steps.push_back(Texts(content, "texts/local", kRESOURCES, "Scripts/STRING_LOCAL.json"));
    steps.push_back(Texts(content, "texts/server", kSCRIPTS, "Scripts/STRING_SERVER.json"));
}

void AddSettingsSteps(const Content& content, Steps& steps) {
    if (const Path settings = content.Own("settings.json"); exists(settings)) {
        // The settings are JSON already, but can go through the same YAML reader, as YAML takes in
        // JSON's syntax.
        steps.push_back(Conversion(settings, kRESOURCES, "settings.json"));
    }
    const Path assets = content.Own("assets");
    for (const Path& file : ListFiles(assets, ".yaml")) {
        // Unlike a table, an asset keeps its place below the folder: `assets/ui/Colors.yaml`
        // becomes `ui/Colors.json`.
        steps.push_back(Conversion(file, kRESOURCES, file.lexically_relative(assets).replace_extension(".json")));
    }
}

}  // namespace bake
