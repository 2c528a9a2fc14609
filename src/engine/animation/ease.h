#pragma once

#include <boost/describe/enum.hpp>

namespace engine {

/// How a value travels between two points in time. `Back` overshoots and returns; `Step` jumps on arrival.
enum class kEASE { Linear, In, Out, InOut, InBack, OutBack, OutBounce, OutElastic, Step };
BOOST_DESCRIBE_ENUM(kEASE, Linear, In, Out, InOut, InBack, OutBack, OutBounce, OutElastic, Step)

/// The share of the way that is done after the share `t` of the time. Exactly 0 up to 0, and exactly 1 from 1 on.
float Ease(kEASE ease, float t);

}  // namespace engine
