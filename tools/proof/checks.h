/*
 * Declares the four series that the command line offers as subcommands.
 */
#pragma once

#include "proof/harness/series.h"

namespace proof {

extern const Series kMONKEY;
extern const Series kKILLS;
extern const Series kDISKS;
extern const Series kMUTATIONS;

}  // namespace proof
