#include "engine/engine.h"

namespace engine {

const Environment& Environment::Get() {
    return Engine::Get().m_Environment;
}

const Mailbox& Mailbox::Get() {
    return Engine::Get().m_Mailbox;
}

Engine::Engine(Environment environment)
    : m_Environment(std::move(environment)),
      m_Time(m_Environment.steppedDate),
      m_Random(m_Environment.seed),
      m_Resources(m_Environment.assetFolders) {}

Engine::~Engine() = default;

void Engine::Step() {
    m_Time.PassFrames(1);
    if (!m_HasWindowFocus) return;

    m_Scene.BeginFrame();
    RefreshFocus();
    if (m_HasFocus) m_Mailbox.Deliver();
    m_Input.BeginFrame();
    OnInput();

    m_Time.BeginFrame(m_Scene.IsSuspended());
    m_Scene.Step();
}

void Engine::SetWindowFocus(bool hasFocus) {
    m_HasWindowFocus = hasFocus;
    if (!hasFocus) m_Input.Reset();
    RefreshFocus();
}

void Engine::RefreshFocus() {
    const bool hasFocus = m_HasWindowFocus && !m_Scene.IsSuspended();
    if (std::exchange(m_HasFocus, hasFocus) != hasFocus) m_Scene.AnnounceFocus(hasFocus);
}

}  // namespace engine
