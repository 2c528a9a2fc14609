#include "engine/assets/bundle.h"

#include <functional>

#include <gtest/gtest.h>

#include "support/zip_writer.h"

namespace engine {
namespace {

constexpr std::uint32_t kMEGABYTE = 1 << 20;

TEST(BundleReader, RefusesABundleWhoseEntriesWouldUnpackPastTheBounds) {
    const std::pair<std::string, std::function<void(ZipWriter&)>> cases[] = {
        {"too large", [](ZipWriter& zip) { zip.AddZeros("big.json", 4200000000); }},
        {"packed too densely", [](ZipWriter& zip) { zip.AddZeros("dense.json", 2 * kMEGABYTE); }},
        {"longer than it says", [](ZipWriter& zip) { zip.AddZeros("liar.json", 1024 * kMEGABYTE, 100); }},
    };
    for (const auto& [name, add] : cases) {
        ZipWriter zip;
        zip.AddStored("sane.json", "{}");
        add(zip);
        EXPECT_EQ(Bundle::Open(zip.Finish()), nullptr) << name;
    }

    ZipWriter zip;
    zip.AddStored("sane.json", "{}");
    zip.AddZeros("zeros.json", kMEGABYTE / 2);
    const auto bundle = Bundle::Open(zip.Finish());
    ASSERT_NE(bundle, nullptr);
    EXPECT_EQ(bundle->Read("zeros.json"), std::string(kMEGABYTE / 2, '\0'));
}

TEST(BundleReader, NeverReadsAnEntryPastTheSizeThatItsHeaderGives) {
    ZipWriter zip;
    zip.AddZeros("liar.json", 1024 * kMEGABYTE, 100);
    Bundle unchecked(zip.Finish());
    EXPECT_EQ(unchecked.Read("liar.json"), std::nullopt);
}

}  // namespace
}  // namespace engine
