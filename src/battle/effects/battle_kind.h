#pragma once

#include "battle/manager/battle_pools.h"
#include "engine/scene/register.h"

/// Defines a class that differs from its base only in its template, such as one level of a skill. It exists because a
/// pool belongs to a class; take it with GetPoolObject<Base>(path). With a `count` of 0 the first copy is made on use.
#define DEFINE_BATTLE_KIND(Class, Base, path, count)    \
    class Class final : public Base {                   \
        BOOST_DESCRIBE_CLASS(Class, (Base), (), (), ()) \
    };                                                  \
    REGISTER_COMPONENT(Class);                          \
    REGISTER_BATTLE_POOL(Class, path, count)
