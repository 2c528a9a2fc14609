#include <filesystem>

#include "engine/core/log.h"
#include "engine/scene/binder.h"
#include "engine/scene/template.h"
#include "support/game_test.h"

namespace {

using namespace engine;
using TemplatesTest = GameTest;

TEST_F(TemplatesTest, EveryOneNamesOnlyWhatExists) {
    Start();
    Until("UITitle.OnTouchToStart");  // by then the bundles and the texts are loaded
    const std::filesystem::path resources = ProgramFolder() + "/assets/resources";

    for (const auto& file : std::filesystem::recursive_directory_iterator(resources / "Prefabs")) {
        const std::string path = file.path().lexically_relative(resources).replace_extension();
        // Start has just instantiated the scene, and a second one would start a second game.
        if (file.is_directory() || path == "Prefabs/Scene/Main") continue;
        try {
            Node* copy = Instantiate(path, Node::FindWithTag("UIRoot"));
            ASSERT_TRUE(copy) << path;
            copy->Destroy();
        } catch (const TemplateError& error) {
            ADD_FAILURE() << error.what();
        }
    }
    EXPECT_EQ(Log::TakeWarnings(), std::vector<std::string>{});
}

}  // namespace
