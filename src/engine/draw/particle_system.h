#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/draw/atlas.h"
#include "engine/draw/drawable.h"

namespace engine {

/// Sparks, smoke and the like, which move with their node. Only a clock runs: each particle is worked out from its
/// number and its age when it is drawn, with random numbers of its own, so no battle depends on how an effect looks.
///
/// It starts afresh when its own node is shown. The systems that its template puts below it are parts of the same
/// effect: they start, stop and count as playing with it.
///
/// A field that is a pair called a range takes [least, most], or one number.
class ParticleSystem final : public Drawable {
public:
    enum class kSHAPE { Box, Disc, Ring };
    BOOST_DESCRIBE_NESTED_ENUM(kSHAPE, Box, Disc, Ring)

    void Play();
    /// Ends at once, with every particle.
    void Stop();
    /// Until the duration is over and the last particle can have died.
    bool IsPlaying() const;
    /// Seconds into the duration, where it stays or, in a loop, starts again.
    float Time() const;
    float Duration() const { return duration; }

    /// Cuts the particles to a rectangle of the world.
    void SetClipArea(std::optional<Rect> area) { m_ClipArea = area; }

    void Draw(Canvas& canvas) const override;
    std::optional<Rect> WorldClip() const override { return m_ClipArea; }

    // When they are born.
    float duration = 1;
    float delay = 0;
    bool loop = false;
    bool playOnShow = true;
    bool realTime = false;
    int burst = 0;    // at the start of each duration
    float rate = 0;   // a second, throughout it
    Vec2 life{0.5f};  // range

    // Where, and how they move. Angles are degrees counter-clockwise from the right.
    kSHAPE shape = kSHAPE::Box;
    Vec2 area{0};
    float direction = 90;
    float spread = 360;
    bool outward = false;  // away from the centre, in place of the two above
    Vec2 speed{0};         // range
    Vec2 gravity{0};
    float drag = 0;
    Vec2 rotation{0};  // range
    Vec2 spin{0};      // range
    bool alignToMotion = false;

    // How they look. Without frames a particle is a square of one unit.
    std::shared_ptr<Atlas> atlas;
    std::vector<std::string> frames;  // shown in turn over its life
    bool randomFrame = false;
    Vec2 scale{1};  // range
    std::vector<float> scaleOverLife;
    std::vector<Color> colors;  // each particle takes one
    std::vector<Color> colorOverLife;

private:
    void OnBind(Binder& binder) override;
    void OnCreate() override;
    void OnShow() override;
    void AnimationStep() override;

    void Restart();
    void DrawParticle(Canvas& canvas, std::uint64_t number, float age) const;

    bool m_IsPlaying = false;
    double m_Clock = 0;
    std::uint64_t m_Seed = 0;
    std::optional<Rect> m_ClipArea;
    std::vector<Ref<ParticleSystem>> m_Parts;  // this system too

    BOOST_DESCRIBE_CLASS(ParticleSystem, (Drawable),
                         (duration, delay, loop, playOnShow, realTime, burst, rate, life, shape, area, direction,
                          spread, outward, speed, gravity, drag, rotation, spin, alignToMotion, atlas, frames,
                          randomFrame, scale, scaleOverLife, colors, colorOverLife, Play, Stop),
                         (), ())
};

}  // namespace engine
