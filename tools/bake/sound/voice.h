#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "bake/source/value.h"

namespace bake {

inline constexpr int kSAMPLE_RATE = 44100;

using Samples = std::vector<float>;

size_t SampleCount(double seconds);

/// Hertz of a note such as "A4", "C#5" or "Bb2".
std::optional<double> NoteFrequency(std::string_view name);

/// One oscillator through two filters and an envelope. Effects and instruments are both stacks of these.
class Voice {
public:
    /// The keys are listed in docs/sound.md.
    explicit Voice(const Value& recipe);

    /// Adds the voice to `out`, which grows as needed. The note's frequency and length serve where the recipe gives
    /// none of its own.
    void Play(Samples& out, double start, double frequency = 440, double length = 0.1) const;

private:
    enum class kWAVE { Sine, Triangle, Square, Saw, Noise };

    /// A value that glides through its points, evenly to the ear, over the length of the sound.
    struct Sweep {
        double At(double progress) const;
        std::vector<double> points;
    };

    static Sweep ReadSweep(const Value* value);
    void Render(Samples& out, double start, const Sweep& pitch, double length) const;
    double Oscillate(double phase, double step) const;
    double Envelope(double time, double length) const;

    kWAVE m_Wave;
    Sweep m_Pitch, m_Lowpass, m_Highpass, m_Notes;
    double m_At, m_Length, m_Every, m_Gain, m_Ratio, m_Duty, m_Resonance, m_Drive;
    double m_Attack, m_Decay, m_Sustain, m_Release;
    int m_Repeat;
    std::vector<double> m_Vibrato, m_Tremolo, m_Fm;
};

std::vector<Voice> ReadVoices(const Value& list);

/// `echo: [seconds, feedback]`. The samples grow by the time that it takes to die away.
void AddEcho(Samples& samples, const Value* echo);

}  // namespace bake
