#include "framework/layout/end_animation.h"

#include "engine/scene/register.h"

namespace Kelvarine {

REGISTER_COMPONENT(EndAnimation);

void EndAnimation::__END_ANIMATION__() {
    // A copy, as a handler may dispose of this.
    for (const auto handlers = m_Callback; const Handler& handler : handlers) handler();
}

}  // namespace Kelvarine
