#pragma once

#include "story/layers/ui_base_vn_layer.h"

namespace Kelvarine {

/// For the writer: told the line's INDEX whenever a text starts. Nothing waits for it.
class UIBaseVNDebug : public UIBaseVNLayer {
public:
    virtual void UpdateUI(int index) = 0;

    BOOST_DESCRIBE_CLASS(UIBaseVNDebug, (UIBaseVNLayer), (), (), ())
};

}  // namespace Kelvarine
