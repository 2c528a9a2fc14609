#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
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
    /// The longest answer that the packet takes from a server, in place of the usual one; a longer one is an error.
    void SetMostBytes(std::size_t mostBytes) { m_MostBytes = mostBytes; }

    /// Performs the packet, and calls `completion` at the very end, whatever the outcome.
    virtual Routine Execute(Action completion) = 0;

    /// Forgets the handlers. With nobody left to tell, a transfer under way is given up and a queued one never starts.
    virtual void DisposePacket();
    /// Done with, or given up.
    bool IsDisposed() const { return m_IsDisposed; }

protected:
    std::size_t GetMostBytes() const { return m_MostBytes.value_or(SIZE_MAX); }

    /// Sends the request and reports its progress each frame until it is done. Leaves the outcome in `answer`.
    Routine Transfer(WebQuery query, std::shared_ptr<const WebRequest>& answer);

    ProgressHandler m_OnProgress;
    std::string m_Path;

private:
    std::optional<std::size_t> m_MostBytes;
    bool m_IsDisposed = false;
};

}  // namespace Kelvarine
