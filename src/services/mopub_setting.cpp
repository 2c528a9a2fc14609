/*
 * Fills a settings object from the environment's JSON as it is constructed, and hands out the one
 * shared instance.
 */
#include "services/mopub_setting.h"

#include "engine/core/environment.h"
#include "engine/core/instances.h"
#include "engine/core/record.h"

namespace game {

const MopubSetting& MopubSetting::Instance() {
    return engine::Instances::Of<MopubSetting>();
}

MopubSetting::MopubSetting() {
    engine::FromJson(engine::Environment::Get().settings["MopubSetting"], *this);
}

}  // namespace game
