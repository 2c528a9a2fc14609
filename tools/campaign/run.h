#pragma once

#include "campaign/diary.h"

namespace campaign {

class Hand;

/// Plays the newest stage once, from the chapter tab and back to it. It pays for no revive and watches no video.
RunEntry PlayRun(Hand& hand, kSTYLE style);

}  // namespace campaign
