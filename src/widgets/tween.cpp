/*
 * Plays a value from its start to its end by the clock. AnimationStep adds the frame's time,
 * Passes turns the sum into a count of passes, Sample eases that into a share for the subclass's
 * Apply, and Finish ends a tween that runs once.
 */
#include "widgets/tween.h"

#include "engine/animation/clip.h"
#include "engine/scene/register.h"
#include "widgets/panel.h"
#include "widgets/widget.h"

namespace widgets {

REGISTER_COMPONENT(TweenPosition);
REGISTER_COMPONENT(TweenScale);
REGISTER_COMPONENT(TweenRotation);
REGISTER_COMPONENT(TweenAlpha);
REGISTER_COMPONENT(TweenColor);

void Tween::ResetToBeginning() {
    m_Elapsed = 0;
    m_IsWaitingForReplay = false;
    Apply(0);
}

void Tween::Restart() {
    ResetToBeginning();
    SetEnabled(true);
}

void Tween::SetOnFinished(Action action) {
    onFinished.clear();
    m_OnFinished = std::move(action);
}

void Tween::OnEnable() {
    // Without replay, enabling again goes on from the time already played.
    if (replay) return ResetToBeginning();
    Sample();
}

void Tween::AnimationStep() {
    if (m_IsWaitingForReplay) return;
    m_Elapsed += realTime ? Time::RealDelta() : Time::Delta();
    Sample();
    if (style == kSTYLE::Once && Passes() >= 1) Finish();
}

float Tween::Passes() const {
    const double played = m_Elapsed - delay;
    if (played <= 0) return 0;
    // Once the delay is over, a duration of 0 counts as done, which also keeps the division below
    // from zero.
    if (duration <= 0 || (style == kSTYLE::Once && played + Clip::kTOLERANCE >= duration)) return 1;
    // Two passes are one way there and back. With duration 2 and 3.5 seconds played this gives
    // 1.75, which Sample turns into 0.75 for Loop and 0.25 for PingPong.
    return static_cast<float>(std::fmod(played / duration, 2));
}

void Tween::Sample() {
    const float passes = Passes();
    const float progress = passes <= 1 ? passes : style == kSTYLE::PingPong ? 2 - passes : passes - 1;
    Apply(Ease(ease, progress));
}

void Tween::Finish() {
    // Set before the actions run, so that one of them may call Restart and have it last. With
    // replay the tween stays enabled but idle.
    m_IsWaitingForReplay = replay;
    SetEnabled(replay);

    // Copies, since an action may set the next one.
    const Action action = m_OnFinished;
    for (const Handler& handler : std::vector(onFinished)) handler();
    if (action) action();
}

void TweenPosition::Apply(float share) {
    GetNode().SetLocalPosition(Mix(from, to, share));
}

TweenScale& TweenScale::Begin(Node& node, float seconds, Vec2 scale) {
    // Read first, since a tween that is enabled writes its own scale to the node.
    const Vec2 present = node.LocalScale();
    auto* tween = node.GetComponent<TweenScale>();
    if (!tween) tween = &node.AddComponent<TweenScale>();

    tween->from = present;
    tween->to = scale;
    tween->duration = seconds;
    tween->delay = 0;
    tween->style = kSTYLE::Once;
    tween->realTime = true;
    tween->replay = false;
    tween->SetOnFinished(nullptr);
    tween->Restart();
    return *tween;
}

void TweenScale::Apply(float share) {
    GetNode().SetLocalScale(Mix(from, to, share));
}

void TweenRotation::Apply(float share) {
    GetNode().SetLocalRotation(Mix(from, to, share));
}

void TweenAlpha::OnBind(Binder& binder) {
    if (!GetComponent<Panel>() && !GetComponent<Widget>()) binder.Fail("there is no panel or widget to fade");
}

void TweenAlpha::Apply(float share) {
    const float alpha = Lerp(from, to, share);
    // With both on the node, the panel alone is faded.
    if (auto* panel = GetComponent<Panel>()) {
        panel->alpha = alpha;
    } else if (auto* widget = GetComponent<Widget>()) {
        widget->alpha = alpha;
    }
}

void TweenColor::OnBind(Binder& binder) {
    if (!GetComponent<Widget>()) binder.Fail("there is no widget to tint");
}

void TweenColor::Apply(float share) {
    if (auto* widget = GetComponent<Widget>()) widget->color = Lerp(from, to, share);
}

}  // namespace widgets
