#pragma once

#include "framework/core/s_object.h"
#include "widgets/panel.h"

namespace game {

/// Covers a unit's coming or going, among the units on its own row. Its clip disposes it, which tells whoever waits.
class AppearanceEffect : public Kelvarine::SObject {
public:
    void SetDepth(int depth) { m_Panel->depth = depth; }
    /// Calls back once. A run that ends comes here too, so the callback must expect its unit to be gone.
    void DisposeObject() override;

protected:
    void Start(int depth, engine::Action endCallback);

private:
    engine::Ref<widgets::Panel> m_Panel;
    engine::Action m_EndCallback;

    BOOST_DESCRIBE_CLASS(AppearanceEffect, (Kelvarine::SObject), (), (), (m_Panel))
};

/// The rift that a boss leaves behind. The boss is back when it closes.
class BossTeleport final : public AppearanceEffect {
public:
    void UpdateUI(int depth, engine::Action endCallback) { Start(depth + 1, std::move(endCallback)); }
    BOOST_DESCRIBE_CLASS(BossTeleport, (AppearanceEffect), (), (), ())
};

/// The ring of light out of which a pet steps.
class PetSummonEffect final : public AppearanceEffect {
public:
    void UpdateUI(int depth, engine::Action endCallback) { Start(depth, std::move(endCallback)); }
    BOOST_DESCRIBE_CLASS(PetSummonEffect, (AppearanceEffect), (), (), ())
};

/// The smoke in which a summon or an evil ally goes.
class DestroySummon final : public AppearanceEffect {
    BOOST_DESCRIBE_CLASS(DestroySummon, (AppearanceEffect), (), (), ())
};

}  // namespace game
