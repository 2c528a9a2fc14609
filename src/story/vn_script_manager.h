#pragma once

#include "story/vn_script_player.h"

namespace Kelvarine {

/// The story player as a manager in the scene. A game derives its own class T from this and fills in the hooks of
/// VNScriptPlayer; docs/story.md shows how.
template <class T>
class VNScriptManager : public SingletonGameObject<T>, public VNScriptPlayer {
public:
    VNScriptManager() : VNScriptPlayer(static_cast<const Object&>(*this)) {}

    void DisposeObject() override {
        CloseEpisode();
        SingletonGameObject<T>::DisposeObject();
    }
    /// Hides the layers. The manager itself goes on.
    void Hide() override { HideLayers(); }

protected:
    void FrameStep() override { Advance(); }
};

}  // namespace Kelvarine
