#pragma once

#include "bake/pipeline/step.h"

namespace bake {

/// A step for each bundle, which makes one asset: its zip file, under the bundle's name. The game's six are always
/// there, even when empty. Of two assets with one path the later counts. `assets` must outlive the steps.
Steps BundleSteps(const Assets& assets, const std::string& entryPrefix);

/// The manifest of those bundle files, and the list that leads to it.
Assets DescribeBundles(const Assets& bundles);

}  // namespace bake
