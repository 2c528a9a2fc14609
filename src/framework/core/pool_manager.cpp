/*
 * Keeps idle copies of templates, one queue to a class, and lends them out. A new copy enters
 * through the same Push that takes back a used one, so both wait marked, hidden and under the
 * manager's node. Pop takes from the front and makes a copy only when no live one is idle.
 */
#include "framework/core/pool_manager.h"

#include "engine/scene/template.h"

namespace Kelvarine {

void PoolObjects::AddCopy() {
    if (!m_PrefabObject && m_PrefabPath.empty()) return;

    Node* copy = m_PrefabObject ? &m_PrefabObject->Instantiate(&m_Parent) : Instantiate(m_PrefabPath, &m_Parent);
    if (!copy) return;
    // A template without an SObject cannot be pooled: its copy is destroyed and the queue stays as
    // it was.
    if (SObject* object = copy->GetComponent<SObject>()) return Push(*object);
    copy->Destroy();
}

SObject* PoolObjects::Pop(Node* parent) {
    while (!m_Queue.empty() && !m_Queue.front()) m_Queue.pop_front();
    if (m_Queue.empty()) AddCopy();
    // Still empty when no copy could be made.
    if (m_Queue.empty()) return nullptr;

    SObject* object = m_Queue.front();
    m_Queue.pop_front();
    object->m_IsInPool = false;
    // A late caller may have shown it while it was idle.
    object->GetNode().SetActive(false);
    object->GetNode().SetParent(parent);
    object->GetNode().ResetTransform();
    return object;
}

void PoolObjects::Push(SObject& object) {
    // Marked first, since hiding may call out and come back here.
    if (object.IsDestroyed() || std::exchange(object.m_IsInPool, true)) return;
    object.m_PoolKey = &m_Key;
    // Ends the leases on this use: one that noted 4 stays null once the count is 5, even when the
    // object goes out again.
    ++object.m_TimesReturned;
    object.CancelInvoke();
    object.Hide();
    object.GetNode().SetParent(&m_Parent);
    m_Queue.emplace_back(&object);
}

void PoolObjects::Clear() {
    for (const Ref<SObject>& object : std::exchange(m_Queue, {})) {
        if (object) object->GetNode().Destroy();
    }
}

void PoolManager::Initialization(EnumValue defaultRootTag) {
    m_DefaultParent = Node::FindWithTag(defaultRootTag.Name());
}

void PoolManager::DisposeObject() {
    Clear();
    m_DefaultParent = nullptr;
    SingletonGameObject::DisposeObject();
}

void PoolManager::Create(const std::type_info& key, std::string_view path, int count,
                         std::shared_ptr<const Template> prefab) {
    // When the class has a pool already, the new path, template and count are all ignored.
    const auto [entry, isNew] = m_DicObject.try_emplace(key, key, GetNode(), std::string(path), std::move(prefab));
    for (int i = 0; isNew && i < count; ++i) entry->second.AddCopy();
}

SObject* PoolManager::Pop(const std::type_info& key, Node* parent) {
    const auto entry = m_DicObject.find(key);
    return entry == m_DicObject.end() ? nullptr : entry->second.Pop(parent ? parent : m_DefaultParent.Get());
}

void PoolManager::Push(const std::type_info& key, SObject& object) {
    if (const auto entry = m_DicObject.find(key); entry != m_DicObject.end()) entry->second.Push(object);
}

void PoolManager::Clear() {
    // The table is emptied first, so anything called during the destruction finds no pools.
    for (auto& [key, pool] : std::exchange(m_DicObject, {})) pool.Clear();
}

}  // namespace Kelvarine
