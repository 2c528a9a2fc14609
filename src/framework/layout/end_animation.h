#pragma once

#include <vector>

#include "engine/scene/component_type.h"
#include "framework/core/s_object.h"

namespace Kelvarine {

/// What the event at a clip's end can call, on a node that has no class of its own.
class EndAnimation final : public SObject {
public:
    /// Calls the handlers that the template lists.
    void __END_ANIMATION__();
    void __END_ANIMATION_INACTIVE_() { GetNode().SetActive(false); }
    void DisposeObject() override { m_Callback.clear(); }

private:
    std::vector<Handler> m_Callback;

    BOOST_DESCRIBE_CLASS(EndAnimation, (SObject), (__END_ANIMATION__, __END_ANIMATION_INACTIVE_), (), (m_Callback))
};

}  // namespace Kelvarine
