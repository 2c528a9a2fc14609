#pragma once

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include <sanitizer/lsan_interface.h>

#include "engine/core/math.h"

/// A real X server without a screen, which DISPLAY names for as long as the object lives.
class VirtualDisplay {
public:
    static constexpr engine::Vec2 kSIZE{720, 1280};

    VirtualDisplay() : m_Server(popen("echo $$; exec Xvfb -displayfd 1 -noreset -screen 0 720x1280x24", "r")) {
        int number = 0;
        if (!m_Server || std::fscanf(m_Server, "%d %d", &m_Process, &number) != 2) {
            throw std::runtime_error("Xvfb did not start");
        }
        setenv("DISPLAY", (":" + std::to_string(number)).c_str(), true);
        unsetenv("SDL_VIDEODRIVER");
    }
    VirtualDisplay(const VirtualDisplay&) = delete;

    ~VirtualDisplay() {
        unsetenv("DISPLAY");
        kill(m_Process, SIGTERM);
        pclose(m_Server);
    }

private:
#ifdef __SANITIZE_ADDRESS__
    // D-Bus and the graphics driver, which a window loads, leave memory behind when they are unloaded.
    __lsan::ScopedDisabler m_LeaksAreNotOurs;
#endif
    std::FILE* m_Server;
    int m_Process = 0;
};
