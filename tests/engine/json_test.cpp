#include "engine/core/json.h"

#include <algorithm>

#include <fmt/core.h>
#include <gtest/gtest.h>

namespace engine {
namespace {

/// `{"member0":0,"member1":1,…}`.
std::string ObjectOf(int count) {
    std::string text = "{";
    for (int i = 0; i < count; ++i) text += fmt::format(R"({}"member{}":{})", i > 0 ? "," : "", i, i);
    return text + "}";
}

// A server may send an object as large as its bound lets it. Were each member compared with those before it, this
// would take hours, and the suite's time limit would end it.
TEST(Json, AnObjectOfAMillionMembersIsReadWholeInItsOrderAndEachMemberFoundByName) {
    constexpr int kCOUNT = 1'000'000;
    Json object = Json::Parse(ObjectOf(kCOUNT)).value();
    ASSERT_EQ(object.Members().size(), kCOUNT);
    for (const int i : {0, 1, 7, 8, 500'000, kCOUNT - 1}) {
        EXPECT_EQ(object.Members()[i].first, fmt::format("member{}", i));
        EXPECT_EQ(object[fmt::format("member{}", i)].AsInt(-1), i);
    }
    EXPECT_EQ(object.Find("member"), nullptr);
    EXPECT_EQ(object.Find(fmt::format("member{}", kCOUNT)), nullptr);

    for (int i = 0; i < kCOUNT; i += 2) object.Set(fmt::format("member{}", i), -i);
    object.Set("last", true);
    ASSERT_EQ(object.Members().size(), kCOUNT + 1);
    EXPECT_EQ(object["member999998"].AsInt(), -999998);
    EXPECT_EQ(object["member999999"].AsInt(), 999999);
    EXPECT_EQ(object.Members().back().first, "last");
}

// Small objects are searched from the first member and large ones through an index, and both must agree.
TEST(Json, ANameGivenTwiceKeepsItsFirstPlaceAndItsLastValue) {
    for (const int count : {2, 7, 8, 9, 100}) {
        SCOPED_TRACE(count);
        std::string text = ObjectOf(count);
        text.insert(text.size() - 1, R"(,"member1":"again","member0":[])");
        const Json read = Json::Parse(text).value();
        ASSERT_EQ(read.Members().size(), count);
        EXPECT_EQ(read.Members()[1], Json::Member("member1", "again"));
        EXPECT_EQ(read["member0"], Json::Array{});

        Json set;
        for (int i = 0; i < count; ++i) set.Set(fmt::format("member{}", i), i);
        set.Set("member1", "again").Set("member0", Json::Array{});
        EXPECT_EQ(set, read);

        // An object made of a list of members keeps the list as it is given, and finds the first of a name.
        Json::Object members = read.Members();
        members.emplace_back("member1", "third");
        Json made(members);
        EXPECT_EQ(made.Members().size(), count + 1);
        EXPECT_EQ(made["member1"].AsString(), "again");
        made.Set("member1", "fourth");
        EXPECT_EQ(made.Members()[1].second.AsString(), "fourth");
        EXPECT_EQ(made.Members().back().second.AsString(), "third");
    }
}

TEST(Json, ACopyOrAMoveOfALargeObjectFindsItsMembersAndChangesApartFromTheOriginal) {
    const Json original = Json::Parse(ObjectOf(1000)).value();
    Json copy = original;
    EXPECT_EQ(copy, original);
    copy.Set("member3", "changed").Set("added", 1);
    EXPECT_EQ(original["member3"].AsInt(), 3);
    EXPECT_EQ(original.Find("added"), nullptr);
    EXPECT_EQ(copy["member3"].AsString(), "changed");
    EXPECT_NE(copy, original);

    Json moved = std::move(copy);
    EXPECT_EQ(moved["added"].AsInt(), 1);
    EXPECT_EQ(moved["member999"].AsInt(), 999);
    Json assigned;
    assigned = moved;
    EXPECT_EQ(assigned, moved);
    EXPECT_EQ(assigned["member500"].AsInt(), 500);

    // However an object was built, the same members in the same order are equal, and in another order they are not.
    Json::Object reversed = original.Members();
    std::ranges::reverse(reversed);
    EXPECT_EQ(Json(original.Members()), original);
    EXPECT_NE(Json(reversed), original);
}

}  // namespace
}  // namespace engine
