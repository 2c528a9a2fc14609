#pragma once

#include <algorithm>

#include "engine/core/time.h"

namespace engine {

/// Says how many fixed frames are due as the wall clock moves on. Times are in seconds.
class FramePacer {
public:
    /// A machine that falls further behind than this plays slower instead.
    static constexpr int kMOST_FRAMES_PER_PICTURE = 5;

    explicit FramePacer(double now) : m_NextFrame(now) {}

    int TakeDueFrames(double now) {
        // A display at about the game's own rate gets one frame for each picture, however its timing wobbles.
        const double late = now - m_NextFrame + kTOLERANCE;
        if (late < 0) return 0;
        const int due = 1 + static_cast<int>(std::min<double>(late / kFRAME, kMOST_FRAMES_PER_PICTURE));
        m_NextFrame = due > kMOST_FRAMES_PER_PICTURE ? now + kFRAME : m_NextFrame + due * kFRAME;
        return std::min(due, kMOST_FRAMES_PER_PICTURE);
    }

    double TimeToNextFrame(double now) const { return std::max(m_NextFrame - now, 0.0); }

private:
    static constexpr double kFRAME = 1.0 / Time::kFRAMES_PER_SECOND;
    static constexpr double kTOLERANCE = kFRAME / 8;

    double m_NextFrame;
};

}  // namespace engine
