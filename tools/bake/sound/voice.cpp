/*
 * Synthesizes sounds from recipes, sample by sample. A Voice reads and checks its recipe once;
 * Play then chooses the pitches and start times, and Render adds each sound to the shared buffer.
 * Filters, phase and noise live inside one Render call, so a Voice stays unchanged and can be
 * played again with other notes. AddEcho works on the finished mix, so it has to come after the
 * voices have been played.
 */
#include "bake/sound/voice.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <random>

namespace bake {
namespace {

constexpr double kTURN = 2 * std::numbers::pi;
constexpr double kSILENCE = 0.002;

/// A two-pole state-variable filter, which stays stable while its cut-off is swept.
class Filter {
public:
    struct Output {
        double low, high;
    };

    Output Step(double input, double cutoff, double resonance) {
        // The tangent is worked out again only when the cut-off moves. It grows without bound
        // towards half the sample rate, hence the cap at 0.45 of it, which is 19845 Hz.
        if (cutoff != m_Cutoff) m_G = std::tan(std::numbers::pi * std::min((m_Cutoff = cutoff) / kSAMPLE_RATE, 0.45));
        const double damping = 1 / resonance;
        // Solves for the high-pass output directly from the input and the two stored states, so
        // that no output has to wait a sample for its own feedback.
        const double high = (input - (damping + m_G) * m_Band - m_Low) / (1 + m_G * (damping + m_G));
        const double band = m_G * high + m_Band;
        const double low = m_G * band + m_Low;
        // The states take the second half of each integration step, after both outputs have used
        // the old ones.
        m_Band = band + m_G * high;
        m_Low = low + m_G * band;
        return {low, high};
    }

private:
    double m_Cutoff = 0, m_G = 0, m_Band = 0, m_Low = 0;
};

double Fraction(double x) {
    return x - std::floor(x);
}

/// A falling-edge saw whose jump is rounded over one sample, so that high notes do not alias.
double Saw(double phase, double step) {
    // The correction is -1 at phase 0 and nears 1 just below phase 1, so both sides of the jump
    // meet at 0.
    double rounding = 0;
    if (phase < step) rounding = -std::pow(phase / step - 1, 2);
    if (phase > 1 - step) rounding = std::pow((phase - 1) / step + 1, 2);
    return 2 * phase - 1 - rounding;
}

std::vector<double> ReadPair(const Value& recipe, std::string_view key) {
    const Value* pair = recipe.Find(key);
    return pair ? pair->AsNumbers(2) : std::vector<double>{};
}

}  // namespace

size_t SampleCount(double seconds) {
    // A negative time counts as 0, since it would not fit the unsigned result. 0.1 seconds are
    // 4410 samples.
    return static_cast<size_t>(std::lround(std::max(seconds, 0.0) * kSAMPLE_RATE));
}

std::optional<double> NoteFrequency(std::string_view name) {
    constexpr std::string_view kSCALE = "C.D.EF.G.A.B";
    if (name.size() < 2 || name.size() > 3 || name[0] < 'A' || name[0] > 'G') return std::nullopt;
    if (name.back() < '0' || name.back() > '9') return std::nullopt;
    if (name.size() == 3 && name[1] != '#' && name[1] != 'b') return std::nullopt;

    const int accidental = name.size() == 2 ? 0 : name[1] == '#' ? 1 : -1;
    // The place of a letter in the scale is its distance in semitones from C, with the dots as the
    // black keys. C5 gives 0 + 0 + 12 - 9 = 3 semitones above A4, about 523.25 Hz.
    const int fromA4 = static_cast<int>(kSCALE.find(name[0])) + accidental + 12 * (name.back() - '4') - 9;
    return 440 * std::exp2(fromA4 / 12.0);
}

// Needs at least one point, so callers check for an empty sweep first. Steps are equal ratios:
// halfway from 100 to 400 is 200. Past the end, as during the release, the last point holds.
double Voice::Sweep::At(double progress) const {
    if (points.size() == 1) return points[0];
    const double place = std::min(progress, 1.0) * static_cast<double>(points.size() - 1);
    // At the very end `place` is the last index, which has no successor, so the last segment is
    // used with an exponent of 1.
    const size_t from = std::min(static_cast<size_t>(place), points.size() - 2);
    return points[from] * std::pow(points[from + 1] / points[from], place - static_cast<double>(from));
}

Voice::Sweep Voice::ReadSweep(const Value* value) {
    Sweep sweep;
    if (!value) return sweep;
    for (const Value& point : value->IsList() ? value->items : std::vector{*value}) {
        // Tried as a note first, then as a number. A single value is treated as a list of one.
        const auto note = NoteFrequency(point.AsText());
        sweep.points.push_back(note ? *note : point.AsNumber());
        // Sweep::At divides by a point and raises the ratio to a power, which needs positive
        // values.
        if (sweep.points.back() <= 0) point.Fail("a frequency must be above 0");
    }
    return sweep;
}

Voice::Voice(const Value& recipe)
    : m_Pitch(ReadSweep(recipe.Find("pitch"))),
      m_Lowpass(ReadSweep(recipe.Find("lowpass"))),
      m_Highpass(ReadSweep(recipe.Find("highpass"))),
      m_Notes(ReadSweep(recipe.Find("notes"))),
      m_At(recipe.NumberOr("at", 0)),
      m_Length(recipe.NumberOr("length", 0)),
      m_Every(recipe.NumberOr("every", 0)),
      m_Gain(recipe.NumberOr("gain", 1)),
      m_Ratio(recipe.NumberOr("ratio", 1)),
      m_Duty(recipe.NumberOr("duty", 0.5)),
      m_Resonance(recipe.NumberOr("resonance", 0.8)),
      m_Drive(recipe.NumberOr("drive", 0)),
      m_Attack(recipe.NumberOr("attack", 0.002)),
      m_Decay(recipe.NumberOr("decay", 0)),
      m_Sustain(recipe.NumberOr("sustain", 0)),
      m_Release(recipe.NumberOr("release", 0.015)),
      m_Repeat(recipe.IntOr("repeat", 1)),
      m_Vibrato(ReadPair(recipe, "vibrato")),
      m_Tremolo(ReadPair(recipe, "tremolo")),
      m_Fm(ReadPair(recipe, "fm")) {
    recipe.AllowOnly(
        "wave pitch lowpass highpass notes at length every gain ratio duty resonance drive attack decay sustain "
        "release "
        "repeat vibrato tremolo fm");

    constexpr std::array<std::string_view, 5> kWAVES{"sine", "triangle", "square", "saw", "noise"};
    const auto wave = std::ranges::find(kWAVES, recipe.At("wave").AsText());
    if (wave == kWAVES.end()) recipe.At("wave").Fail("a wave is sine, triangle, square, saw or noise");
    // The index becomes the enumerator, so kWAVES and kWAVE must keep the same order.
    m_Wave = static_cast<kWAVE>(wave - kWAVES.begin());
    // All three are divisors, in Envelope and in the filter.
    if (m_Attack <= 0 || m_Release <= 0 || m_Resonance <= 0)
        recipe.Fail("attack, release and resonance must be above 0");
}

// The recipe's notes go before its pitch, and its pitch before the `frequency` passed in.
void Voice::Play(Samples& out, double start, double frequency, double length) const {
    std::vector<Sweep> pitches;
    for (const double note : m_Notes.points) pitches.push_back({{note}});
    if (pitches.empty()) pitches.push_back(m_Pitch.points.empty() ? Sweep{{frequency}} : m_Pitch);

    // Three notes with a repeat of 2 make six sounds, each `every` seconds after the one before;
    // with an `every` of 0 they sound together. A negative repeat must become 0 before it meets
    // the unsigned size.
    for (size_t i = 0; i < pitches.size() * std::max(m_Repeat, 0); ++i) {
        Render(out, start + m_At + m_Every * static_cast<double>(i), pitches[i % pitches.size()],
               m_Length > 0 ? m_Length : length);
    }
}

void Voice::Render(Samples& out, double start, const Sweep& pitch, double length) const {
    const size_t first = SampleCount(start);
    // The release rings on after `length`, so it needs room of its own.
    const size_t count = SampleCount(length + m_Release);
    out.resize(std::max(out.size(), first + count));

    // Seeded from position and size alone, so the same recipe bakes to the same noise each time.
    std::minstd_rand noise(first + count + 1);
    Filter lowpass, highpass;
    double turns = 0;
    for (size_t i = 0; i < count; ++i) {
        const double time = static_cast<double>(i) / kSAMPLE_RATE;
        const double progress = time / length;
        const double envelope = Envelope(time, length);

        // In turns per sample: 441 Hz is 0.01.
        double step = pitch.At(progress) * m_Ratio / kSAMPLE_RATE;
        // As a player's does, the vibrato sets in after the note has begun.
        if (!m_Vibrato.empty()) {
            // The first number is the rate in hertz, the second the depth in semitones, reached
            // after 0.2 seconds.
            step *= std::exp2(std::sin(kTURN * m_Vibrato[0] * time) * m_Vibrato[1] * std::min(time * 5, 1.0) / 12);
        }
        // Adding up steps, rather than multiplying time by frequency, keeps the wave unbroken
        // while the pitch moves.
        turns += step;
        // The modulator runs at a multiple of the voice's own pitch. Its depth is in radians,
        // converted here to turns, and follows the envelope, so the tone grows plainer as it
        // fades.
        const double bend = m_Fm.empty() ? 0 : std::sin(kTURN * turns * m_Fm[0]) * m_Fm[1] * envelope / kTURN;

        double sample = m_Wave == kWAVE::Noise ? 2.0 * static_cast<double>(noise()) / noise.max() - 1
                                               : Oscillate(Fraction(turns + bend), step);
        if (!m_Lowpass.points.empty()) sample = lowpass.Step(sample, m_Lowpass.At(progress), m_Resonance).low;
        if (!m_Highpass.points.empty()) sample = highpass.Step(sample, m_Highpass.At(progress), m_Resonance).high;
        // Comes after the filters, so the overtones it adds are not filtered away.
        if (m_Drive > 0) sample = std::tanh(sample * m_Drive);
        // Starts at full volume; a depth of 0.4 swings between 1 and 0.6.
        if (!m_Tremolo.empty()) sample *= 1 - m_Tremolo[1] * (0.5 - 0.5 * std::cos(kTURN * m_Tremolo[0] * time));
        out[first + i] += static_cast<float>(sample * envelope * m_Gain);
    }
}

double Voice::Oscillate(double phase, double step) const {
    switch (m_Wave) {
        case kWAVE::Triangle: return 4 * std::abs(Fraction(phase + 0.75) - 0.5) - 1;
        // The difference of two shifted saws is a pulse with both edges rounded. A duty of 0.25
        // gives 1.5 for a quarter of the turn and -0.5 for the rest, which averages 0.
        case kWAVE::Square: return Saw(phase, step) - Saw(Fraction(phase + m_Duty), step);
        case kWAVE::Saw: return Saw(phase, step);
        default: return std::sin(kTURN * phase);
    }
}

double Voice::Envelope(double time, double length) const {
    const double rise = std::min(time / m_Attack, 1.0);
    // Without a decay this stays at 1, and the sustain level then has no effect.
    const double fall = m_Decay > 0 ? std::exp(-std::max(time - m_Attack, 0.0) / m_Decay) : 1;
    // Falls from 1 at `length` to 0 at `length` plus the release, where Render stops.
    const double release = std::clamp(1 - (time - length) / m_Release, 0.0, 1.0);
    return rise * (m_Sustain + (1 - m_Sustain) * fall) * release;
}

std::vector<Voice> ReadVoices(const Value& list) {
    return {list.AsList().begin(), list.AsList().end()};
}

void AddEcho(Samples& samples, const Value* echo) {
    if (!echo) return;
    const std::vector<double> values = echo->AsNumbers(2);
    const size_t delay = SampleCount(values[0]);
    const double feedback = values[1];
    // A delay of 0 would make a sample feed on itself, and a feedback of 1 would never die away.
    if (delay == 0 || feedback <= 0 || feedback > 0.9) echo->Fail("an echo needs a delay, and a feedback up to 0.9");

    // Counts the repeats until they sink to about kSILENCE: a feedback of 0.5 gives 8.97, cut to 8
    // delays.
    samples.resize(samples.size() + delay * static_cast<size_t>(std::log(kSILENCE) / std::log(feedback)));
    // Runs forwards over samples that already hold their echo, which is what makes the echo
    // repeat.
    for (size_t i = delay; i < samples.size(); ++i) samples[i] += samples[i - delay] * static_cast<float>(feedback);
}

}  // namespace bake
