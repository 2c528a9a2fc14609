#pragma once

#include <map>

#include "framework/core/singleton.h"

namespace Kelvarine {

/// Keeps one wait for each duration. A wait is a plain value, so a routine may just as well write `Seconds{time}`.
class YieldManager final : public SingletonObject<YieldManager> {
public:
    const Seconds& GetYield(float time) { return m_YieldDic.try_emplace(time, Seconds{time}).first->second; }
    void Clear() { m_YieldDic.clear(); }

private:
    std::map<float, Seconds> m_YieldDic;
};

}  // namespace Kelvarine
