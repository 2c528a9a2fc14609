#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/event.h"
#include "engine/scene/routine.h"
#include "framework/core/kelvarine.h"

namespace engine {
struct WebQuery;
struct WebRequest;
}  // namespace engine

namespace Kelvarine {

/// Takes a figure from 0 to 1.
using ProgressHandler = std::function<void(float)>;

/// One web transfer: it knows its address, runs as a routine, reports its progress and hands over its result.
class BasedPacket {
public:
    virtual ~BasedPacket() = default;

    void SetPath(std::string path) { m_Path = std::move(path); }
    const std::string& GetPath() const { return m_Path; }
    void SetProgressCallback(ProgressHandler handler) { m_OnProgress = std::move(handler); }
    void InvokeProgress(float progress) const;

    /// Performs the packet, and calls `completion` at the very end, whatever the outcome.
    virtual Routine Execute(Action completion) = 0;

    /// Forgets the handlers. With nobody left to tell, a transfer under way is given up and a queued one never starts.
    virtual void DisposePacket();

protected:
    bool IsDisposed() const { return m_IsDisposed; }

    /// Sends the request and reports its progress each frame until it is done. Leaves the outcome in `answer`.
    Routine Transfer(WebQuery query, std::shared_ptr<const WebRequest>& answer);

    ProgressHandler m_OnProgress;
    std::string m_Path;

private:
    bool m_IsDisposed = false;
};

}  // namespace Kelvarine
