/*
 * Tweens the target between its resting scale and a pressed one.
 */
#include "framework/layout/ui_button_scale.h"

#include "engine/scene/register.h"
#include "widgets/tween.h"

namespace Kelvarine {

REGISTER_COMPONENT(UIButtonScale);

void UIButtonScale::OnStart() {
    // OnPress calls this too, so the guard matters: a second pass could record a half-shrunk scale
    // as the resting one.
    if (std::exchange(mStarted, true)) return;
    if (!tweenTarget) tweenTarget = &GetNode();
    mScale = tweenTarget->LocalScale();
}

void UIButtonScale::OnPress(bool isPressed) {
    if (!IsRunning()) return;
    OnStart();
    if (tweenTarget) {
        TweenScale::Begin(*tweenTarget, duration, isPressed ? mScale * pressed : mScale).ease = kEASE::InOut;
    }
}

void UIButtonScale::OnDisable() {
    TweenScale* tween = mStarted && tweenTarget ? tweenTarget->GetComponent<TweenScale>() : nullptr;
    if (!tween) return;
    tween->SetEnabled(false);
    // A tween stopped midway would leave the button shrunk.
    tweenTarget->SetLocalScale(mScale);
}

}  // namespace Kelvarine
