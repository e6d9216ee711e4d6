/*
 * Checks that the map lists its entries in insertion order and that a copy holds its own entries.
 */
#include <gmock/gmock.h>

#include "base/OrderedMap.h"

namespace base {
namespace {

using testing::ElementsAre;
using testing::Pair;

TEST(OrderedMap, KeepsInsertionOrderThroughChanges) {
    OrderedMap<std::string, int> map{{"c", 1}, {"a", 2}, {"b", 3}};
    map.Set("c", 4);
    map.Remove("a");
    // The removed a comes back as a new entry at the end, counting up from 0 to 5; c kept its
    // place when its value changed.
    map.FindOrAdd("a") += 5;
    EXPECT_FALSE(map.TryAdd("b", 6));
    EXPECT_THROW(map.At("z"), MissingError);
    EXPECT_THAT(map, ElementsAre(Pair("c", 4), Pair("b", 3), Pair("a", 5)));
}

TEST(OrderedMap, ACopyOutlivesItsSource) {
    OrderedMap<std::string, int> copy;
    {
        const OrderedMap<std::string, int> source{{"key", 1}};
        copy = source;
    }
    EXPECT_EQ(copy.At("key"), 1);
}

}  // namespace
}  // namespace base
