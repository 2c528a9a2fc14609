#pragma once

#include <memory>

#include "engine/core/event.h"

namespace engine {

/// Carries answers from outside to the start of a frame, on the main thread. A copy may be handed to any thread, and
/// may outlive the game: what is posted then is dropped.
class Mailbox {
public:
    /// The running game's.
    static const Mailbox& Get();

    Mailbox();
    void Post(Action answer) const;
    void Deliver() const;

private:
    struct Queue;
    std::shared_ptr<Queue> m_Queue;
};

}  // namespace engine
