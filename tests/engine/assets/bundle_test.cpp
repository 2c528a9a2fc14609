/*
 * Builds zip archives in memory and checks which of them Bundle::Open takes and which it answers
 * with null. Wave and the two small helpers below it write sound files whose headers may disagree
 * with their contents. The refusal tests add one bad entry to an archive of good ones, and then
 * show that good entries alone are accepted. The later tests open a bundle from a file on disk,
 * and call Read on a bundle that did not go through Open.
 */
#include "engine/assets/bundle.h"

#include <filesystem>
#include <functional>

#include <gtest/gtest.h>

#include "engine/audio/audio_clip.h"
#include "engine/core/files.h"
#include "engine/core/temp_folder.h"
#include "support/hostile_media.h"
#include "support/zip_writer.h"

namespace engine {
namespace {

using namespace hostile_media;

constexpr std::uint32_t kMEGABYTE = 1 << 20;

using detail::PutLittleEndian;

/// A wave file of silence, by default at one byte a sample in one channel. Its header may give another byte rate than
/// the true one, and other chunks may come before its own.
struct WaveOf {
    std::uint32_t rate = 0;
    std::uint32_t samples = 0;
    std::uint32_t channels = 1;
    std::uint32_t bits = 8;
    // Zero stands for the true rate, which Wave works out from the other fields.
    std::uint32_t byteRate = 0;
    // Whole chunks, each with its own name and size, that go between the "WAVE" mark and the "fmt
    // " chunk.
    std::string before;
};

std::string Wave(const WaveOf& of) {
    // The bytes of one sample over all channels: 1 by default, and 4 for two channels of 16 bits.
    const std::uint32_t frameBytes = of.channels * of.bits / 8;
    std::string chunks = of.before + "fmt ";
    PutLittleEndian(chunks, 16, 4);
    PutLittleEndian(chunks, 1, 2);  // plain samples
    PutLittleEndian(chunks, of.channels, 2);
    PutLittleEndian(chunks, of.rate, 4);
    PutLittleEndian(chunks, of.byteRate == 0 ? of.rate * frameBytes : of.byteRate, 4);
    PutLittleEndian(chunks, frameBytes, 2);
    PutLittleEndian(chunks, of.bits, 2);
    chunks += "data";
    PutLittleEndian(chunks, of.samples * frameBytes, 4);
    // Samples of 8 bits are unsigned, so their silence is the middle value 0x80. Wider ones are
    // signed, and theirs is zero.
    chunks += std::string(std::size_t{of.samples} * frameBytes, of.bits == 8 ? '\x80' : '\0');
    std::string wave = "RIFF";
    // The size in a RIFF header leaves out its own first 8 bytes but counts the "WAVE" mark, hence
    // the 4. With 4 samples at the defaults the chunks take 36 bytes, the header says 40 and the
    // file has 48.
    PutLittleEndian(wave, static_cast<std::uint32_t>(chunks.size() + 4), 4);
    return wave + "WAVE" + chunks;
}

/// A chunk that the decoder skips, which holds what looks like the data of a short sound.
std::string ChunkWithAShortSound() {
    std::string chunk = "LIST";
    // The 12 bytes are the inner mark, its size and 4 samples. A reader that steps from chunk to
    // chunk by size passes over them, while one that searches for the text "data" would stop here.
    PutLittleEndian(chunk, 12, 4);
    chunk += "data";
    PutLittleEndian(chunk, 4, 4);
    return chunk + "\x80\x80\x80\x80";
}

/// An Ogg page at the end of a Vorbis file that claims to complete no sample past the first.
std::string PageThatClaimsLittle() {
    // The length is given because the text holds a zero byte, at which a plain literal would end.
    // The 4 marks the last page of a stream.
    std::string page("OggS\0\4", 6);
    // The sample position takes 8 bytes, low half first, so the two writes together say 1.
    PutLittleEndian(page, 1, 4);
    PutLittleEndian(page, 0, 4);
    // Serial number, page number, checksum and a segment count of zero fill the page header up to
    // its 27 bytes.
    return page + std::string(13, '\0');
}

TEST(BundleReader, RefusesABundleWhoseEntriesWouldUnpackPastTheBounds) {
    const std::pair<std::string, std::function<void(ZipWriter&)>> cases[] = {
        {"too large", [](ZipWriter& zip) { zip.AddZeros("big.json", 4200000000); }},
        {"packed too densely", [](ZipWriter& zip) { zip.AddZeros("dense.json", 2 * kMEGABYTE); }},
        {"longer than it says", [](ZipWriter& zip) { zip.AddZeros("liar.json", 1024 * kMEGABYTE, 100); }},
    };
    for (const auto& [name, add] : cases) {
        ZipWriter zip;
        // A good entry comes first, so a null result shows that one bad entry refuses the whole
        // archive.
        zip.AddStored("sane.json", "{}");
        add(zip);
        EXPECT_EQ(Bundle::Open(zip.Finish()), nullptr) << name;
    }

    ZipWriter zip;
    zip.AddStored("sane.json", "{}");
    // Zeros pack very tightly as well, yet half a megabyte of them is accepted where two megabytes
    // are refused above.
    zip.AddZeros("zeros.json", kMEGABYTE / 2);
    const auto bundle = Bundle::Open(zip.Finish());
    ASSERT_NE(bundle, nullptr);
    EXPECT_EQ(bundle->Read("zeros.json"), std::string(kMEGABYTE / 2, '\0'));
}

TEST(BundleReader, RefusesABundleWhosePicturesOrEffectsWouldDecodePastTheBounds) {
    constexpr std::uint32_t kSIDE = 2048;  // a picture of the most pixels
    constexpr std::uint32_t kRATE = 100;
    // At 100 one-byte samples a second, even the longest effect allowed makes a small file.
    constexpr auto kEFFECT_SAMPLES = static_cast<std::uint32_t>(Bundle::kMOST_EFFECT_SECONDS * kRATE);
    static_assert(std::uint64_t{kSIDE} * kSIDE == Bundle::kMOST_PICTURE_PIXELS);
    // Four full pictures use up the total exactly, so in the cases below a fifth of a single pixel
    // goes over it.
    static_assert(4 * Bundle::kMOST_PICTURE_PIXELS == Bundle::kMOST_PIXELS);
    // A moment of an effect at the most samples that one may have.
    static const WaveOf kRICHEST{.rate = Bundle::kMOST_EFFECT_RATE,
                                 .samples = Bundle::kMOST_EFFECT_RATE / 10,
                                 .channels = Bundle::kMOST_EFFECT_CHANNELS,
                                 .bits = Bundle::kMOST_EFFECT_BITS};
    // Raises one field of the richest effect and leaves the rest at their bounds, so that only
    // this field can be the reason for a refusal. The lambda can use kRICHEST without a capture
    // because it is static.
    const auto richer = [](std::uint32_t WaveOf::*field, std::uint32_t more) {
        WaveOf richer = kRICHEST;
        richer.*field += more;
        return Wave(richer);
    };
    // Entries that sit right at the bounds. Each case starts from them, and the end of the test
    // shows that they pass by themselves.
    const auto sane = [&](ZipWriter& zip) {
        zip.AddStored("sane.json", "{}");
        for (int i = 0; i < 4; ++i) zip.AddStored("Atlas/Full" + std::to_string(i) + ".png", PictureThatLies(kSIDE));
        zip.AddStored("Sound/Effect/Long.wav", Wave({.rate = kRATE, .samples = kEFFECT_SAMPLES}));
        zip.AddStored("Sound/Effect/Rich.wav", Wave(kRICHEST));
        zip.AddStored("Sound/BGM/Main.ogg", Silence(600, 2000));  // music is decoded as it plays
    };
    const std::pair<std::string, std::function<void(ZipWriter&)>> cases[] = {
        {"a picture of too many pixels",
         [](ZipWriter& zip) { zip.AddStored("Atlas/Big.png", PictureThatLies(kSIDE + 1)); }},
        {"pictures of too many pixels together",
         [](ZipWriter& zip) { zip.AddStored("Atlas/OneMore.png", PictureThatLies(1)); }},
        {"an effect that lasts too long",
         [](ZipWriter& zip) {
             zip.AddStored("Sound/Effect/Long2.wav", Wave({.rate = kRATE, .samples = kEFFECT_SAMPLES + 1}));
         }},
        {"an effect whose byte rate understates it",
         [](ZipWriter& zip) {
             // The 1000 bytes of data at the stated 100000 bytes a second would last 0.01 seconds,
             // but at 100 samples a second they play for 10.
             zip.AddStored("Sound/Effect/Fast.wav",
                           Wave({.rate = kRATE, .samples = 10 * kRATE, .byteRate = 1000 * kRATE}));
         }},
        {"an effect that hides its data behind a short sound",
         [](ZipWriter& zip) {
             // The 4 bytes in the skipped chunk would last 0.04 seconds, and the real data behind
             // them lasts 10.
             zip.AddStored("Sound/Effect/Hidden.wav",
                           Wave({.rate = kRATE, .samples = 10 * kRATE, .before = ChunkWithAShortSound()}));
         }},
        {"an effect at too high a rate",
         [&](ZipWriter& zip) { zip.AddStored("Sound/Effect/Fine.wav", richer(&WaveOf::rate, 1)); }},
        {"an effect of too many channels",
         [&](ZipWriter& zip) { zip.AddStored("Sound/Effect/Wide.wav", richer(&WaveOf::channels, 1)); }},
        {"an effect of too many bits a sample",
         [&](ZipWriter& zip) { zip.AddStored("Sound/Effect/Deep.wav", richer(&WaveOf::bits, 8)); }},
        {"a Vorbis effect that lasts too long",
         [](ZipWriter& zip) {
             zip.AddStored("Sound/Effect/Quiet.wav", Silence(Bundle::kMOST_EFFECT_SECONDS + 1, 2000));
         }},
        {"a Vorbis effect, whose pages may claim what they like",
         [](ZipWriter& zip) {
             // Shorter than the bound and still refused, so length alone does not decide for
             // Vorbis data among the effects.
             zip.AddStored("Sound/Effect/Vorbis.wav", Silence(Bundle::kMOST_EFFECT_SECONDS - 1, 2000));
         }},
        {"a Vorbis effect whose last page understates it",
         [](ZipWriter& zip) { zip.AddStored("Sound/Effect/Quiet.wav", Silence(60, 2000) + PageThatClaimsLittle()); }},
    };
    for (const auto& [name, add] : cases) {
        ZipWriter zip;
        sane(zip);
        add(zip);
        EXPECT_EQ(Bundle::Open(zip.Finish()), nullptr) << name;
    }

    // Without this check the cases above would prove nothing, since a fault in the shared entries
    // would refuse every archive.
    ZipWriter zip;
    sane(zip);
    EXPECT_NE(Bundle::Open(zip.Finish()), nullptr);
}

TEST(BundleReader, TakesAFileCutShortAfterItsFirstMarkForNoSound) {
    const std::string cut[] = {"RIFF", std::string("RIFF\0\0\0", 7), "RIFF\0\0\0\0WAV", "OggS",
                               "OggS" + std::string(20, '\0')};
    for (const std::string& bytes : cut) {
        SCOPED_TRACE(bytes.size());
        EXPECT_FALSE(AudioClip::IsWave(bytes));
        // No value, rather than a length of zero, tells a sound that cannot be measured from one
        // that is merely short.
        EXPECT_EQ(AudioClip::ReadLength(bytes), std::nullopt);

        ZipWriter zip;
        zip.AddStored("Sound/Effect/Cut.wav", bytes);
        EXPECT_EQ(Bundle::Open(zip.Finish()), nullptr);
    }
}

TEST(BundleReader, ReadsAFileAsItWasOpenedWhateverBecomesOfItAndHoldsItToTheSameBounds) {
    const TempFolder folder;
    const std::string path = folder.Path("bundle");
    // Each call writes over the same path. The check inside is an EXPECT because an ASSERT returns
    // without a value, which a lambda that returns a bundle does not allow.
    const auto open = [&](const std::string& bytes) {
        EXPECT_TRUE(WriteFile(path, bytes));
        return Bundle::Open(FileStream(std::fopen(path.c_str(), "rb")));
    };
    ZipWriter bomb;
    bomb.AddZeros("big.json", 4200000000);
    EXPECT_EQ(open(bomb.Finish()), nullptr);
    EXPECT_EQ(open(""), nullptr);

    ZipWriter first, second;
    first.AddStored("rules.json", "first");
    second.AddStored("rules.json", "second");
    const auto bundle = open(first.Finish());
    ASSERT_NE(bundle, nullptr);
    // The path now leads to other contents, so a bundle that opened it again by name would read
    // "second".
    ASSERT_TRUE(WriteFile(path, second.Finish()));
    EXPECT_EQ(bundle->Read("rules.json"), "first");
    std::filesystem::remove(path);
    EXPECT_EQ(bundle->Read("rules.json"), "first");
    EXPECT_EQ(bundle->Names(), std::vector<std::string>{"rules.json"});
}

TEST(BundleReader, NeverReadsAnEntryPastTheSizeThatItsHeaderGives) {
    ZipWriter zip;
    zip.AddZeros("liar.json", 1024 * kMEGABYTE, 100);
    // The constructor is called directly because Open refuses this very entry in the first test.
    // Read has to hold to the stated 100 bytes by itself, and it gives no value instead of a
    // shortened text.
    Bundle unchecked(zip.Finish());
    EXPECT_EQ(unchecked.Read("liar.json"), std::nullopt);
}

}  // namespace
}  // namespace engine
