#pragma once

#include <functional>
#include <map>

#include <boost/describe/enum.hpp>

#include "engine/core/event.h"

namespace platform {

enum class kSERVICE { Store, Ads, Offerwall, GameServices, Cloud, Functions, Social, Microblog, Device };
BOOST_DESCRIBE_ENUM(kSERVICE, Store, Ads, Offerwall, GameServices, Cloud, Functions, Social, Microblog, Device)

enum class kCONDITION {
    Working,  // answers in the next frame
    Failing,  // answers in the next frame, with a refusal
    Late,     // answers after kLATE_SECONDS
    Stalled   // keeps its answers until its condition changes
};
BOOST_DESCRIBE_ENUM(kCONDITION, Working, Failing, Late, Stalled)

/// Every answer of a stand-in passes through here, so a test can make any service fail, stall or answer late, at any
/// moment. For the first frames of a game there is the setting `service_conditions`, such as {"Store": "Failing"}.
class Switchboard final : public engine::Object {
public:
    static constexpr float kLATE_SECONDS = 3;

    static Switchboard& Get();
    Switchboard();

    kCONDITION Condition(kSERVICE service) const;
    void Set(kSERVICE service, kCONDITION condition) { m_Conditions[service] = condition; }
    void SetAll(kCONDITION condition);

    /// Runs `answer` at the start of a later frame, never while a sheet is up. A service answers in the order asked.
    void Answer(kSERVICE service, std::function<void(bool isWorking)> answer);

private:
    struct Question {
        kSERVICE service;
        double askedAt;
        std::function<void(bool)> answer;
    };

    bool IsDue(const Question& question) const;
    void ScheduleRound();
    void AnswerRound();

    std::map<kSERVICE, kCONDITION> m_Conditions;
    std::vector<Question> m_Questions;
    bool m_IsRoundScheduled = false;
};

}  // namespace platform
