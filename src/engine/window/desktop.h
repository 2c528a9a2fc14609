#pragma once

#include <string>
#include <vector>

namespace engine {

/// What the game asks of the desktop around it. A game without a window has a clipboard of its own, speaks English
/// and opens nothing.
class Desktop {
public:
    static std::string Clipboard();
    static void SetClipboard(const std::string& text);

    /// Hands a web or mail address to the player's browser or mail program, never through a shell. Any other address
    /// is refused. Returns whether it was handed on.
    static bool OpenLink(const std::string& address);
    /// The addresses that a game without a window would have opened.
    static const std::vector<std::string>& OpenedLinks();

    /// The player's language as an ISO 639 code, such as "en" or "ko".
    static std::string Language();
    /// The desktop's own, with or without a game or a window.
    static std::string PreferredLanguage();
    /// Makes a game without a window speak another.
    static void SetHeadlessLanguage(std::string language);

    /// Shows a box with that message and an OK button, and waits for the player to close it: only for a game that
    /// starts in a window, and even before its engine runs.
    static void Alert(const std::string& title, const std::string& message);

    /// Ends the game after this frame.
    static void Quit();
};

}  // namespace engine
