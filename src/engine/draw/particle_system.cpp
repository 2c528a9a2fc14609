/*
 * Draws particles that are never stored: the clock tells which birth numbers can still be alive,
 * and each number, mixed with the seed, yields the same random traits in every picture. Restart
 * sets the clock and seed, AnimationStep moves the clock on and decides when the system ends, and
 * Draw lists the births. Play and Stop act on all the parts gathered in OnCreate, so they do
 * nothing before it has run.
 */
#include "engine/draw/particle_system.h"

#include "engine/core/random.h"
#include "engine/draw/canvas.h"
#include "engine/scene/register.h"

namespace engine {
namespace {

Vec2 Heading(float degrees) {
    return {std::cos(Radians(degrees)), std::sin(Radians(degrees))};
}

/// The value at `t`, from 0 to 1, of evenly spaced keys.
template <class T>
T Along(const std::vector<T>& keys, float t, const T& fallback) {
    if (keys.empty()) return fallback;
    // With three keys and t at 0.75 the place is 1.5, halfway between the last two. At t = 1 the
    // index is already the last, hence the limit on its successor.
    const float place = t * (keys.size() - 1);
    const auto index = static_cast<std::size_t>(place);
    return Lerp(keys[index], keys[std::min(index + 1, keys.size() - 1)], place - index);
}

/// A point of the shape, were it one unit across.
Vec2 PointIn(ParticleSystem::kSHAPE shape, RandomStream& random) {
    const float a = random.Float(0, 1), b = random.Float(0, 1);
    if (shape == ParticleSystem::kSHAPE::Box) return Vec2{a, b} - 0.5f;
    // The square root spreads points evenly over the disc. With b itself as the radius they would
    // crowd at the centre.
    return Heading(a * 360) * (shape == ParticleSystem::kSHAPE::Ring ? 0.5f : std::sqrt(b) / 2);
}

}  // namespace

REGISTER_COMPONENT(ParticleSystem);

void ParticleSystem::Play() {
    for (ParticleSystem* part : m_Parts) {
        if (part) part->Restart();
    }
}

void ParticleSystem::Stop() {
    for (ParticleSystem* part : m_Parts) {
        if (part) part->m_IsPlaying = false;
    }
}

bool ParticleSystem::IsPlaying() const {
    // A part that is switched off would never end.
    return m_IsPlaying || std::ranges::any_of(m_Parts, [](const ParticleSystem* part) {
               return part && part->IsRunning() && part->m_IsPlaying;
           });
}

float ParticleSystem::Time() const {
    const double elapsed = std::max(m_Clock - delay, 0.0);
    return static_cast<float>(loop ? std::fmod(elapsed, duration) : std::min<double>(elapsed, duration));
}

void ParticleSystem::OnBind(Binder& binder) {
    // Time and Draw divide by the duration, and DrawParticle divides by a life taken from the
    // range, so neither may be zero.
    if (duration < engine::Time::kFRAME) binder.Fail("the duration must be at least one frame");
    if (life.x <= 0 || life.y < life.x) binder.Fail("life must be [least, most], above 0");
    for (const std::string& frame : frames) RequireSprite(binder, atlas.get(), frame);
}

void ParticleSystem::OnCreate() {
    for (ParticleSystem* part : GetNode().GetComponentsInChildren<ParticleSystem>()) m_Parts.emplace_back(part);
    if (playOnShow) Play();
}

void ParticleSystem::OnShow() {
    playOnShow ? Play() : Stop();
}

void ParticleSystem::Restart() {
    m_IsPlaying = true;
    m_Clock = 0;
    // The old seed goes into the new one, so a replay looks different, and the node's id sets
    // systems on different nodes apart.
    m_Seed = RandomStream(m_Seed + GetNode().InstanceId()).Next();
}

void ParticleSystem::AnimationStep() {
    if (!m_IsPlaying) return;
    m_Clock += realTime ? engine::Time::RealDelta() : engine::Time::Delta();
    // A stream can bear a particle just before the duration ends, which may then live for the
    // longest life. A burst comes only at the start, so the two times overlap: with duration 1 and
    // life up to 0.5, the length is 1.5 with a stream and 1 without.
    const float length = rate > 0 ? duration + life.y : std::max(duration, life.y);
    m_IsPlaying = loop || m_Clock < delay + length;
}

void ParticleSystem::Draw(Canvas& canvas) const {
    const double now = m_Clock - delay;
    if (!m_IsPlaying || now < 0) return;

    // Only those born within the longest life can be alive. Bursts take the even numbers, the stream the odd ones.
    const double earliest = std::max(now - life.y, 0.0);
    // In a loop with duration 1 and longest life 0.5, at 2.3 the earliest birth is 1.8, so only
    // round 2 is drawn, at age 0.3. Without a loop only round 0 exists.
    const int lastRound = loop ? ToInt(now / duration) : 0;
    for (int round = ToInt(std::ceil(earliest / duration)); round <= lastRound; ++round) {
        const auto age = static_cast<float>(now - double{duration} * round);
        for (int i = 0; i < burst; ++i) DrawParticle(canvas, 2 * (std::uint64_t(round) * burst + i), age);
    }
    const double latest = loop ? now : std::min<double>(now, duration);
    // Particle i is born at i / rate. A rate of zero makes the limit zero, so nothing is drawn.
    for (int i = ToInt(std::ceil(earliest * rate)); i < latest * rate; ++i) {
        DrawParticle(canvas, 2 * std::uint64_t(i) + 1, static_cast<float>(now - i / double{rate}));
    }
}

void ParticleSystem::DrawParticle(Canvas& canvas, std::uint64_t number, float age) const {
    // The traits are drawn from this stream in a fixed order. A draw that happened only at some
    // ages would shift all later ones, and the particle would jump between pictures.
    RandomStream random(m_Seed ^ RandomStream(number).Next());
    const auto within = [&](Vec2 range) { return random.Float(range.x, range.y); };
    const auto anyOf = [&](const auto& list) { return random.Int(0, static_cast<int>(list.size()) - 1); };

    const float t = Clamp01(age / within(life));
    if (t >= 1) return;

    const Vec2 start = PointIn(shape, random);
    const Vec2 heading = Heading(outward ? AngleOf(start) : direction + spread * within({-0.5f, 0.5f}));
    const Vec2 velocity = heading * within(speed);
    const float slowed = std::exp(-drag * age);
    // Drag shrinks the velocity exponentially, and this is the distance covered by then. At speed
    // 100 with drag 2, one second covers about 43 instead of 100. Zero drag needs its own case to
    // avoid dividing by zero; gravity is not slowed.
    const Vec2 position = start * area + velocity * (drag > 0 ? (1 - slowed) / drag : age) + gravity * (age * age / 2);

    float angle = within(rotation);
    angle += within(spin) * age;
    // This is the derivative of the position above, so the two formulas must change together.
    if (alignToMotion) angle += AngleOf(velocity * slowed + gravity * age);
    const Vec2 across = Heading(angle) * within(scale) * Along(scaleOverLife, t, 1.f);
    const Color color = Along(colorOverLife, t, kWHITE) * (colors.empty() ? kWHITE : colors[anyOf(colors)]);

    const Canvas::Moved moved(canvas, {across, {-across.y, across.x}, position});
    if (frames.empty() || !atlas) return canvas.Fill(Rect::Around({0, 0}, {1, 1}), color);
    // The return above keeps t below 1, so the product stays below the number of frames. At t =
    // 0.6 with four frames it is 2.4, which means the third.
    const std::size_t frame = randomFrame ? anyOf(frames) : ToInt(double{t} * frames.size());
    if (const AtlasSprite* sprite = atlas->Find(frames[frame])) {
        canvas.Draw({atlas->GetTexture(), sprite->texels}, Rect::Around({0, 0}, sprite->PixelSize()), color);
    }
}

}  // namespace engine
