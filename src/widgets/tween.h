#pragma once

#include <vector>

#include "engine/animation/ease.h"
#include "engine/scene/component.h"
#include "engine/scene/component_type.h"

namespace widgets {

/// Carries one value of its node from `from` to `to` while it is enabled. One that runs once switches itself off at the
/// end, so IsEnabled() says whether it is still under way.
class Tween : public engine::Component {
public:
    enum class kSTYLE { Once, Loop, PingPong };
    BOOST_DESCRIBE_NESTED_ENUM(kSTYLE, Once, Loop, PingPong)

    /// Goes back to `from`, with the delay still to come.
    void ResetToBeginning();
    /// ResetToBeginning, and enables it.
    void Restart();
    /// Takes the place of the template's `onFinished`. Null for no action at all.
    void SetOnFinished(engine::Action action);

    /// Seconds for one pass.
    float duration = 1;
    float delay = 0;
    engine::kEASE ease = engine::kEASE::Linear;
    kSTYLE style = kSTYLE::Once;
    /// Whether it goes on at time scale 0.
    bool realTime = false;
    /// Starts over whenever it comes into view, as a popup's entrance does. It then stays enabled at its end.
    bool replay = false;

protected:
    /// The share leaves 0..1 where the ease overshoots.
    virtual void Apply(float share) = 0;

    template <class T>
    static T Mix(const T& from, const T& to, float share) {
        return share == 1 ? to : from + (to - from) * share;
    }

private:
    void OnEnable() override;
    void AnimationStep() override;

    float Passes() const;
    void Sample();
    void Finish();

    std::vector<engine::Handler> onFinished;
    engine::Action m_OnFinished;
    double m_Elapsed = 0;
    bool m_IsWaitingForReplay = false;

    BOOST_DESCRIBE_CLASS(Tween, (engine::Component), (duration, delay, ease, style, realTime, replay, Restart), (),
                         (onFinished))
};

class TweenPosition final : public Tween {
public:
    engine::Vec2 from{0}, to{0};

private:
    void Apply(float share) override;

    BOOST_DESCRIBE_CLASS(TweenPosition, (Tween), (from, to), (), ())
};

class TweenScale final : public Tween {
public:
    /// Takes a node from its present scale to another in real time, with its own scale tween or a new one.
    static TweenScale& Begin(engine::Node& node, float seconds, engine::Vec2 scale);

    engine::Vec2 from{1}, to{1};

private:
    void Apply(float share) override;

    BOOST_DESCRIBE_CLASS(TweenScale, (Tween), (from, to), (), ())
};

/// In degrees, counter-clockwise.
class TweenRotation final : public Tween {
public:
    float from = 0, to = 0;

private:
    void Apply(float share) override;

    BOOST_DESCRIBE_CLASS(TweenRotation, (Tween), (from, to), (), ())
};

/// Fades the node's panel or else its widget, and with it all that is below the node.
class TweenAlpha final : public Tween {
public:
    float from = 0, to = 1;

private:
    void OnBind(engine::Binder& binder) override;
    void Apply(float share) override;

    BOOST_DESCRIBE_CLASS(TweenAlpha, (Tween), (from, to), (), ())
};

/// Tints the node's widget.
class TweenColor final : public Tween {
public:
    engine::Color from, to;

private:
    void OnBind(engine::Binder& binder) override;
    void Apply(float share) override;

    BOOST_DESCRIBE_CLASS(TweenColor, (Tween), (from, to), (), ())
};

}  // namespace widgets
