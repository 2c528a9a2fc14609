#pragma once

#include "data/rows.h"
#include "framework/core/s_object.h"
#include "widgets/forward.h"

namespace engine {
class ParticleSystem;
}
namespace game {
using namespace Kelvarine;

struct TalentInfoData;

/// One talent's tile on the roulette. Once the talent is won, holding the tile tells what it does.
class UITalentSlot final : public SObject {
public:
    void UpdateUI(Row<TalentInfoData> data);
    void UpdateLevel();
    int GetIndex() const;

    /// The roulette's light.
    void SetEffect(bool isShow) { m_RootOfEffect->SetActive(isShow); }
    bool IsEffect() const { return m_RootOfEffect->IsActiveSelf(); }

    void OnPress(bool isPressed) override;
    void DisposeObject() override;

private:
    void UpdateExplain();

    Ref<Sprite> m_SpriteOfBG;
    Ref<Sprite> m_SpriteOfIcon;
    Ref<Label> m_LabelOfName;
    Ref<Label> m_LabelOfLevel;
    Ref<Label> m_LabelOfExplain;
    Ref<Node> m_RootOfLock;
    Ref<Node> m_RootOfEffect;
    Ref<Node> m_RootOfInfo;
    Row<TalentInfoData> m_Data;

    BOOST_DESCRIBE_CLASS(UITalentSlot, (SObject), (), (),
                         (m_SpriteOfBG, m_SpriteOfIcon, m_LabelOfName, m_LabelOfLevel, m_LabelOfExplain, m_RootOfLock,
                          m_RootOfEffect, m_RootOfInfo))
};

/// The burst on the tile that has won.
class UITalentEffect final : public SObject {
public:
    void DisposeObject() override { ReturnToPool(); }

private:
    void PhysicsStep() override;

    Ref<ParticleSystem> m_Particle;

    BOOST_DESCRIBE_CLASS(UITalentEffect, (SObject), (), (), (m_Particle))
};

}  // namespace game
