/*
 * Tests the tool that plays the game by command, both inside the process and as separate programs.
 * In most tests a small sample scene writes the last thing done to it into a label, so a command
 * is judged by its answer and by the text it leaves. Others run the built programs through a shell
 * and compare exit status and output. The remaining ones cover layers during a battle, a data
 * folder that is already in use, and real mouse and key events in a window on a virtual display.
 */
#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/app.h"
#include "engine/core/environment.h"
#include "engine/core/temp_folder.h"
#include "engine/draw/image.h"
#include "engine/input/input.h"
#include "engine/storage/preferences.h"
#include "engine/window/window.h"
#include "playtest/commands.h"
#include "support/battle_test.h"
#include "support/virtual_display.h"
#include "support/witness.h"
#include "widgets/label.h"

namespace playtest {
namespace {

using namespace engine;

/// Writes on the sample scene what was last done to it.
class Sampler final : public Component {
    void OnTouchStart() { m_Status->text = "Started"; }
    void OnTouchSound() { m_Status->text = "Switched"; }
    void OnTouchRow() { m_Status->text = "Chosen"; }
    void OnTouchTab() { m_Status->text = "Tabbed"; }
    void FrameStep() override {
        if (Input::WasBackPressed()) m_Status->text = "Back";
    }

    Ref<widgets::Label> m_Status;

    // The four lists are bases, public, protected and private members, so these belong in the
    // last. A new handler has to be added here as well to be found by name.
    BOOST_DESCRIBE_CLASS(Sampler, (Component), (), (), (m_Status, OnTouchStart, OnTouchSound, OnTouchRow, OnTouchTab))
};
REGISTER_COMPONENT(Sampler);

class PlaytestTest : public GameTest {
protected:
    PlaytestTest() {
        UseTestAssets();
        m_Launch.scene = "Prefabs/Test/Sampler";
    }

