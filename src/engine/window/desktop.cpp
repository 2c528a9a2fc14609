#include "engine/window/desktop.h"

#include <SDL.h>

#include "engine/core/log.h"
#include "engine/engine.h"

namespace engine {
namespace {

struct HeadlessDesktop {
    std::string clipboard;
    std::vector<std::string> openedLinks;
    std::string language = "en";
};

HeadlessDesktop& Headless() {
    return Instances::Of<HeadlessDesktop>();
}

bool HasWindow() {
    return !Environment::Get().isHeadless;
}

// SDL hands these results over to the caller, who must release them with SDL_free. A null result
// is simply not freed.
template <class T>
std::unique_ptr<T, decltype(&SDL_free)> Owned(T* memory) {
    return {memory, SDL_free};
}

}  // namespace

std::string Desktop::Clipboard() {
    if (!HasWindow()) return Headless().clipboard;
    const auto text = Owned(SDL_GetClipboardText());
    return text ? text.get() : "";
}

void Desktop::SetClipboard(const std::string& text) {
    if (HasWindow()) {
        SDL_SetClipboardText(text.c_str());
    } else {
        Headless().clipboard = text;
    }
}

bool Desktop::OpenLink(const std::string& address) {
    // The desktop's opener would just as well run a local file.
    if (!address.starts_with("https://") && !address.starts_with("http://") && !address.starts_with("mailto:"))
        return false;
    // SDL returns 0 on success, so a failed opening is reported as false.
    if (HasWindow()) return SDL_OpenURL(address.c_str()) == 0;
    Headless().openedLinks.push_back(address);
    return true;
}

const std::vector<std::string>& Desktop::OpenedLinks() {
    return Headless().openedLinks;
}

std::string Desktop::Language() {
    return HasWindow() ? PreferredLanguage() : Headless().language;
}

std::string Desktop::PreferredLanguage() {
    const auto locales = Owned(SDL_GetPreferredLocales());
    // SDL ends its list with an entry whose language is null, so the first entry must be checked
    // before it is used.
    return locales && locales->language ? locales->language : "en";
}

void Desktop::SetHeadlessLanguage(std::string language) {
    Headless().language = std::move(language);
}

void Desktop::Alert(const std::string& title, const std::string& message) {
    // With no parent window given, the box does not depend on the game's own.
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr) != 0)
        Log::Warning(std::string("cannot show a message box: ") + SDL_GetError());
}

void Desktop::Quit() {
    Engine::Get().Quit();
}

}  // namespace engine
