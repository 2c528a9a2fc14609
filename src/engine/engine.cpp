/*
 * Builds the parts of the engine from one Environment, gives out several of them through their own
 * Get, and runs the frame. Step moves the date, settles focus, delivers outside events and input,
 * and lets the scene step last. Focus as the game sees it takes both a focused window and a scene
 * that is not suspended.
 */
#include "engine/engine.h"

#include <filesystem>

namespace engine {
namespace {

// The first folder that has one wins. An error while looking counts as not found, and the result
// is empty when no folder has it.
std::string FindShippedFolder(const std::vector<std::string>& assetFolders) {
    std::error_code ignored;
    for (const std::string& folder : assetFolders) {
        if (std::filesystem::exists(folder + "/shipped", ignored)) return folder + "/shipped";
    }
    return {};
}

}  // namespace

const Environment& Environment::Get() {
    return Engine::Get().m_Environment;
}

const Mailbox& Mailbox::Get() {
    return Engine::Get().m_Mailbox;
}

Preferences& Preferences::Get() {
    return Engine::Get().m_Preferences;
}

Web& Web::Get() {
    return Engine::Get().m_Web;
}

BundleCache& BundleCache::Get() {
    return Engine::Get().m_BundleCache;
}

// The parameter is moved from in the first initializer, so the others read m_Environment, which
// has the final data folder.
Engine::Engine(Environment environment)
    : m_Environment(WithDataFolder(std::move(environment))),
      m_Time(m_Environment.steppedDate),
      m_Random(m_Environment.seed),
      m_Resources(m_Environment.assetFolders),
      m_Preferences(m_Environment.dataFolder,
                    m_Environment.isHeadless ? Preferences::kSURVIVE::Crash : Preferences::kSURVIVE::PowerCut),
      m_Web(FindShippedFolder(m_Environment.assetFolders)),
      m_BundleCache(m_Environment.dataFolder + "/bundles") {
    // Stepped frames take no time of their own, so while a request is out they keep to the pace of real ones.
    if (m_Environment.isHeadless) m_Web.SetPatience(Time::kFRAME);
}

// Parts end in the reverse of their declaration, the scene before the services that it may use.
Engine::~Engine() = default;

void Engine::Step() {
    m_Time.PassFrames(1);
    if (!m_HasWindowFocus) return;

    m_Scene.BeginFrame();
    // Asks again in every frame, as the scene can be suspended without a call to the engine.
    RefreshFocus();
    if (m_HasFocus) {
        m_Web.Poll(Time::kFRAME);
        m_Mailbox.Deliver();
    }
    // The input is settled before OnInput is raised, and the scene steps after both, so handlers
    // and components see the same press.
    m_Input.BeginFrame();
    OnInput();

    m_Time.BeginFrame(m_Scene.IsSuspended());
    m_Scene.Step();
}

void Engine::SetWindowFocus(bool hasFocus) {
    m_HasWindowFocus = hasFocus;
    if (!hasFocus) m_Input.Reset();
    // Done at once, because Step returns early without window focus and would not announce the
    // loss.
    RefreshFocus();
}

// Fills m_ScratchFolder while m_Environment is still being built, so the folder must stay declared
// above it.
Environment Engine::WithDataFolder(Environment environment) {
    if (environment.dataFolder.empty()) environment.dataFolder = m_ScratchFolder.emplace().Path();
    return environment;
}

void Engine::RefreshFocus() {
    const bool hasFocus = m_HasWindowFocus && !m_Scene.IsSuspended();
    // Stores the new state and goes on only when it differs, so audio and scene hear of changes,
    // not of every frame.
    if (std::exchange(m_HasFocus, hasFocus) == hasFocus) return;
    m_Audio.SetSuspended(!hasFocus);
    m_Scene.AnnounceFocus(hasFocus);
}

}  // namespace engine
