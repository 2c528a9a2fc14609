#pragma once

#include "data/template_paths.h"
#include "framework/core/pool_manager.h"

/// Has InGameManager::Initialization create a class's pool, so that no wave waits for a template to be read. Write it
/// in the class's source file, beside REGISTER_COMPONENT, with the number of copies to make at once:
///
///     REGISTER_BATTLE_POOL(Arrow, Constants::kPREFAB_UI_ARROW, 5);
#define REGISTER_BATTLE_POOL(Class, path, count) \
    [[maybe_unused]] static const bool kHAS_POOL_##Class = ::game::RegisterBattlePool(typeid(Class), path, count)

namespace game {

bool RegisterBattlePool(const std::type_info& type, const char* path, int count);
/// Creates the registered pools that do not exist yet.
void CreateBattlePools();

/// A hidden copy from the pool that was registered with that template, for a caller that knows only its base class.
Kelvarine::SObject* GetPoolObject(std::string_view path, engine::Node* parent);

template <class Base>
Base* GetPoolObject(std::string_view path, engine::Node* parent) {
    return dynamic_cast<Base*>(GetPoolObject(path, parent));
}

/// Moves an object under the UI root, where it stays in its place when whoever made it moves on.
void LeaveOnField(Kelvarine::SObject& object);

/// A hidden T at that node's place, but under the UI root.
template <class T>
T* PopOnField(engine::Node& place) {
    T* object = Kelvarine::PoolManager::Instance().Pop<T>(&place);
    if (object) LeaveOnField(*object);
    return object;
}

/// The same by its template, and `offset` away in that node's own space.
template <class Base = Kelvarine::SObject>
Base* PopOnField(std::string_view path, engine::Node& place, engine::Vec2 offset = {0, 0}) {
    Base* object = GetPoolObject<Base>(path, &place);
    if (!object) return nullptr;
    object->GetNode().SetLocalPosition(offset);
    LeaveOnField(*object);
    return object;
}

/// Disposes every object of a battle pool that hangs directly on that node, and those that hang on them.
void RecallBattleObjects(engine::Node& parent);

}  // namespace game
