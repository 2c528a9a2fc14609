/*
 * Shows and hides by switching the node; an object never pooled returns under its own run-time
 * class.
 */
#include "framework/core/s_object.h"

#include "framework/core/pool_manager.h"

namespace Kelvarine {

void SObject::Show() {
    GetNode().SetActive(true);
}

void SObject::Hide() {
    GetNode().SetActive(false);
}

void SObject::ReturnToPool() {
    PoolManager::Instance().Push(m_PoolKey ? *m_PoolKey : typeid(*this), *this);
}

}  // namespace Kelvarine
