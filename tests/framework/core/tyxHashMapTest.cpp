/*
 * Exercises put, get, contains, count and clear on a map from text keys to lists of texts. Keys
 * match in any case and a key has one entry. The tests also pin what the returned flag and the out
 * list hold when a key is missing or its list is blank.
 */
#include "framework/core/tyxHashMap.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Strings = std::vector<tyxString>;

TEST(tyxHashMapTest, KeysIgnoreCaseAndListsRoundTrip)
{
    tyxHashMap map;
    EXPECT_TRUE(map.put(tyxString(u"Name"), Strings{tyxString(u"a"), tyxString(u"b")}));
    Strings out;
    EXPECT_TRUE(map.get(tyxString(u"NAME"), out));
    EXPECT_EQ(out, (Strings{tyxString(u"a"), tyxString(u"b")}));
    EXPECT_TRUE(map.contains(tyxString(u"name")));
    EXPECT_FALSE(map.contains(tyxString(u"Names")));

    // Same key in another case replaces the entry.
    EXPECT_TRUE(map.put(tyxString(u"NAME"), Strings{tyxString(u"c")}));
    EXPECT_EQ(map.count(), 1);
    // out still holds a and b from the first read, so expecting c alone shows that get replaces
    // the caller's list instead of appending to it.
    EXPECT_TRUE(map.get(tyxString(u"name"), out));
    EXPECT_EQ(out, (Strings{tyxString(u"c")}));
}

TEST(tyxHashMapTest, EmptyListsAndMissingKeys)
{
    tyxHashMap map;
    Strings out{tyxString(u"untouched")};
    EXPECT_FALSE(map.get(tyxString(u"x"), out));
    EXPECT_FALSE(map.contains(tyxString(u"x")));
    EXPECT_EQ(out, (Strings{tyxString(u"untouched")}));

    ASSERT_TRUE(map.put(tyxString(u"k"), Strings{tyxString(u"v")}));
    // An empty list is refused and does not act as a delete: k keeps its v.
    EXPECT_FALSE(map.put(tyxString(u"k"), Strings{}));
    EXPECT_TRUE(map.get(tyxString(u"k"), out));
    EXPECT_EQ(out, (Strings{tyxString(u"v")}));

    // A list of one empty text is stored, but reads back as nothing.
    ASSERT_TRUE(map.put(tyxString(u"blank"), Strings{tyxString()}));
    EXPECT_TRUE(map.contains(tyxString(u"blank")));
    // Here get fails but empties out, whereas a missing key left it untouched.
    EXPECT_FALSE(map.get(tyxString(u"blank"), out));
    EXPECT_TRUE(out.empty());

    // Empty texts inside a longer list survive.
    ASSERT_TRUE(map.put(tyxString(u"gaps"), Strings{tyxString(), tyxString(u"b"), tyxString()}));
    EXPECT_TRUE(map.get(tyxString(u"gaps"), out));
    EXPECT_EQ(out, (Strings{tyxString(), tyxString(u"b"), tyxString()}));

    map.clear();
    EXPECT_EQ(map.count(), 0);
    EXPECT_FALSE(map.contains(tyxString(u"k")));
}

} // namespace
