/*
 * Keeps one process-wide table of component descriptions, searchable by C++ type or by name, and
 * ties a handler name to one live component so that it can be called later. Register stores a
 * description once. The Find functions and Handler then pass out pointers into that storage.
 */
#include "engine/scene/component_type.h"

#include <map>
#include <typeindex>
#include <unordered_map>

#include <fmt/core.h>

#include "engine/scene/component.h"

namespace engine {
namespace {

struct Registry {
    // Owns the descriptions. An unordered_map leaves its elements in place when it rehashes, so
    // the pointers in byName and those returned by Find stay good as more classes register.
    std::unordered_map<std::type_index, ComponentType> byId;
    std::map<std::string_view, const ComponentType*> byName;
};

// Filled during static initialisation, in whatever order the linker chose.
Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

template <class T>
const T* FindNamed(const std::vector<T>& list, std::string_view name) {
    // The first match wins, which is what lets a class's own entry hide one of the same name from
    // a base.
    const auto found = std::ranges::find(list, name, &T::name);
    return found == list.end() ? nullptr : &*found;
}

}  // namespace

bool ComponentType::Register(const std::type_info& id, ComponentType type) {
    // A type registered twice keeps its first description. The result is false when the name was
    // already taken; a different class under a taken name can then be found by type only.
    const ComponentType& stored = TheRegistry().byId.try_emplace(id, std::move(type)).first->second;
    return TheRegistry().byName.try_emplace(stored.name, &stored).second;
}

const ComponentType* ComponentType::Find(const std::type_info& id) {
    const auto found = TheRegistry().byId.find(id);
    return found == TheRegistry().byId.end() ? nullptr : &found->second;
}

const ComponentType* ComponentType::Find(std::string_view name) {
    const auto found = TheRegistry().byName.find(name);
    return found == TheRegistry().byName.end() ? nullptr : found->second;
}

const ComponentType::Field* ComponentType::FindField(std::string_view fieldName) const {
    return FindNamed(fields, fieldName);
}

const ComponentType::Method* ComponentType::FindMethod(std::string_view methodName) const {
    return FindNamed(methods, methodName);
}

Handler Handler::Of(Component& component, std::string_view name) {
    Handler handler;
    if (const ComponentType* type = component.Type()) handler.m_Method = type->FindMethod(name);
    // The target is set only once a method is found, so a set target implies a valid method and
    // the calls below test the target alone.
    if (handler.m_Method) handler.m_Target = &component;
    return handler;
}

void Handler::operator()() const {
    if (m_Target) m_Method->call(*m_Target);
}

std::string Handler::Name() const {
    return m_Target ? fmt::format("{}.{}", m_Target->ClassName(), m_Method->name) : "";
}

}  // namespace engine
