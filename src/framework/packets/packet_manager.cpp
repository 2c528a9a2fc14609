#include "framework/packets/packet_manager.h"

namespace Kelvarine {

void PacketManager::DisposeObject() {
    ExecuteConnectedCallback(false);
    OnConnect.Clear();
    m_Queue.clear();
    SingletonGameObject::DisposeObject();
}

void PacketManager::FrameStep() {
    if (m_IsDownloading || m_Queue.empty()) return;
    m_IsDownloading = true;
    StartRoutine(Run(m_Queue.front()));
}

// Holds on to the packet, whose routine goes on for a moment after it has left the queue.
Routine PacketManager::Run(std::shared_ptr<BasedPacket> packet) {
    ExecuteConnectedCallback(true);
    const Action completion = Guard([this] { ResultDownload(); });
    co_await packet->Execute(completion);
}

void PacketManager::ResultDownload() {
    m_Queue.front()->DisposePacket();
    m_Queue.pop_front();
    if (m_Queue.empty()) ExecuteConnectedCallback(false);
    m_IsDownloading = false;
}

}  // namespace Kelvarine
