#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/current.h"

namespace engine {

/// The game's clocks. All but the date count frames, so they stand still while the game is suspended.
class Time : public Current<Time> {
public:
    static constexpr int kFRAMES_PER_SECOND = 60;
    static constexpr float kFRAME = 1.f / kFRAMES_PER_SECOND;

    /// With a stepped date, the date too moves only with the frames, as a test or a script needs it.
    explicit Time(std::optional<std::int64_t> steppedDate) : m_SteppedDate(steppedDate) {}

    /// Scaled seconds of this frame, which is also its physics step. A new scale shows from the next frame on.
    static float Delta() { return Get().m_Delta; }
    static float RealDelta() { return kFRAME; }
    /// Unscaled seconds since the start.
    static double Real() { return static_cast<double>(Frame()) / kFRAMES_PER_SECOND; }
    static std::int64_t Frame() { return Get().m_Frame; }

    static float Scale() { return Get().m_Scale; }
    static void SetScale(float scale) { Get().m_Scale = scale; }

    /// The device's date, in milliseconds since 1970-01-01 00:00:00 UTC.
    static std::int64_t Date();
    static std::int64_t SystemDate();

    void BeginFrame(bool isSuspended);
    /// Moves a stepped date on, with no frame being run.
    void PassFrames(std::int64_t count) { m_PassedFrames += count; }

private:
    float m_Scale = 1;
    float m_Delta = kFRAME;
    std::int64_t m_Frame = 0;
    std::int64_t m_PassedFrames = 0;
    std::optional<std::int64_t> m_SteppedDate;
};

}  // namespace engine
