#pragma once

#include <string>
#include <vector>

#include "engine/animation/ease.h"
#include "engine/animation/property.h"
#include "engine/scene/component_type.h"

namespace engine {

/// How some properties change over time, and which handlers are called on the way. A clip is bound to the nodes of one
/// copy of a template; docs/widgets.md gives the form in which it is written.
struct Clip {
    /// Frames add up to a hair less than a round time, which must not cost a whole frame.
    static constexpr float kTOLERANCE = 1e-4f;

    struct Key {
        float time = 0;
        Property::Value value;
        /// Of the way from the key before to this one.
        kEASE ease = kEASE::Linear;
    };

    struct Track {
        void Sample(float time) const;

        Property property;
        std::vector<Key> keys;
    };

    struct Cue {
        float time = 0;
        Handler handler;
    };

    void Sample(float time) const;
    /// Puts everything that the clip changes back as the template has it.
    void Undo() const;

    float length = 0;
    bool loop = false;
    std::vector<Track> tracks;
    std::vector<Cue> events;
};

/// Fails through the binder on any mistake.
Clip ReadClip(Binder& binder, const Json& description);

}  // namespace engine
