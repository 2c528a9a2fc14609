#pragma once

#include "data/notifications.h"
#include "framework/core/s_layer.h"

namespace game {
using namespace Kelvarine;

/// The first screen of all. It closes itself when its clip ends, and that carries the start on.
class UILogo final : public SLayer {
public:
    void EndAnimation();

    BOOST_DESCRIBE_CLASS(UILogo, (SLayer), (EndAnimation), (), ())
};

/// Stands behind the content check, then reads everything that comes from the bundles and offers the way to the lobby.
class UITitle final : public SLayer {
public:
    using kNOTIFY = kTITLE_NOTIFY;

    void Initialization() override;
    void Notify(EnumValue value) override;
    void DisposeObject() override {}

    void OnTouchToStart();

private:
    void BundleCheckCompelte();
    void SignInFailure() { ShowButtons(); }
    void ShowButtons() { m_RootOfButtons->SetActive(true); }

    Ref<Node> m_RootOfButtons;

    BOOST_DESCRIBE_CLASS(UITitle, (SLayer), (OnTouchToStart), (), (m_RootOfButtons))
};

}  // namespace game
