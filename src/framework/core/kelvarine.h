#pragma once

namespace engine {}
namespace widgets {
using namespace engine;
}

/// The framework that the game stands on: screens, pools, resources, packets, sound and texts.
namespace Kelvarine {
using namespace widgets;
}
