#include "widgets/button.h"

#include "engine/scene/register.h"

namespace widgets {

REGISTER_COMPONENT(Button);

}  // namespace widgets
