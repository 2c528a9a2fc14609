#pragma once

#include <string>

#include "framework/core/one_shot.h"

namespace widgets {
class Picture;
class Sprite;
}  // namespace widgets

namespace Kelvarine {

/// Gives a sprite its atlas from a bundle, and its picture.
class BundleSpriteInitializer final : public OneShot {
    void Act() override;

    Ref<Sprite> m_Sprite;
    std::string m_BundleName;
    std::string m_Path;
    std::string m_AtlasName;
    std::string m_SpriteName;

    BOOST_DESCRIBE_CLASS(BundleSpriteInitializer, (OneShot), (), (),
                         (m_Sprite, m_BundleName, m_Path, m_AtlasName, m_SpriteName))
};

/// Gives a picture its texture from a bundle.
class BundleTextureInitializer final : public OneShot {
    void Act() override;

    Ref<Picture> m_Texture;
    std::string m_BundleName;
    std::string m_TextureName;
    std::string m_TexturePath;

    BOOST_DESCRIBE_CLASS(BundleTextureInitializer, (OneShot), (), (),
                         (m_Texture, m_BundleName, m_TextureName, m_TexturePath))
};

}  // namespace Kelvarine
