/*
 * Reads JSON into a described struct and writes it back, then hands the parser text that it has to
 * reject.
 */
#include "engine/core/record.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct Sample {
    int COUNT = 7;
    float RATE = 0.1f;
    std::int64_t DATE = 0;
    std::vector<int> LIST;
};
BOOST_DESCRIBE_STRUCT(Sample, (), (COUNT, RATE, DATE, LIST))

TEST(Records, AFieldThatDoesNotFitKeepsItsDefaultAndCostsNothingElse) {
    Sample sample;
    // 4294967296 is 2^32, too big for an int, and 1e99 is too big for a float, so both defaults
    // stay. DATE is 2^53 + 1, which would change if it passed through a double.
    FromJson(
        *Json::Parse(R"({"LIST": [1, "x", 3], "DATE": 9007199254740993, "RATE": 1e99, "COUNT": 4294967296, "NEW": 1})"),
        sample);
    EXPECT_EQ(ToJson(sample).Dump(), R"({"COUNT":7,"RATE":0.1,"DATE":9007199254740993,"LIST":[1,3]})");
}

TEST(Records, BrokenOrBottomlessJsonIsRefused) {
    // The last text is balanced, so its depth alone must get it refused.
    for (const std::string& text :
         {std::string(), std::string("{\"a\":"), std::string(100000, '[') + std::string(100000, ']')}) {
        EXPECT_FALSE(Json::Parse(text));
    }
}

}  // namespace
}  // namespace engine
