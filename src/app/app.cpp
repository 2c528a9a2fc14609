#include "app/app.h"

#include <cstdlib>

#include <fmt/core.h>

#include "engine/core/files.h"
#include "engine/scene/template.h"
#include "engine/storage/preferences.h"
#include "engine/window/window.h"
#include "services/connect_services.h"

namespace game {

using namespace engine;

namespace {

std::string UsualDataFolder() {
    // By the desktop's convention a relative path in these counts as none.
    for (const auto& [variable, below] : {std::pair{"XDG_DATA_HOME", ""}, {"HOME", "/.local/share"}}) {
        const char* folder = std::getenv(variable);
        if (folder && *folder == '/') return fmt::format("{}{}/five-banners", folder, below);
    }
    throw std::runtime_error("neither XDG_DATA_HOME nor HOME is set: name a folder with --data-dir");
}

}  // namespace

Environment App::MakeEnvironment(const Options& options) {
    const std::string assets = ProgramFolder() + "/assets";
    Environment environment{.dataFolder = options.dataFolder.empty() ? UsualDataFolder() : options.dataFolder,
                            .assetFolders = {assets},
                            .settings = ReadJsonObject(assets + "/resources/settings.json")};
    for (const auto& [key, value] : options.settings.Members()) environment.settings.Set(key, value);
    if (options.size) environment.screenSize = PortraitScreen(*options.size);
    return environment;
}

App::App(Environment environment) : m_Engine(std::move(environment)) {
    // Claims the folder now, so that a second game stops before it has shown anything.
    Preferences::Get();
}

void App::Start(std::string_view scene) {
    const auto first = Resources::Load<Template>(scene);
    if (!first) throw std::runtime_error(fmt::format("the assets lack {}", scene));
    ConnectServices();
    first->Instantiate(nullptr);
}

}  // namespace game
