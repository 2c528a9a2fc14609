/*
 * Shows and hides a waiting layer on connect events. A shared set holds the events: a new layer
 * subscribes to all of them, and Follow adds a late one to a layer that exists already. The
 * spinner under m_Root appears only after FrameStep has counted past the delay.
 */
#include "framework/popups/ui_network_progress.h"

#include <set>

#include "engine/scene/register.h"
#include "framework/core/game_manager.h"
#include "framework/packets/packet_manager.h"

namespace Kelvarine {
namespace {

struct ConnectEvents : SingletonObject<ConnectEvents> {
    std::set<Event<bool>*> all{&PacketManager::OnConnect};
};

}  // namespace

REGISTER_COMPONENT(UINetworkProgress);

void UINetworkProgress::Follow(Event<bool>& onConnect) {
    // An event already in the set stops here, so the layer does not subscribe to it twice.
    if (!ConnectEvents::Instance().all.insert(&onConnect).second) return;
    if (auto* open = GameManager::Instance().GetObject<UINetworkProgress>()) open->Subscribe(onConnect);
}

void UINetworkProgress::Initialization() {
    SLayer::Initialization();
    IsTopCheckable = false;
    for (Event<bool>* onConnect : ConnectEvents::Instance().all) Subscribe(*onConnect);
    Hide();
}

void UINetworkProgress::DisposeObject() {
    // The handlers capture this layer, so they must go with it. The set itself stays for the next
    // layer.
    for (Event<bool>* onConnect : ConnectEvents::Instance().all) onConnect->Unsubscribe(*this);
}

void UINetworkProgress::Show() {
    // Each packet sends true as it starts. Without this check, every one in a busy queue would
    // restart the delay and hide the spinner again.
    if (GetNode().IsActiveSelf()) return;
    m_ShowTime = 0;
    m_Root->SetActive(false);
    SLayer::Show();
}

void UINetworkProgress::UpdateState(bool connect) {
    connect ? Show() : Hide();
}

void UINetworkProgress::Subscribe(Event<bool>& onConnect) {
    onConnect.Subscribe(*this, [this](bool connect) { UpdateState(connect); });
}

void UINetworkProgress::FrameStep() {
    m_ShowTime += Time::Delta();
    if (m_ShowTime > kDELAY_TIME && !m_Root->IsActiveSelf()) m_Root->SetActive(true);
}

}  // namespace Kelvarine
