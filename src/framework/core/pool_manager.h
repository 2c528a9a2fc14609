#pragma once

#include <deque>
#include <map>
#include <typeindex>

#include "framework/core/enum_value.h"
#include "framework/core/singleton.h"

namespace engine {
class Template;
}

namespace Kelvarine {

/// The idle copies of one template. They wait hidden under the pool manager, and the one idle longest goes out first.
class PoolObjects {
public:
    PoolObjects(const std::type_info& key, Node& parent, std::string path, std::shared_ptr<const Template> prefab)
        : m_Key(key), m_Parent(parent), m_PrefabPath(std::move(path)), m_PrefabObject(std::move(prefab)) {}

    void AddCopy();
    SObject* Pop(Node* parent);
    void Push(SObject& object);
    void Clear();

private:
    const std::type_info& m_Key;
    Node& m_Parent;
    std::string m_PrefabPath;
    std::shared_ptr<const Template> m_PrefabObject;
    std::deque<Ref<SObject>> m_Queue;
};

/// Pools of template copies, one to a class, for whatever appears many times: units, shots, slots, message boxes.
class PoolManager final : public SingletonGameObject<PoolManager> {
public:
    void Initialization(EnumValue defaultRootTag);
    void DisposeObject() override;

    /// A pool that exists already stays as it is.
    template <class T>
    void Create(std::string_view path, int count) {
        Create(typeid(T), path, count);
    }
    template <class T>
    void Create(std::shared_ptr<const Template> templateObject, int count) {
        Create(typeid(T), {}, count, std::move(templateObject));
    }

    template <class T>
    bool HasKey() const {
        return m_DicObject.contains(typeid(T));
    }

    /// A copy, still hidden, at the origin of `parent` or else of the UI root. Null when there is no such pool.
    template <class T>
    T* Pop(Node* parent = nullptr) {
        return dynamic_cast<T*>(Pop(typeid(T), parent));
    }

    /// Hides the objects and drops their delayed calls. Nothing happens to one that is idle already, or has no pool.
    template <class T>
    void Push(std::derived_from<SObject> auto*... objects) {
        (Push(typeid(T), *objects), ...);
    }

    /// Objects that are out live on.
    template <class T>
    void Clear() {
        if (auto entry = m_DicObject.extract(typeid(T))) entry.mapped().Clear();
    }
    void Clear();

    // The same for a class that is chosen at run time.
    void Create(const std::type_info& key, std::string_view path, int count, std::shared_ptr<const Template> = {});
    SObject* Pop(const std::type_info& key, Node* parent = nullptr);
    void Push(const std::type_info& key, SObject& object);

private:
    std::map<std::type_index, PoolObjects> m_DicObject;
    Ref<Node> m_DefaultParent;
};

}  // namespace Kelvarine
