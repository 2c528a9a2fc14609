#include "platform/switchboard.h"

#include <algorithm>

#include "engine/core/environment.h"
#include "engine/core/instances.h"
#include "engine/core/mailbox.h"
#include "engine/scene/scene.h"

namespace platform {

using namespace engine;

namespace {

bool IsSheetUp() {
    return std::ranges::any_of(Scene::Get().Sheets(), [](const Ref<Node>& sheet) { return sheet.Get() != nullptr; });
}

}  // namespace

Switchboard& Switchboard::Get() {
    return Instances::Of<Switchboard>();
}

Switchboard::Switchboard() {
    const Json& conditions = Environment::Get().settings["service_conditions"];
    for (const auto& [service, name] : kMEMBERS_OF<kSERVICE>) {
        // A text that names no condition counts as Working.
        Set(service, EnumFromName<kCONDITION>(conditions[name].AsString()).value_or(kCONDITION::Working));
    }
}

kCONDITION Switchboard::Condition(kSERVICE service) const {
    return m_Conditions.at(service);
}

void Switchboard::SetAll(kCONDITION condition) {
    for (auto& entry : m_Conditions) entry.second = condition;
}

void Switchboard::Answer(kSERVICE service, std::function<void(bool)> answer) {
    m_Questions.push_back({service, Time::Real(), std::move(answer)});
    ScheduleRound();
}

bool Switchboard::IsDue(const Question& question) const {
    const kCONDITION condition = Condition(question.service);
    if (condition == kCONDITION::Stalled || IsSheetUp()) return false;
    // A Late question asked at second 10 is due from second 13.
    return condition != kCONDITION::Late || Time::Real() >= question.askedAt + kLATE_SECONDS;
}

void Switchboard::ScheduleRound() {
    if (!std::exchange(m_IsRoundScheduled, true)) Mailbox::Get().Post(Guard([this] { AnswerRound(); }));
}

void Switchboard::AnswerRound() {
    std::vector<Question> waiting;
    // The queue is emptied first, because an answer may call Answer and append to m_Questions
    // during this loop.
    for (Question& question : std::exchange(m_Questions, {})) {
        if (IsDue(question)) {
            question.answer(Condition(question.service) != kCONDITION::Failing);
        } else {
            waiting.push_back(std::move(question));
        }
    }
    // Waiting questions go ahead of those asked during the round, which keeps the order of asking.
    m_Questions.insert(m_Questions.begin(), std::move_iterator(waiting.begin()), std::move_iterator(waiting.end()));
    // Cleared only now, so that questions asked during the round did not post a second one.
    m_IsRoundScheduled = false;
    if (!m_Questions.empty()) ScheduleRound();
}

}  // namespace platform
