#pragma once

#include <optional>

#include "campaign/diary.h"

namespace campaign {

class Hand;

/// Plays the newest stage once, or an earlier one that has fallen, from the chapter tab and back to it. It pays for no
/// revive and watches no video.
RunEntry PlayRun(Hand& hand, kSTYLE style, std::optional<int> stage = {});

}  // namespace campaign
