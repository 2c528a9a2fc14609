#pragma once

#include "engine/assets/asset_store.h"
#include "engine/assets/bundle_cache.h"
#include "engine/audio/audio.h"
#include "engine/core/environment.h"
#include "engine/core/instances.h"
#include "engine/core/log.h"
#include "engine/core/mailbox.h"
#include "engine/core/random.h"
#include "engine/core/temp_folder.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/storage/preferences.h"
#include "engine/web/web.h"

namespace engine {

/// Owns every part of the engine, and runs one fixed frame at a time. Only what drives the game needs this header:
/// everything else reaches the parts by their own `Get()`.
class Engine : public Current<Engine> {
public:
    /// Throws `std::runtime_error`, with a message for the player, when another game is using the data folder.
    explicit Engine(Environment environment);
    ~Engine();

    /// One frame of 1/60 s, drawing apart. While the window is out of focus only the date moves.
    void Step();

    void SetWindowFocus(bool hasFocus);

    void Quit() { m_IsQuitting = true; }
    bool IsQuitting() const { return m_IsQuitting; }

    /// Raised in each frame when Input holds that frame's state, before anything steps.
    Event<> OnInput;

private:
    friend struct Environment;
    friend class BundleCache;
    friend class Mailbox;
    friend class Preferences;
    friend class Web;

    Environment WithDataFolder(Environment environment);
    void RefreshFocus();

    // Each part may use those above it, until its own end.
    std::optional<TempFolder> m_ScratchFolder;
    Environment m_Environment;
    Log m_Log;
    Time m_Time;
    Random m_Random;
    Mailbox m_Mailbox;
    Input m_Input;
    Audio m_Audio{!m_Environment.isHeadless || m_Environment.wantsAudio};
    Resources m_Resources;
    Preferences m_Preferences;
    Web m_Web;
    BundleCache m_BundleCache;
    Instances m_Instances;
    Scene m_Scene;

    bool m_HasWindowFocus = true;
    bool m_HasFocus = true;
    bool m_IsQuitting = false;
};

}  // namespace engine
