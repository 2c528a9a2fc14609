#pragma once

#include "bake/pipeline/step.h"

namespace bake {

/// `templates/` and `animators/`.
void AddTemplateSteps(const Content& content, Steps& steps);

/// `tables/`.
void AddTableSteps(const Content& content, Steps& steps);

/// `texts/local/` and `texts/server/`.
void AddTextSteps(const Content& content, Steps& steps);

/// `settings.json` and `assets/`.
void AddSettingsSteps(const Content& content, Steps& steps);

}  // namespace bake
