#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/ref.h"

namespace engine {
class Node;
}

namespace platform {

/// What the sheets need of the game that they cover.
struct SheetHost {
    static SheetHost& Get();

    std::string rootTag;  // of the node to open under
    std::function<std::string(int id)> localText = [](int) { return std::string(); };
};

/// Runs once, as the sheet closes. The back key declines.
using SheetAnswer = std::function<void(bool isAccepted)>;

void OpenPurchaseSheet(const std::string& productId, int titleText, const std::string& price, SheetAnswer answer);
/// Accepted when the player stayed to the end of the countdown.
void OpenAdSheet(bool isRewarded, SheetAnswer answer);
void OpenOfferwallSheet(int reward, SheetAnswer answer);
void OpenAchievementSheet(const std::vector<std::string>& completedIds);
/// The best first.
void OpenLeaderboardSheet(const std::vector<std::int64_t>& scores);
void OpenSignInSheet(SheetAnswer answer);
void OpenPostSheet(const std::string& message, SheetAnswer answer);
/// Shows the address, and hands it to the desktop if the player agrees.
void OpenLinkSheet(const std::string& address);

/// A strip at the bottom of the screen. It is no sheet: the game goes on.
engine::Ref<engine::Node> OpenAdBanner();

}  // namespace platform
