#include "app/app.h"

#include <cstdlib>

#include <fmt/core.h>

#include "engine/core/files.h"
#include "engine/scene/template.h"
#include "engine/storage/preferences.h"
#include "engine/window/desktop.h"
#include "engine/window/window.h"
#include "framework/text/text_manager.h"
#include "services/connect_services.h"

namespace game {

using namespace engine;

namespace {

constexpr std::string_view kLOCAL_TEXTS = "Scripts/STRING_LOCAL";
constexpr int kHELD_FOLDER_TEXT = 10904;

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

std::string App::HeldFolderMessage(const Environment& held) {
    const std::string saved = Preferences::Peek(held.dataFolder, Kelvarine::LocalizationSettings::kPREFERENCE_KEY);
    const std::string desktop = Desktop::PreferredLanguage();

    // The texts are read by an engine of its own, in a scratch folder, since the held one is not to be touched.
    Environment reader;
    reader.assetFolders = held.assetFolders;
    reader.settings = held.settings;
    const Engine engine(std::move(reader));
    Desktop::SetHeadlessLanguage(desktop);

    using Kelvarine::SystemLanguage;
    const auto say = [&](SystemLanguage language) {
        const std::string text = Kelvarine::TextManager::ReadLocalText(kLOCAL_TEXTS, kHELD_FOLDER_TEXT, language);
        return Kelvarine::Format(text, held.dataFolder);
    };
    const SystemLanguage language = Kelvarine::LocalizationSettings::Instance().ChooseLanguage(saved);
    // The desktop's box may have no letters for the player's language, so English follows it.
    return language == SystemLanguage::English ? say(language) : say(language) + "\n\n" + say(SystemLanguage::English);
}

void App::Start(std::string_view scene) {
    const auto first = Resources::Load<Template>(scene);
    if (!first) throw std::runtime_error(fmt::format("the assets lack {}", scene));
    ConnectServices();
    first->Instantiate(nullptr);
}

}  // namespace game
