#pragma once

#include <mutex>

#include "framework/core/s_layer.h"
#include "framework/util/enum_extension.h"
#include "story/records.h"

namespace Kelvarine {

/// An event that any thread may subscribe to. Its handlers run on the thread that raises it.
class SharedEvent {
public:
    void Subscribe(const Object& owner, Action handler);
    void Unsubscribe(const Object& owner);
    void operator()();

private:
    std::recursive_mutex m_Lock;
    Event<> m_Event;
};

/// A screen of the story player. It shows one part of a line, is "directing" while its effect for that line runs, and
/// then calls back, so that the next layer can start.
class UIBaseVNLayer : public SLayer {
public:
    /// Raised whenever any layer is told to stop directing, just before it does.
    static inline SharedEvent OnFinishDirectionEvent;

    /// The skip: jumps to the end of the running effect.
    virtual void FinishDirection() = 0;

    bool EnableDirection() const { return m_IsEnableDirection; }
    void SetEnableDirection(bool isEnabled);

protected:
    /// Plays the effect, and ends the direction after it: within this call, if it takes no time.
    void Direct(Routine effect);
    void EndDirection();
    /// Keeps the handle in m_Coroutine, unless the routine is over already.
    void StartVNCoroutine(Routine routine);
    void StopVNCoroutine();
    void UpdateEndCallback(Action endCallback) { m_EndCallback = std::move(endCallback); }
    void ExecuteEndCallback() { RunOnce(m_EndCallback); }

    template <class Slot>
    static Routine WaitForSlots(const std::vector<Lease<Slot>>& slots) {
        const auto isBusy = [](const Lease<Slot>& slot) { return slot && slot->IsProgress(); };
        while (std::ranges::any_of(slots, isBusy)) co_await NextFrame{};
    }

    RoutineHandle m_Coroutine;
    Action m_EndCallback;
    bool m_IsEnableDirection = false;

private:
    Routine PlayToEnd(Routine effect);

    BOOST_DESCRIBE_CLASS(UIBaseVNLayer, (SLayer), (FinishDirection), (), ())
};

/// Whether the record's EFFECT is a member of its own enumeration.
bool HasDefinedEffect(const auto& data) {
    return EnumExtension::IsDefined<decltype(data.EFFECT)>(data.EFFECT);
}

}  // namespace Kelvarine
