/*
 * Each component acts once: it joins its path and name fields into an asset name, has
 * ResourceManager load that from the named bundle, and stores the result in its widget. Without a
 * widget it does nothing.
 */
#include "framework/bundles/bundle_initializers.h"

#include "engine/scene/register.h"
#include "framework/resources/resource_manager.h"
#include "widgets/picture.h"
#include "widgets/sprite.h"

namespace Kelvarine {

REGISTER_COMPONENT(BundleSpriteInitializer);
REGISTER_COMPONENT(BundleTextureInitializer);

void BundleSpriteInitializer::Act() {
    if (!m_Sprite) return;
    m_Sprite->atlas = ResourceManager::Instance().LoadBundleAtlas(m_BundleName, m_Path + m_AtlasName, ".asset");
    m_Sprite->sprite = m_SpriteName;
}

void BundleTextureInitializer::Act() {
    if (!m_Texture) return;
    m_Texture->texture =
        ResourceManager::Instance().LoadBundle<Texture>(m_BundleName, m_TexturePath + m_TextureName, ".png");
}

}  // namespace Kelvarine
