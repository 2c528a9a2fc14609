#include "engine/core/time.h"

#include <chrono>

namespace engine {

std::int64_t Time::Date() {
    const Time& time = Get();
    return time.m_SteppedDate ? *time.m_SteppedDate + time.m_PassedFrames * 1000 / kFRAMES_PER_SECOND : SystemDate();
}

std::int64_t Time::SystemDate() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

void Time::BeginFrame(bool isSuspended) {
    // A sheet runs at full speed, whatever the game beneath it has done to the scale.
    m_Delta = isSuspended ? kFRAME : kFRAME * m_Scale;
    if (!isSuspended) ++m_Frame;
}

}  // namespace engine
