/*
 * Queues the steps that turn sound sources into finished audio, and does the work of those steps.
 * AddSoundSteps only lists the files; each step carries its own copies of the paths and reads the
 * recipes when it is called. Both kinds of step render first, then level, then encode, because the
 * gain depends on the peak of the whole mix, with the echo of an effect included.
 */
#include "bake/sound/sound_steps.h"

#include <algorithm>
#include <cmath>

#include "bake/sound/encode.h"
#include "bake/sound/score.h"
#include "bake/source/yaml.h"

namespace bake {
namespace {

// Loudness in decibels below full scale. A recipe's `level` is added to it.
constexpr double kEFFECT_LOUDNESS = -18;
constexpr double kMUSIC_LOUDNESS = -20;
constexpr double kHIGHEST_PEAK = 0.7;

/// Brings the loudest stretch of `window` samples to that loudness, as far as the peaks allow.
void Level(Samples& samples, size_t window, double decibels, const Value& recipe) {
    double energy = 0, mostEnergy = 0, peak = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        // A running sum of squares: the new sample enters and the one that leaves the window is
        // taken off, so one pass finds the loudest stretch.
        energy += std::pow(samples[i], 2) - (i >= window ? std::pow(samples[i - window], 2) : 0);
        mostEnergy = std::max(mostEnergy, energy);
        peak = std::max<double>(peak, std::abs(samples[i]));
    }
    if (peak == 0) recipe.Fail("this is silent");

    const double wanted = std::pow(10, (decibels + recipe.NumberOr("level", 0)) / 20);
    // A wanted -20 dB is 0.1. Where the loudest stretch has a root mean square of 0.05 that asks
    // for a gain of 2, but a peak of 0.5 allows only 0.7 / 0.5 = 1.4, and the smaller wins.
    const double gain = std::min(wanted / std::sqrt(mostEnergy / static_cast<double>(window)), kHIGHEST_PEAK / peak);
    for (float& sample : samples) sample *= static_cast<float>(gain);
}

Asset Effect(const Value& recipe) {
    recipe.AllowOnly("voices echo level");
    Samples samples;
    for (const Voice& voice : ReadVoices(recipe.At("voices"))) voice.Play(samples, 0);
    AddEcho(samples, recipe.Find("echo"));
    Level(samples, SampleCount(0.1), kEFFECT_LOUDNESS, recipe);
    return {"effect", "Sound/Effect/" + recipe.key + ".wav", EncodeWave(samples)};
}

Assets Effects(const Path& file) {
    Assets assets;
    const Value recipes = ReadYaml(file);
    for (const Value& recipe : recipes.AsMap()) assets.push_back(Effect(recipe));
    return assets;
}

Assets Music(const Path& file, const Path& instruments) {
    const Value score = ReadYaml(file);
    Samples samples = RenderScore(score, ReadYaml(instruments));
    // Stereo is interleaved, so a window of two seconds takes twice the sample count.
    Level(samples, 2 * SampleCount(2), kMUSIC_LOUDNESS, score);
    return {{"bgm", "Sound/BGM/" + file.stem().string() + ".ogg", EncodeVorbis(samples)}};
}

}  // namespace

void AddSoundSteps(const Content& content, Steps& steps) {
    const Path instruments = content.Everywhere("sound/instruments.yaml").back();
    for (const Path& file : ListFiles(content.Own("sound/music"), ".yaml")) {
        steps.push_back({file, {file, instruments}, [=] { return Music(file, instruments); }});
    }
    for (const Path& file : ListFiles(content.Own("sound/effects"), ".yaml")) {
        steps.push_back({file, {file}, [=] { return Effects(file); }});
    }
}

}  // namespace bake
