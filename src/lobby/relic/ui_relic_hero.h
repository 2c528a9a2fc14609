#pragma once

#include "framework/core/s_object.h"
#include "widgets/forward.h"

namespace engine {
class Animation;
}
namespace game {
using namespace Kelvarine;

/// A hero on the relics' tab, over the relic that they wear.
class UIRelicHero final : public SObject {
public:
    void UpdateUI(int heroIndex);
    void UpdateLock();
    void UpdateEquipItem();
    /// Offers the hero a relic, which the next touch puts on; with 0, withdraws the offer.
    void SetEquipGuide(bool isShow, int itemCode);
    void DisposeObject() override { ReturnToPool(); }

    void OnTouch();

private:
    bool IsLocked() const { return m_RootOfLock->IsActiveSelf(); }

    Ref<Sprite> m_SpriteOfNiche;
    Ref<Sprite> m_SpriteOfHero;
    Ref<Sprite> m_SpriteOfRelic;
    Ref<Node> m_RootOfEquipGuide;
    Ref<Node> m_RootOfLock;
    Ref<engine::Animation> m_EquipAnimation;
    int m_HeroIndex = 0;
    int m_GuideItemCode = 0;

    BOOST_DESCRIBE_CLASS(UIRelicHero, (SObject), (OnTouch), (),
                         (m_SpriteOfNiche, m_SpriteOfHero, m_SpriteOfRelic, m_RootOfEquipGuide, m_RootOfLock,
                          m_EquipAnimation))
};

}  // namespace game
