#include "engine/scene/register.h"
#include "framework/sound/sound_manager.h"

namespace game {

/// Offers an effect's clip the event PlaySound, so that a blow is heard when it lands.
class EffectSound final : public engine::Component {
public:
    void PlaySound() { Kelvarine::PlayEffect(clip); }

    std::string clip;

    BOOST_DESCRIBE_CLASS(EffectSound, (engine::Component), (clip, PlaySound), (), ())
};

REGISTER_COMPONENT(EffectSound);

}  // namespace game
