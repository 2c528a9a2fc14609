/*
 * Builds the runtime description of a component class from its Boost.Describe data and registers
 * it when the macro's static constant is initialised. RegisterComponent fills in creation and the
 * input flags, then DescribeClass walks the class and its bases, and DescribeMember turns each
 * member pointer into plain functions that take a Component.
 */
#pragma once

#include <boost/describe/bases.hpp>

#include "engine/scene/binder.h"

/// Lets templates name a component class. Write it in the class's source file, inside its namespace. A class with no
/// BOOST_DESCRIBE_CLASS of its own would hide its bases' fields, so give it one even if its lists are empty.
#define REGISTER_COMPONENT(Class) \
    [[maybe_unused]] static const bool kIS_REGISTERED_##Class = ::engine::RegisterComponent<Class>(#Class)

namespace engine {

template <class T>
void BindField(Binder& binder, const Json& json, void* field) {
    // The cast holds because DescribeMember makes a field's address and its bind function from the
    // same member type.
    Bind(binder, json, *static_cast<T*>(field));
}

template <class T, class Member>
void DescribeMember(ComponentType& type) {
    if constexpr (std::is_member_function_pointer_v<decltype(Member::pointer)>) {
        // The member pointer is a compile-time constant, so the lambda captures nothing and can
        // become a plain function pointer. A described function must be callable without
        // arguments.
        type.methods.push_back({Member::name, [](Component& self) { (static_cast<T&>(self).*Member::pointer)(); }});
    } else {
        using Value = std::remove_reference_t<decltype(std::declval<T&>().*Member::pointer)>;
        const auto address = [](Component& self) -> void* { return &(static_cast<T&>(self).*Member::pointer); };
        type.fields.push_back({Member::name, &typeid(Value), address, BindField<Value>});
    }
}

template <class T>
void DescribeClass(ComponentType& type) {
    using namespace boost::describe;
    const auto describeAll = [&]<template <class...> class Members, class... Member>(Members<Member...>) {
        (DescribeMember<T, Member>(type), ...);
    };
    // Two calls are needed: without mod_function Boost lists only data members, and with it only
    // member functions.
    describeAll(describe_members<T, mod_any_access>{});
    describeAll(describe_members<T, mod_any_access | mod_function>{});

    [&]<template <class...> class Bases, class... Base>(Bases<Base...>) {
        (DescribeClass<typename Base::type>(type), ...);
    }(describe_bases<T, mod_any_access>{});
}

template <class T>
bool RegisterComponent(std::string_view name) {
    ComponentType type{name};
    // An abstract class fails this test and keeps a null create.
    if constexpr (std::is_default_constructible_v<T>) {
        type.create = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
    }
    // A member pointer has the type of the class that declares the function. If OnPress comes
    // straight from Component the assignment compiles and the flag is false; an override in T or
    // in a base between them gives a type that does not convert, and the flag is true.
    type.hearsPress = !requires(void(Component::*inherited)(bool)) {
        inherited = &T::OnPress;
    };
    type.hearsClick = !requires(void(Component::*inherited)()) {
        inherited = &T::OnClick;
    };
    DescribeClass<T>(type);
    return ComponentType::Register(typeid(T), std::move(type));
}

}  // namespace engine
