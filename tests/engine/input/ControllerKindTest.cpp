/*
 * Checks how a controller kind is derived from the length of a device name, and how one kind is
 * chosen from a list of pads.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"

namespace eng {
namespace {
using K = ControllerKind;

// Length alone decides, so strings of repeated x will do: 19 gives PS, 33 gives XBOX, and 20 or 0
// gives Other.
TEST(ControllerKind, NameLengthRule) {
    EXPECT_EQ(ControllerKindFromNameLength(std::string(19, 'x')), K::PS);
    EXPECT_EQ(ControllerKindFromNameLength(std::string(33, 'x')), K::XBOX);
    EXPECT_EQ(ControllerKindFromNameLength(std::string(20, 'x')), K::Other);
    EXPECT_EQ(ControllerKindFromNameLength(""), K::Other);
    EXPECT_EQ(ControllerKindName(K::PS), "PS");
    EXPECT_EQ(ControllerKindName(K::XBOX), "XBOX");
    EXPECT_EQ(ControllerKindName(K::Other), "UNKNOWN");
}

TEST(ControllerKind, FirstPadOfAKnownKindDecides) {
    struct Case {
        std::vector<K> kinds;
        K expected;
    };
    // Other is passed over and order settles the rest: {Other, XBOX, PS} gives XBOX. An empty list
    // gives Other.
    for (const Case& c :
         {Case{{}, K::Other}, Case{{K::Other}, K::Other}, Case{{K::Other, K::XBOX, K::PS}, K::XBOX},
          Case{{K::PS, K::XBOX}, K::PS}, Case{{K::Other, K::Other, K::PS}, K::PS}})
        EXPECT_EQ(FirstMatchingKind(c.kinds), c.expected);
}

}  // namespace
}  // namespace eng
