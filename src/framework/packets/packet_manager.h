#pragma once

#include <deque>
#include <memory>

#include "framework/core/singleton.h"
#include "framework/packets/based_packet.h"

namespace Kelvarine {

/// Runs packets strictly one after another, each starting in a frame of its own.
class PacketManager final : public SingletonGameObject<PacketManager> {
public:
    /// True at the start of every packet; false when the queue has run dry.
    static inline Event<bool> OnConnect;

    void AddPacket(std::shared_ptr<BasedPacket> packet) { m_Queue.push_back(std::move(packet)); }
    void ExecuteConnectedCallback(bool connected) const { OnConnect(connected); }
    void DisposeObject() override;

private:
    void FrameStep() override;
    Routine Run(std::shared_ptr<BasedPacket> packet);
    void ResultDownload();

    /// The head stays here while it runs.
    std::deque<std::shared_ptr<BasedPacket>> m_Queue;
    bool m_IsDownloading = false;
};

}  // namespace Kelvarine
