#pragma once

#include "bake/source/value.h"

namespace bake {

/// Lays `patch` over `base`: maps merge deeply, null removes a key, and any other value replaces.
void Merge(Value& base, const Value& patch);

/// Gives each of the `arguments`, if there are any, to the parameter of its name. Unlike a merge, it replaces whole.
void Overwrite(Value& parameters, const Value* arguments);

/// Fills in `$name` and `${name}` from the map `parameters`; `$$` is a dollar sign. A scalar that is nothing but a
/// parameter takes its value whole, so that a list or a number can be passed.
void Substitute(Value& value, const Value& parameters);

}  // namespace bake
