// The rules themselves are the game's own (data/table_check.h), which plays no downloaded set that breaks one.

#include <gtest/gtest.h>

#include "content_checks/shipped_content.h"

namespace game::content_checks {
namespace {

TEST(Tables, TheShippedOnesKeepEveryRuleOfTheGame) {
    EXPECT_EQ(ShippedContent::Get().faults, std::vector<std::string>());
}

}  // namespace
}  // namespace game::content_checks
