/*
 * Copies of a mailbox share one locked queue, which Post fills and Deliver empties.
 */
#include "engine/core/mailbox.h"

#include <mutex>

namespace engine {

struct Mailbox::Queue {
    std::mutex mutex;
    std::vector<Action> answers;
};

Mailbox::Mailbox() : m_Queue(std::make_shared<Queue>()) {}

void Mailbox::Post(Action answer) const {
    const std::lock_guard lock(m_Queue->mutex);
    m_Queue->answers.push_back(std::move(answer));
}

void Mailbox::Deliver() const {
    std::unique_lock lock(m_Queue->mutex);
    const std::vector<Action> answers = std::exchange(m_Queue->answers, {});
    // Answers run unlocked, so one may post another without deadlock; that one waits for the next
    // Deliver.
    lock.unlock();
    for (const Action& answer : answers) answer();
}

}  // namespace engine
