/*
 * Shows one hit as a pooled number, with colour and clip chosen by whether it was critical.
 */
#include "battle/screens/hud/ui_damage.h"

#include "battle/manager/battle_pools.h"
#include "battle/screens/hud/random_nudge.h"
#include "data/template_paths.h"
#include "engine/scene/register.h"

namespace game {

REGISTER_COMPONENT(UIDamage);
REGISTER_BATTLE_POOL(UIDamage, Constants::kPREFAB_UI_INGAME_DAMAGE, 5);

void UIDamage::UpdateUI(int damage, bool isCritical) {
    m_Label->text = std::to_string(damage);
    m_Label->color = isCritical ? kCRITICAL_COLOR : kDEFAULT_COLOR;
    m_Animation->Play(isCritical ? kANIMATION::CriticalDamage : kANIMATION::Damage);

    // The number is left on the field before it is shifted, so the random offset applies to its
    // place there.
    LeaveOnField(*this);
    GetNode().SetLocalPosition(GetNode().LocalPosition() + RandomNudge(GetNode(), kSCATTER));
    Show();
}

}  // namespace game
