#pragma once

#include "framework/core/s_layer.h"

namespace game {
using namespace Kelvarine;

/// The home between runs. It is only the backdrop itself, but the currency bar, the tab bar and through that the open
/// tab all come and go with it.
class UILobby final : public SLayer {
public:
    void Initialization() override;
    void Show() override;
    void Hide() override;

    BOOST_DESCRIBE_CLASS(UILobby, (SLayer), (), (), ())
};

}  // namespace game