    /// The status and the output of one of the programs, run without a display.
    std::pair<int, std::string> RunProgram(const std::string& command) {
        // The program runs inside the test's folder, so relative file names in a command refer to
        // files written there. The command is pasted in unquoted, which lets it carry its own
        // redirection such as "<script".
        const int status = std::system(("cd '" + m_Folder.Path() + "' && env -u DISPLAY -u WAYLAND_DISPLAY -u " +
                                        "SDL_VIDEODRIVER XDG_DATA_HOME=\"$PWD\" '" + ProgramFolder() + "'/" + command +
                                        " >output 2>&1")
                                           .c_str());
        // std::system returns a wait status, from which the exit code has to be extracted.
        return {WEXITSTATUS(status), ReadFile(m_Folder.Path("output")).value()};
    }
};

TEST_F(PlaytestTest, PlacesAreTheSameOnEveryDeviceAndCanBeTapped) {
    for (const Vec2 size : {Vec2{720, 1280}, Vec2{1080, 2340}, Vec2{900, 600}}) {
        SCOPED_TRACE(size.y);
        m_Launch.size = size;
        Start();
        Step();
        const State state = GetState();
        // The place must come out the same at all three sizes, including the one wider than it is
        // tall.
        EXPECT_EQ(ToJson(state.touchable.front()).Dump(), R"({"handler":"Sampler.OnTouchStart","x":-170.0,"y":290.0})");
        EXPECT_TRUE(state.CanTouch("Witness.OnPress") && state.Shows("기사"));
        EXPECT_FALSE(state.Shows("King")) << "scrolled out of view";
        EXPECT_EQ(state.warnings, std::vector<std::string>());

        Tap({-170, 290});
        EXPECT_TRUE(GetState().Shows("Started"));
        Shot(m_Folder.Path("shot.png"));
        // A shot is in the device's own pixels, unlike the places, so its height follows the
        // launch size.
        EXPECT_EQ(Image::DecodePng(ReadFile(m_Folder.Path("shot.png")).value())->Height(), size.y);
    }
}

TEST_F(PlaytestTest, CommandsActOrSayWhyNot) {
    Start();
    // An empty error means that the command must succeed, and the status is the text on the scene
    // afterwards. The rows run in order on one scene and depend on each other: "press" leaves
    // "Switched" standing and "release" turns it into "Started".
    const struct {
        const char* line;
        const char* error;
        const char* status;
    } kSCRIPT[] = {
        {"wait 0.5", "", "Ready"},
        {"until Sampler", "", "Ready"},
        {"tap Sampler.OnTouchRow 4", "covered or out of view", "Ready"},
        {"tap Sampler.OnTouchRow 5", "only 5", "Ready"},
        {"tap Sampler.OnTouchNothing", "hidden", "Ready"},
        {"tap Sampler.OnTouchStart twice", "an index", "Ready"},
        {"tap Sampler.OnTouchSound", "", "Switched"},
        {"press -170 290", "", "Switched"},
        {"release", "", "Started"},
        {"back now", "unexpected", "Started"},
        {"  back\r", "", "Back"},
        {"tap Sampler.OnTouchTab 0", "", "Back"},
        {"tap Sampler.OnTouchTab 1", "", "Tabbed"},
        {"tap Sampler.OnTouchRow 3", "", "Chosen"},
        {"until Sampler.OnTouchNothing 1", "gave up after 1 s", "Chosen"},
        {"until Nobody", "no class", "Chosen"},
        {"wait nan", "seconds", "Chosen"},
        {"move 1", "expected Y", "Chosen"},
        {"shot /dev/null/shot.png", "cannot write", "Chosen"},
        {"dance", "unknown command", "Chosen"},
    };
    for (const auto& [line, error, status] : kSCRIPT) {
        SCOPED_TRACE(line);
        const Json answer = Execute(*this, line);
        EXPECT_EQ(answer["ok"].AsBool(), *error == 0);
        // An empty string is part of any other, so for commands that should succeed it is the
        // check of "ok" that counts.
        EXPECT_PRED_FORMAT2(testing::IsSubstring, error, answer["error"].AsString());
        EXPECT_TRUE(GetState().Shows(status));
    }
    // The script could not tap this row, the last of five, because it was out of view; scrolling
    // brings it in.
    ScrollTo("Sampler.OnTouchRow", 4);
    EXPECT_TRUE(GetState().Shows("King"));
}

TEST_F(PlaytestTest, ARestartKeepsTheFolderAndTheDate) {
    m_Launch.settings.Set("store_url", "https://store.example");
    Start();
    EXPECT_EQ(Environment::Get().settings["store_url"], Json("https://store.example"));
    EXPECT_TRUE(Environment::Get().settings.Find("functions_url")) << "keys that are not named stay";
    Preferences::Get().SetInt("visits", 3);
    Wait(1);
    StayAway(60);

    Restart(3600);
    EXPECT_EQ(Preferences::Get().GetInt("visits"), 3);
    // One second waited, 60 away and 3600 at the restart make 3661, counted here in milliseconds.
    EXPECT_EQ(Time::Date() - kFIRST_DATE, 3661'000);
}

using PlaytestInTheGame = BattleTest;

TEST_F(PlaytestInTheGame, LayersAreScreensAndNotTheirPooledParts) {
    StartInLobby(kVETERAN);
    Back();
    Until("UIPopUpButton.OnTouchButton");
    // The last layer is the topmost one. The button inside the box can be waited for, yet it must
    // not count as a layer.
    EXPECT_EQ(GetState().layers.back(), "UIPopUp");
    Back();

    EnterBattle(1, 1);
    BeginWave();
    // A damage number is on screen by now, so its absence from the layers means something.
    Until("UIDamage");
    const State state = GetState();
    EXPECT_TRUE(state.HasLayer("UIInGame"));
    EXPECT_FALSE(state.HasLayer("UIDamage"));
}

TEST_F(PlaytestTest, AFailedCommandEndsAScriptButNotStandardInput) {
    ASSERT_TRUE(WriteFile(m_Folder.Path("script"), "# a comment\n\nwait 0\ndance\nwait 0\n"));
    const std::string kANSWERS = R"({"ok":true,"frame":0})"
                                 "\n"
                                 R"({"ok":false,"error":"unknown command \"dance\""})"
                                 "\n";
    // The comment and the empty line get no answer. As a file, the script ends at "dance" with
    // status 1 after two answers; from standard input the last "wait 0" is still carried out, and
    // the status is 0.
    EXPECT_EQ(RunProgram("playtest script"), std::pair(1, kANSWERS));
    EXPECT_EQ(RunProgram("playtest <script"), std::pair(0, kANSWERS + "{\"ok\":true,\"frame\":0}\n"));
}

TEST_F(PlaytestTest, AStartThatCannotWorkSaysSoInOneLine) {
    ASSERT_TRUE(WriteFile(m_Folder.Path("list.json"), "[]"));
    // This game stays open and holds the folder, which the "already running" case below needs.
    Start();
    const std::pair<const char*, const char*> kCASES[] = {
        {"five-banners", "no display"},
        {"five-banners --loud", "--loud"},
        {"five-banners --size 720", "--size"},
        {"five-banners --size 0x0", "--size"},
        {"five-banners --settings none.json", "cannot read none.json"},
        {"playtest --player list.json", "list.json does not hold a JSON object"},
        {"playtest --data-dir . </dev/null", "already running"},
    };
    for (const auto& [command, message] : kCASES) {
        const auto [status, output] = RunProgram(command);
        EXPECT_NE(status, 0) << command;
        EXPECT_EQ(std::ranges::count(output, '\n'), 1) << output;
        EXPECT_PRED_FORMAT2(testing::IsSubstring, message, output);
    }
    // Asking for the version works without a display.
    EXPECT_EQ(RunProgram("five-banners --version").first, 0);
}

TEST(HeldFolder, ASecondStartIsToldInThePlayersLanguageWithEnglishBelowIt) {
    for (const char* language : {"English", "Korean"}) {
        SCOPED_TRACE(language);
        const TempFolder folder;
        game::Options options;
        options.dataFolder = folder.Path();
        const Environment environment = game::App::MakeEnvironment(options);
        {
            // The inner scope closes this game again, so the language is saved and the folder is
            // free before the lock below is taken.
            const game::App first(environment);
            Preferences::Get().SetString("Kelvarine_Localization", language);
        }
        // As a running game holds it.
        const int held = open(folder.Path().c_str(), O_RDONLY | O_CLOEXEC);
        // A flock lock belongs to the opened file and not to the process, so a second game in this
        // same process is refused as well. LOCK_NB makes a failed attempt return at once instead
        // of hanging.
        ASSERT_EQ(flock(held, LOCK_EX | LOCK_NB), 0);
        EXPECT_THROW(game::App second(environment), Preferences::FolderInUse);

        const std::string message = game::App::HeldFolderMessage(environment);
        EXPECT_PRED_FORMAT2(testing::IsSubstring, "already open on\n" + folder.Path(), message);
        // The Korean text may appear only for Korean, while the English text above is expected for
        // both languages.
        EXPECT_EQ(message.find("이미 실행 중") != std::string::npos, language == std::string_view("Korean")) << message;
        close(held);
    }
}

TEST_F(PlaytestTest, ARealClickAndEscapeReachARealWindow) {
    // The display has to exist before the window opens on it, and being declared first it also
    // goes last.
    const VirtualDisplay display;
    Window window("Sampler", Vec2{720, 1280});
    Environment environment = game::App::MakeEnvironment(m_Launch);
    environment.assetFolders = {m_Launch.extraAssets};
    game::App app(environment);
    app.Start(m_Launch.scene);

    // Each answer on the screen prompts the next deed.
    const std::string& status = Find<Sampler>().GetNode().Find("status")->GetComponent<widgets::Label>()->text;
    std::string seen;
    const Object player;
    app.GetEngine().OnInput.Subscribe(player, [&] {
        // Quits before the status is stored, which is why "Started" is the last one seen. The time
        // limit keeps a lost event from hanging the test.
        if (status == "Back" || Time::Real() > kPATIENCE) return app.GetEngine().Quit();
        // Stores the new status and compares the old one with it, so each status is acted on once
        // and not again on every call.
        if (std::exchange(seen, status) == status) return;
        // In a window of 720 by 1280, pixel (190, 350) is 170 left of the middle and 290 above it,
        // the place of the start button.
        EXPECT_EQ(std::system(status == "Ready" ? "xdotool mousemove 190 350 click 1" : "xdotool key Escape"), 0);
    });
    window.Run(app.GetEngine());
    EXPECT_EQ(seen, "Started");
    EXPECT_EQ(status, "Back");
}

}  // namespace
}  // namespace playtest
