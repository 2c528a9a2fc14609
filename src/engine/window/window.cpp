#include "engine/window/window.h"

#include <chrono>
#include <cstdlib>
#include <thread>

#include <SDL.h>

#include "engine/draw/camera.h"
#include "engine/draw/texture.h"
#include "engine/engine.h"
#include "engine/window/frame_pacer.h"
#include "engine/window/presenter.h"

namespace engine {
namespace {

constexpr float kDESKTOP_SHARE = 0.92f;  // leaves room for the title bar
constexpr int kSMALLEST_WIDTH = 180, kSMALLEST_HEIGHT = 320;

double Now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

bool IsSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

/// The share of the desktop that a window may take, if the desktop says how large it is.
std::optional<Vec2> RoomOnDesktop() {
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return std::nullopt;
    return Vec2(desktop.w, desktop.h) * kDESKTOP_SHARE;
}

Vec2 SizeForDesktop() {
    const auto room = RoomOnDesktop();
    if (!room) return kDESIGN_SCREEN;
    // Whole multiples of 9 × 16 keep the design's shape exactly.
    constexpr Vec2 kSHAPE{9, 16};
    const float fit = std::min(room->x / kSHAPE.x, room->y / kSHAPE.y);
    return kSHAPE * std::clamp(std::floor(fit), kSMALLEST_WIDTH / kSHAPE.x, kDESIGN_SCREEN.x / kSHAPE.x);
}

/// A window larger than the desktop keeps its shape and fits, and the picture is drawn into it as into a resized one.
Vec2 WindowFor(Vec2 asked) {
    const auto room = RoomOnDesktop();
    if (!room) return asked;
    const float scale = std::min({room->x / asked.x, room->y / asked.y, 1.f});
    return {std::max(std::round(asked.x * scale), 1.f), std::max(std::round(asked.y * scale), 1.f)};
}

SDL_Window* OpenCentred(const std::string& title, Vec2 size) {
    return SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, ToInt(size.x), ToInt(size.y),
                            SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
}

}  // namespace

Vec2 PortraitScreen(Vec2 size) {
    if (size.y > size.x) return size;
    return {std::max(std::round(size.y * kDESIGN_SCREEN.x / kDESIGN_SCREEN.y), 1.f), size.y};
}

Window::Video::Video() {
    // Left to itself, SDL would settle for a driver that shows nothing.
    if (!IsSet("DISPLAY") && !IsSet("WAYLAND_DISPLAY") && !IsSet("SDL_VIDEODRIVER")) {
        throw WindowError("no display: neither DISPLAY nor WAYLAND_DISPLAY is set");
    }
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, IsSet("DISPLAY") ? "x11" : "wayland", SDL_HINT_DEFAULT);
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw WindowError(std::string("no display: ") + SDL_GetError());
}

Window::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Window(const std::string& title, std::optional<Vec2> size)
    : m_DeviceSize(PortraitScreen(size.value_or(SizeForDesktop()))),
      m_Window(OpenCentred(title, WindowFor(size.value_or(m_DeviceSize)))) {
    if (!m_Window) throw WindowError(std::string("cannot open a window: ") + SDL_GetError());
    // Not above what was opened: the least that it may be shrunk to would otherwise change its shape.
    SDL_Point opened;
    SDL_GetWindowSize(m_Window.get(), &opened.x, &opened.y);
    SDL_SetWindowMinimumSize(m_Window.get(), std::min(kSMALLEST_WIDTH, opened.x), std::min(kSMALLEST_HEIGHT, opened.y));
    m_Presenter = std::make_unique<Presenter>(*m_Window);
    SDL_StopTextInput();
}

Window::~Window() = default;

void Window::Run(Engine& engine) {
    SetIcon();
    SDL_ShowWindow(m_Window.get());

    FramePacer pacer(Now());
    while (!engine.IsQuitting()) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) Handle(event, engine);

        if (!m_HasFocus) {
            // Nothing moves, so a picture is only needed when something happens to the window.
            m_Presenter->Present(m_DeviceSize);
            if (!engine.IsQuitting()) SDL_WaitEvent(nullptr);
            pacer = FramePacer(Now());
        } else if (const int due = pacer.TakeDueFrames(Now())) {
            for (int i = 0; i < due && !engine.IsQuitting(); ++i) engine.Step();
            m_Presenter->Present(m_DeviceSize);
        } else {
            std::this_thread::sleep_for(std::chrono::duration<double>(pacer.TimeToNextFrame(Now())));
        }
    }
}

void Window::SetIcon() {
    if (const auto icon = Resources::Load<Texture>("icon"))
        SDL_SetWindowIcon(m_Window.get(), SurfaceOver(icon->Pixels()).get());
}

void Window::Handle(const SDL_Event& event, Engine& engine) {
    Input& input = Input::Get();
    switch (event.type) {
        case SDL_QUIT: return engine.Quit();
        case SDL_RENDER_DEVICE_RESET: return m_Presenter->ForgetTextures();
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED ||
                event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                m_HasFocus = event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED;
                engine.SetWindowFocus(m_HasFocus);
            }
            return;
    }
    // A suspended game takes nothing from its queue, and must not find a backlog there when it wakes.
    if (!m_HasFocus) return;

    switch (event.type) {
        case SDL_MOUSEMOTION: return input.Move(ToDevice(event.motion.x, event.motion.y));
        case SDL_MOUSEWHEEL: return input.Scroll(event.wheel.preciseY);
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) input.Press(ToDevice(event.button.x, event.button.y));
            return;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) input.Release();
            return;
        case SDL_KEYDOWN:
            if (event.key.keysym.sym == SDLK_ESCAPE && !event.key.repeat) input.Back();
            return;
    }
}

Vec2 Window::ToDevice(int x, int y) const {
    int width = 0, height = 0;
    SDL_GetWindowSize(m_Window.get(), &width, &height);
    const Rect viewport = FitInside(m_DeviceSize, Vec2(width, height));
    const Vec2 share = (Vec2(x, y) + 0.5f - viewport.min) / viewport.Size();
    return Vec2{share.x, 1 - share.y} * m_DeviceSize;
}

}  // namespace engine
