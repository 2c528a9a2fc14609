/*
 * Renders a written score to interleaved stereo that can be played in a loop. Each track's text is
 * read into a `Line` of notes timed in bars, played by the voices of its instrument, given its
 * echo and mixed into the common buffer. Time becomes seconds only in `Perform`, so the tempo has
 * no effect on reading.
 */
#include "bake/sound/score.h"

#include <cmath>
#include <iterator>
#include <numbers>
#include <sstream>

namespace bake {
namespace {

constexpr double kBEATS_PER_BAR = 4;

/// Times are in bars.
struct Note {
    // A rest is a note without frequencies.
    double start;
    double length;
    std::vector<double> frequencies;
};

struct Line {
    std::vector<Note> notes;
    int bars = 0;
};

std::vector<std::string> Words(const std::string& text) {
    std::istringstream stream(text);
    return {std::istream_iterator<std::string>(stream), {}};
}

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::istringstream stream(text);
    for (std::string piece; std::getline(stream, piece, separator);) pieces.push_back(piece);
    return pieces;
}

/// A bar is shared evenly among its words: a note, a chord, "x" for a drum, "-" to hold and "." to rest.
void AddBar(Line& line, const std::vector<std::string>& words, const Value& phrase) {
    const double step = 1.0 / static_cast<double>(words.size());
    // The old count is the start of this bar, and the line is one bar longer afterwards.
    double start = line.bars++;
    for (const std::string& word : words) {
        if (word == "-") {
            if (line.notes.empty()) phrase.Fail("there is no note to hold");
            // The last note may be from the bar before, so a hold can cross the bar line. After a
            // rest it lengthens the rest.
            line.notes.back().length += step;
        } else {
            Note& note = line.notes.emplace_back(Note{start, step});
            // A rest splits into no names but still adds its note, or a following `-` would
            // lengthen the note before it.
            for (const std::string& name : Split(word == "." ? "" : word, '+')) {
                const auto frequency = NoteFrequency(name == "x" ? "A4" : name);
                if (!frequency) phrase.Fail("\"" + name + "\" is not a note");
                note.frequencies.push_back(*frequency);
            }
        }
        start += step;
    }
}

/// `play` lists phrases by name; "name*4" repeats one.
Line ReadLine(const Value& play, const Value& phrases) {
    Line line;
    for (const std::string& word : Words(play.AsText())) {
        const std::vector<std::string> parts = Split(word, '*');
        const Value* phrase = phrases.Find(parts[0]);
        if (!phrase) play.Fail("there is no phrase \"" + parts[0] + "\"");

        // A count of zero or less leaves the phrase out. The count carries the place of `play`, so
        // that a bad one can be reported there.
        for (int left = parts.size() > 1 ? Value::Text(parts[1], play.where).AsInt() : 1; left > 0; --left) {
            for (const std::string& bar : Split(phrase->AsText(), '|')) {
                // Pieces without words are skipped, so a `|` at the start or end of a phrase adds
                // no bar.
                if (const auto words = Words(bar); !words.empty()) AddBar(line, words, *phrase);
            }
        }
    }
    return line;
}

Samples Perform(const Line& line, const std::vector<Voice>& instrument, double secondsPerBar) {
    Samples samples;
    for (const Note& note : line.notes) {
        for (const double frequency : note.frequencies) {
            for (const Voice& voice : instrument) {
                voice.Play(samples, note.start * secondsPerBar, frequency, note.length * secondsPerBar);
            }
        }
    }
    return samples;
}

// Adds a mono track to the stereo buffer. Pan runs from -1 to 1 and becomes a quarter circle: -1
// gives the left side alone, 1 the right, and 0 about 0.707 to each, which keeps the power the
// same across the range.
void MixRound(Samples& stereo, const Samples& track, double gain, double pan) {
    const double angle = (pan + 1) * std::numbers::pi / 4;
    const auto left = static_cast<float>(gain * std::cos(angle));
    const auto right = static_cast<float>(gain * std::sin(angle));
    for (size_t i = 0; i < track.size(); ++i) {
        // The index wraps, so sound that rings on past the last bar is added to the beginning,
        // where the loop carries on. `stereo` must not be empty, as its size is the divisor.
        stereo[2 * i % stereo.size()] += track[i] * left;
        stereo[(2 * i + 1) % stereo.size()] += track[i] * right;
    }
}

}  // namespace

Samples RenderScore(const Value& score, const Value& instruments) {
    score.AllowOnly("tempo bars level phrases tracks");
    const int bars = score.At("bars").AsInt();
    const double tempo = score.At("tempo").AsNumber();
    if (bars < 1 || tempo < 1) score.Fail("a score needs bars and a tempo");
    // At a tempo of 120 a bar lasts 4 * 60 / 120 = 2 seconds.
    const double secondsPerBar = kBEATS_PER_BAR * 60 / tempo;

    Samples stereo(2 * SampleCount(bars * secondsPerBar));
    for (const Value& track : score.At("tracks").AsList()) {
        track.AllowOnly("instrument play gain pan echo");
        const Value* instrument = instruments.Find(track.At("instrument").AsText());
        if (!instrument) track.At("instrument").Fail("there is no such instrument");
        const Line line = ReadLine(track.At("play"), score.At("phrases"));
        // Every track must fill the score exactly, because extra bars would wrap round onto the
        // first ones.
        if (line.bars != bars) track.At("play").Fail("this track has " + std::to_string(line.bars) + " bars");

        Samples samples = Perform(line, ReadVoices(*instrument), secondsPerBar);
        // The echo comes before the mixing, so whatever it adds past the end wraps round as well.
        AddEcho(samples, track.Find("echo"));
        MixRound(stereo, samples, track.NumberOr("gain", 1), track.NumberOr("pan", 0));
    }
    return stereo;
}

}  // namespace bake
