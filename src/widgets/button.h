#pragma once

#include "engine/scene/component_type.h"
#include "widgets/touch_area.h"

namespace widgets {

/// A touch area that calls a handler when it is clicked.
class Button final : public TouchArea {
public:
    void OnClick() override { onClick(); }

    engine::Handler onClick;

    BOOST_DESCRIBE_CLASS(Button, (TouchArea), (onClick), (), ())
};

}  // namespace widgets
